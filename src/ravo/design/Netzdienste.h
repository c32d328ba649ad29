#pragma once

#include <span>
#include <vector>

#include "platform/host/ProType.h"
#include "ravo/network/CLDrosselelement.h"

namespace ravo {

class CLAULFOLBauteil;
class CLVerteiler;
class CLZentralgeraet;
class Leitungselement;

/// Brings the sets of all distributors, T-pieces and terminals of the unit in line with its zone's settings.
void aktualisiereVerteilerAusgaenge(CLZentralgeraet& geraet);
/// Derives the distributor's location from the rooms it serves. Without terminals it keeps its location.
void ermittleVerteilerLage(CLVerteiler& verteiler);
/// The new component of the outdoor-air or exhaust-air leg. Null when the leg's duct set asks for none, or
/// when the leg has one.
CLAULFOLBauteil* erzeugeAULFOLBauteile(CLZentralgeraet& geraet, bool aussenluft);

/// The throttles that an article of the distributor's set puts into the ducts to the connected terminals and
/// distributors: one for each duct or, if the article takes up two connections, one for each pair of ducts.
Drosselliste sammleDrosselelemente(CLVerteiler& verteiler, const CRAVOArtikel& artikel,
                                   std::span<Leitungselement* const> angeschlossen);

/// The rows of the room list: the floors and dwellings below the element, and for each room its terminals,
/// or the room itself when it has none.
std::vector<CProElement*> sammleRaeume(const CProElement& element);
/// The element's row in the room list of the whole project, from 0. The number of rows when it has none;
/// -1 for the id 0.
int getPositionImProjekt(ElementId id);

}  // namespace ravo
