/*
 * Changes settings that hold for the whole project and carries a change on to what depends on it.
 * The manufacturer decides the catalog, the catalog offers the presets, and a new preset or zone
 * setting has the project designed anew.
 */
#include "ravo/design/bearbeitung/Projekteinstellungen.h"

#include <algorithm>

#include "platform/common/Text.h"
#include "platform/host/CProjekt.h"
#include "ravo/catalog/Presets.h"
#include "ravo/design/Projektauslegung.h"
#include "ravo/module/CRavoApp.h"
#include "ravo/settings/CRAVOGlobalSettingsElex.h"
#include "ravo/settings/Datensaetze.h"

namespace ravo {

std::size_t waehleDatensatzDesProjekts(CRAVOGlobalSettingsElex& global,
                                       std::span<const Datensatz> datensaetze) {
  if (global.getDatensatzName().empty()) {
    ravoApp().merkeStandardkatalog(datensaetze.front().katalogName);
    uebernehmeDatensatz(datensaetze.front());
  }

  auto datensatz = std::ranges::find_if(datensaetze, [&](const Datensatz& kandidat) {
    // Letter case is ignored, so a stored "ABC" still finds "Abc" and keeps its place in the list.
    return equalsIgnoreCase(kandidat.hersteller, global.getDatensatzName());
  });
  if (datensatz == datensaetze.end()) {
    datensatz = datensaetze.begin();
    ravoApp().merkeStandardkatalog(datensatz->katalogName);
    global.setDatensatzName(datensatz->hersteller);
  }
  global.setKatalog(datensatz->katalog);
  return static_cast<std::size_t>(datensatz - datensaetze.begin());
}

void waehleDatensatz(const Datensatz& datensatz) {
  // A choice by the user is no default, so the remembered default catalog is emptied before the
  // new one is taken over.
  ravoApp().merkeStandardkatalog({});
  uebernehmeDatensatz(datensatz);
}

void ergaenzePreset(CRAVOGlobalSettingsElex& global) {
  if (global.getPreset() != 0) return;
  global.setPreset(getErstesPreset());
  // Read back because the catalog may have no preset to give; the handle then stays 0 and the
  // project unchanged.
  if (global.getPreset() != 0) rkSetModified();
}

void setzePreset(CRAVOGlobalSettingsElex& global, ArtikelHandle preset) {
  global.setPreset(preset);
  legeProjektNeuAus(global.getLueftungszonenEbene());
}

void setzeEinGeraet(CRAVOGlobalSettingsElex& global, bool einGeraet) {
  // Read before setZoneAus, since the new design is given the level that held until now.
  const Zonenebene alteEbene = global.getLueftungszonenEbene();
  global.setZoneAus(einGeraet);
  legeProjektNeuAus(alteEbene);
}

}  // namespace ravo
