#pragma once

#include <string>

#include "platform/host/Building.h"
#include "platform/ui/CDialogExt.h"

namespace ravo {

/// "Neuer Raum": number, name and inner measures of a room that was just put into its dwelling.
/// Cancelling leaves the room as it was created.
class CNewRaumWithPropDlgRAVO : public CDialogExt {
 public:
  enum Control {
    kNummer = 30012,
    kName = 30011,
    kFlaeche = 1251,
    kLaenge = 1081,
    kBreite = 1083,
    kDeckendicke = 1259,
    kLichteHoehe = 1261,
    kVolumen = 1248,
  };

  explicit CNewRaumWithPropDlgRAVO(Raum& raum);

 private:
  void DoDataExchange(CDataExchange& dx) override;
  bool PreTranslateMessage(const KeyEvent& event) override;
  void OnOK() override;

  void pruefeNummer(CDataExchange& dx);
  void aktualisiereFelder();
  void fuelleDeckendicke();
  void uebernehmeWerte();

  Raum& raum_;
  int nummer_;
  std::string name_;
  Raum::Masse masse_;
};

}  // namespace ravo
