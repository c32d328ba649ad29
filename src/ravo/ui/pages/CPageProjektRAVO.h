#pragma once

#include <optional>
#include <vector>

#include "platform/ui/CComboBox.h"
#include "platform/ui/CTelformView.h"
#include "platform/ui/CtelImageWnd.h"
#include "ravo/catalog/Typen.h"
#include "ravo/settings/Datensaetze.h"

namespace ravo {

class CRAVOGlobalSettingsElex;

/// The settings of the whole project: the manufacturer, the preset and two options. A preset waits until it
/// is applied; everything else takes effect at once.
class CPageProjektRAVO : public CTelformView {
 public:
  enum Id : int {
    kFormular = 9505,
    kHersteller = 1053,
    kUebernehmen = 1070,
    kPreset = 1095,
    kBeschreibung = 1099,
    kPresetbild = 1103,
    kLogo = 1104,
    kFehlerImPlan = 1167,
    kEinGeraet = 1168,
  };

  CPageProjektRAVO();

 private:
  void OnShowWindow(bool shown) override;
  void DoDataExchange(CDataExchange& dx) override;

  void OnSelchangeHersteller();
  void OnSelchangePreset();
  void OnUebernehmen();
  void OnFehlerImLuftmengenplan();
  void OnEinLueftungsgeraet();

  void fuelleHerstellerListe();
  void waehleAktuellenHersteller(CRAVOGlobalSettingsElex& global);
  void aktualisiereLogo();
  void fuellePresetListe(ArtikelHandle presetDesProjekts);
  void zeigePreset(ArtikelHandle preset);
  void uebernehmePreset();

  CComboBox hersteller_{*this, kHersteller};
  CComboBox presets_{*this, kPreset};
  CtelImageWnd presetbild_{*this, kPresetbild};
  CtelImageWnd logo_{*this, kLogo};

  /// One for each entry of the manufacturer list.
  std::vector<Datensatz> datensaetze_;
  /// The preset that is chosen but not yet applied. It outlasts a refill after a recalculation.
  std::optional<ArtikelHandle> vorgemerkt_;
};

}  // namespace ravo
