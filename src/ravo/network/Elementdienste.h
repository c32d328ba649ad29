#pragma once

#include <span>

#include "ravo/catalog/Seite.h"
#include "ravo/network/CLDrosselelement.h"

// Steps on a distributor or a central unit that follow the zone's settings.

namespace ravo {

class CLAULFOLBauteil;
class CLVerteiler;
class CLZentralgeraet;
class Leitungselement;

/// Derives the distributor's location from the rooms it serves. Without terminals it keeps its location.
void ermittleVerteilerLage(CLVerteiler& verteiler);
/// The new component of the outdoor-air or exhaust-air leg. Null when the leg's duct set asks for none, or
/// when the leg has one.
CLAULFOLBauteil* erzeugeAULFOLBauteile(CLZentralgeraet& geraet, Seite seite);

/// The throttles that an article of the distributor's set puts into the ducts to the connected terminals and
/// distributors: one for each duct or, if the article takes up two connections, one for each pair of ducts.
Drosselliste sammleDrosselelemente(CLVerteiler& verteiler, const CRAVOArtikel& artikel,
                                   std::span<Leitungselement* const> angeschlossen);

}  // namespace ravo
