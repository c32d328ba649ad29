#pragma once

#include "ravo/design/Auslegung.h"
#include "ravo/module/CRavoApp.h"
#include "ravo/module/Oberflaeche.h"
#include "ravo/network/Netzsuche.h"
#include "ravo/settings/CRAVOGlobalSettingsElex.h"
#include "ravo/settings/CRAVORaumdatenElex.h"
#include "ravo/settings/CRAVOZentralgeraetSettingsElex.h"
#include "ravo/settings/Zonen.h"
#include "support/ProjectTest.h"

namespace ravo {

/// Each test starts with an empty project in which the module is registered and no catalog is loaded.
class EngineTest : public ProjectTest {
 protected:
  /// Without `fenster` the module has no windows. The object must outlive the test's body.
  explicit EngineTest(Oberflaeche* fenster = nullptr) {
    setOberflaeche(fenster);
    installiereAuslegung();
    ravoApp().initModul();
  }

  ~EngineTest() override {
    setOberflaeche(nullptr);
    rkNewProject();
    leereElementNummern();
    MatUnloadCatalogs();
  }
};

inline CRAVOGlobalSettingsElex& globalSettings() { return *getGlobalSettings(); }

/// The settings of the element's zone as they are, without a takeover.
inline CRAVOZentralgeraetSettingsElex& zoneSettings(const CProElement& element = root()) {
  return *getZentralgeraetSettings(&element, Uebernahme::Auslassen);
}

/// Sets the zone level in the host and in the module alike, so that no redesign follows.
inline void setZoneLevel(Zonenebene ebene) {
  rkGetAktProjekt()->getAllgProdaten().setLueftungszonenEinstellung(getZonenElementTyp(ebene));
  globalSettings().setLueftungszonenEbene(ebene);
}

/// Makes a catalog the project's: an installed one, or one that the test has loaded.
/// Without a preset key the settings are manual.
inline void useCatalog(const std::string& name, const std::string& preset = {}) {
  if (MatOpenNode(0, name + "\\Lueftung") == 0) ravoApp().ladeKataloge(true);
  const MatNode katalog = MatOpenNode(0, name + "\\Lueftung");
  ASSERT_NE(katalog, 0U) << "no catalog is named " << name;
  globalSettings().setKatalog(katalog);
  globalSettings().setDatensatzName(name);
  globalSettings().setPreset(preset.empty() ? kManuell : MatGetArtikelHandle(preset));
  globalSettings().leseEinstellung0();
}

}  // namespace ravo
