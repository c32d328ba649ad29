#pragma once

#include <map>
#include <string>
#include <vector>

#include "ravo/catalog/Seite.h"
#include "ravo/catalog/Typen.h"
#include "ravo/settings/Begriffe.h"

// Keeps articles, devices and zone settings in step with each other.

namespace ravo {

class CRAVOZentralgeraetSettingsElex;

/// Nominal ventilation may take this share of a device's maximum; the rest is kept for intensive ventilation.
inline constexpr double kMaxGeraeteauslastung = 0.7;

/// The valves of a terminal set that the user may choose from.
struct DurchlassArtikelAuswahl {
  /// In the order of the set. Empty unless there are at least two.
  std::vector<std::string> texte;
  std::map<std::string, ArtikelHandle, std::less<>> artikelZuText;
};

/// `anschluesse` 0 stands for any number of connections.
DurchlassArtikelAuswahl fuelleDurchlassArtikelAuswahl(ArtikelHandle set, int anschluesse, Seite seite);
/// Replaces the first chosen article that belongs to the class.
void setzeArtikelDerKlasse(ArtikelHandle artikel, Klasse klasse, AuswahlMap& auswahl);

/// Replaces every device that the current preset does not list by one of the preset that covers the demand.
void waehleGeraeteNachPreset();
/// Copies the settings of the first zone of the old level that has a device to all zones of the new level.
void uebernehmeSettingsInNeueZonenebene(Zonenebene alteEbene, Zonenebene neueEbene);
/// Copies the device, with what was chosen along with it.
void uebernehmeGeraetewahl(const CRAVOZentralgeraetSettingsElex& quelle,
                           CRAVOZentralgeraetSettingsElex& ziel);
/// Does so for every zone that has no device.
void uebernehmeSettingsFuerZentralgeraet(const CRAVOZentralgeraetSettingsElex& quelle);

}  // namespace ravo
