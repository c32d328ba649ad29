/*
 * Reads presets and general settings from the project's catalog, treating kManuell as the choice
 * without a preset row.
 */
#include "ravo/catalog/Presets.h"

#include "ravo/catalog/KatalogWahl.h"
#include "ravo/catalog/Tabellen.h"

namespace ravo {

Zeile einstellungen(MatNode katalog) { return Zeile::benannt(katalog, "Einstellungen"); }

ArtikelHandle getErstesPreset() {
  const ArtikelHandle erstes = MatGetFirstRow(getTabellePresets(projektKatalog()));
  return erstes == 0 ? kManuell : erstes;
}

std::string getPresetName(ArtikelHandle preset) {
  if (preset == kManuell) return "manuelle Einstellungen";
  return Zeile(getTabellePresets(projektKatalog()), preset).text(PresetSpalte::Name);
}

double getPresetWert() {
  const ArtikelHandle preset = projektPreset();
  if (preset == kManuell) return 0.0;
  return Zeile(getTabellePresets(projektKatalog()), preset).zahl(PresetSpalte::Luftgeschwindigkeit);
}

// The order of the tests matters: without a reference velocity or preset the answer is 0 even for
// a wert of 0, and the division is reached only with a nonzero wert. A reference of 3 and a wert
// of 2 give 0.5.
std::optional<double> getVerhaeltnisZuSettingswert(double wert) {
  const double bezug = einstellungen(projektKatalog()).zahl(EinstellungSpalte::Bezugsgeschwindigkeit);
  if (bezug == 0.0 || projektPreset() == kManuell) return 0.0;
  if (wert == 0.0) return std::nullopt;
  return bezug / wert - 1.0;
}

}  // namespace ravo
