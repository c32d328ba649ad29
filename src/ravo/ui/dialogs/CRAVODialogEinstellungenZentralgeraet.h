#pragma once

#include "platform/ui/CDialogExt.h"
#include "ravo/ui/dialogs/AussenFortluftAuswahl.h"
#include "ravo/ui/dialogs/Systemeinstellungen.h"

namespace ravo {

/// Sets up the duct and distributor system of a zone. From the device outwards, each list offers only the
/// sets that fit the one before it. The zone changes after OK and a confirmation.
class CRAVODialogEinstellungenZentralgeraet : public CDialogExt {
 public:
  enum Id : int {
    kFormular = 9561,
    kGeschwindigkeit = 1022,
    kHilfeAussenluft = 1034,
    kHilfeSammelleitung = 1035,
    kHilfeZentralverteiler = 1036,
    kHilfeUnterverteilleitung = 1037,
    kHilfeUnterverteiler = 1038,
    kHilfeRaumverteilung = 1039,
    kUnterverteilungen = 1041,
    kHilfeFortluft = 1042,
    kRaumversorgung = 1097,
    kUnterverteilleitung = 1098,
    kZentralverteiler = 1099,
    kSammelleitung = 1100,
    kZentralverteilerEbene = 1101,
    kPreset = 1102,
    kUnterverteilerEbene = 1103,
    kUnterverteiler = 1104,
    kWandFussboden = 1128,
    kWandDecke = 1129,
    kTitelZentralverteilerEbene = 1137,
    kExperte = 1148,
    kTitelUnterverteilleitung = 1156,
    kTitelUnterverteiler = 1157,
    kTitelUnterverteilerEbene = 1159,
  };

  explicit CRAVODialogEinstellungenZentralgeraet(CRAVOZentralgeraetSettingsElex& zone);

 private:
  void OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;
  void OnOK() override;

  void onSetGewaehlt(int id, Abschnittsliste& liste);
  void OnZentralverteiler();
  void OnUnterverteilungen();
  void OnAenderung();

  void aktualisiereAbhaengigkeiten();
  void fuelleSetlisten();
  void zeigeUnterverteilung();
  void fuelleEbenen();
  bool istUnterverteilungMoeglich() const;

  CRAVOZentralgeraetSettingsElex& zone_;
  Systemeinstellungen werte_;
  /// The values as the dialog found them: as long as the sets are these, they are the preset's.
  Systemeinstellungen anfangs_;
  ArtikelHandle preset_ = 0;

  AussenFortluftAuswahl leitungen_{*this, werte_.leitungen, [this] { OnAenderung(); }};
  Abschnittsliste sammelleitung_{*this, kSammelleitung, werte_.verteilung.sammelleitung};
  Abschnittsliste zentralverteiler_{*this, kZentralverteiler, werte_.verteilung.zentralverteiler};
  Abschnittsliste unterverteilleitung_{*this, kUnterverteilleitung, werte_.verteilung.unterverteilleitung};
  Abschnittsliste unterverteiler_{*this, kUnterverteiler, werte_.verteilung.unterverteiler};
  Abschnittsliste raumversorgung_{*this, kRaumversorgung, werte_.verteilung.raumversorgung};
  CComboBox zentralverteilerEbene_{*this, kZentralverteilerEbene};
  CComboBox unterverteilerEbene_{*this, kUnterverteilerEbene};
};

}  // namespace ravo
