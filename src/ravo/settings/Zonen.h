#pragma once

#include <string>
#include <vector>

#include "platform/host/ProType.h"
#include "ravo/catalog/Seite.h"
#include "ravo/settings/Begriffe.h"

// A ventilation zone is the building part that one central unit serves. These lookups take constant time,
// and answer null when anything on their way is missing.

namespace ravo {

class CLAusgang;
class CLDurchlass;
class CLZentralgeraet;
class CRAVOGlobalSettingsElex;
class CRAVOZentralgeraetSettingsElex;

CRAVOGlobalSettingsElex* getGlobalSettings();

/// Whether the zone settings first take over the data of their device when they are looked up.
enum class Uebernahme { Ausfuehren, Auslassen };

/// The settings of the zone of a building part or network element.
CRAVOZentralgeraetSettingsElex* getZentralgeraetSettings(const CProElement* element, Uebernahme uebernahme);

/// The central unit of a building part's zone.
CLZentralgeraet* getZentralgeraetDerZone(const CProElement* element);
/// The first central unit that stores this id as its zone, whatever the zone level is.
CLZentralgeraet* findeZentralgeraet(ElementId zone);

/// The room's terminals below the central unit of its zone, in the order of a walk.
std::vector<CLDurchlass*> sammleDurchlaesseDesRaums(const CProElement* raum);
/// The same in no particular order.
std::vector<CLDurchlass*> sammleDurchlaesseDesRaumsUngeordnet(const CProElement* raum);

enProType getZonenElementTyp(Zonenebene ebene);
/// The inverse; the project level for any type that is no section, floor or dwelling.
Zonenebene getZonenebene(enProType typ);
/// All building parts of the level; for the project level the root.
std::vector<CProElement*> getZonenElemente(Zonenebene ebene);

// Both raise a level at which distributors stand, so that it does not lie above the zone.
Zonenebene passeZonenwertAn(Zonenebene zone, Zonenebene wert);
enProType passeZonenwertAn2(Zonenebene zone, enProType wert);

/// The outlet of the side at the zone's central unit; null without either.
const CLAusgang* ausgangDerZone(const CRAVOZentralgeraetSettingsElex& zone, Seite seite);
/// The kind of building part that has a central distributor of its own.
enProType getLageTyp(const CRAVOZentralgeraetSettingsElex& zone, Zonenebene ebene);

/// Marks the zone settings of the current zone level as active, and all others as not.
void aktualisiereZonenSettingsAktiv();

/// What the user calls a building part of that type.
std::string getBauelementText(enProType typ);

}  // namespace ravo
