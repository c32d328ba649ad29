#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/host/ProType.h"
#include "ravo/catalog/Seite.h"
#include "ravo/settings/Begriffe.h"

// Creates the elements of a network and finds each terminal its distributor. A location ("Lage") is the
// building part that a distributor serves.

namespace ravo {

class CLDurchlass;
class CLVerteiler;
class CLZentralgeraet;
class CRAVOZentralgeraetSettingsElex;

/// A new unit with its outlets and outer components; null when `zone` is not on the zone level.
CLZentralgeraet* erzeugeZentralgeraet(CProElement& zone);
CLZentralgeraet* findeOderErzeugeZentralgeraet(CProElement& zone);

/// A further central distributor; null when the outlet takes no more.
CLVerteiler* erzeugeVerteilerAnAusgang(const CProElement& lage, CLZentralgeraet& geraet, Seite seite);
/// One sub-distributor for each part of `lage` on the level of sub-distribution. Returns the last.
CLVerteiler* erzeugeVerteiler(const CProElement& lage, CLVerteiler& zentralverteiler, Seite seite);
/// A sub-distributor for the room beside a full one, if the central distributor can take it and its flow.
CLVerteiler* erzeugeWeiterenUnterverteiler(const CProElement& raum, const CLVerteiler& voller,
                                           double volumenstrom = 0.0);
/// Another distributor of the location and side of a full one, below the same parent, with room for the
/// terminal.
CLVerteiler* findeNachbarMitPlatz(const CLVerteiler& voller, const CLDurchlass& durchlass,
                                  double volumenstrom = 0.0);
/// In decentral distribution, a further central distributor for the building part of a full one, where the
/// main duct's T-piece carries the flow.
CLVerteiler* erzeugeWeiterenZentralverteiler(CLVerteiler& voller, double volumenstrom, double zuschlag = 0.0);
/// A new unit with empty distributors for every zone, also for a zone that has one.
void erzeugeZentralgeraeteUndVerteiler(Zonenebene ebene);

/// Whether the main duct has a T-piece for that flow, by which a further distributor can be connected.
bool erlaubtTStueck(const CRAVOZentralgeraetSettingsElex& zone, double volumenstrom, double zuschlag = 0.0);

/// A terminal without articles at the distributor that serves the room, whether that has a free outlet or
/// not. Null for a room that is not ventilated mechanically.
CLDurchlass* erzeugeDurchlassFuerRaum(const CProElement& raum);

/// Hangs a detached terminal at a free outlet of its side, adding distributors where the catalog allows.
/// When there is none the user is told, the terminal is deleted and the result is null.
CLDurchlass* verbindeDurchlassMitVerteiler(ElementPtr element, Zonenebene ebene);

/// The side whose terminals a room of that kind gets; nothing for none.
std::optional<Seite> getSeiteDerRaumart(Raumart art);

std::string getVerteilerVollText(std::string_view verteiler, Seite seite);
void meldeRaumNichtVersorgt(const CProElement& raum);

}  // namespace ravo
