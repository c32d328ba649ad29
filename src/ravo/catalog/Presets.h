#pragma once

#include <optional>
#include <string>

#include "ravo/catalog/Typen.h"
#include "ravo/catalog/Zeile.h"

namespace ravo {

/// The row "Einstellungen" of a catalog (EinstellungSpalte).
Zeile einstellungen(MatNode katalog);

/// kManuell when the project's catalog has no presets.
ArtikelHandle getErstesPreset();
std::string getPresetName(ArtikelHandle preset);
/// The air velocity of the project's preset in m/s; 0 without a preset.
double getPresetWert();

/// The fraction by which the catalog's reference velocity exceeds `wert`; 0 without a catalog, a preset or
/// a reference velocity. Otherwise a `wert` of 0 has no ratio.
std::optional<double> getVerhaeltnisZuSettingswert(double wert);

}  // namespace ravo
