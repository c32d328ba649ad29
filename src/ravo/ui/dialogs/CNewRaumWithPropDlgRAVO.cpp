/*
 * Edits a room's name, number and measures in copies that reach the room only when the dialog is
 * confirmed with OK. Leaving an input field saves the fields and loads them again, which refreshes
 * the derived figures.
 */
#include "ravo/ui/dialogs/CNewRaumWithPropDlgRAVO.h"

#include "platform/common/Format.h"
#include "platform/common/Prompts.h"
#include "platform/common/Translation.h"
#include "platform/host/Limits.h"
#include "platform/host/Registry.h"
#include "platform/ui/Controls.h"

namespace ravo {
namespace {

constexpr int kFormular = 4557;

CEinheiten ohneNull(double wert) { return wert != 0.0 ? CEinheiten(wert) : std::nullopt; }

}  // namespace

CNewRaumWithPropDlgRAVO::CNewRaumWithPropDlgRAVO(Raum& raum)
    : CDialogExt(kFormular), raum_(raum), nummer_(raum.getNummer()), masse_(raum.masse()) {
  for (const int feld : {kName, kNummer, kLaenge, kBreite, kFlaeche, kDeckendicke}) {
    onKillFocus(feld, &CNewRaumWithPropDlgRAVO::aktualisiereFelder);
  }
}

void CNewRaumWithPropDlgRAVO::DoDataExchange(CDataExchange& dx) {
  // An emptied name is filled with the display name again at the next load.
  if (dx.loading() && name_.empty()) name_ = raum_.getDisplayName();
  // Taken before the exchange, which may change length and width. Only an area that differs from
  // this figure is stored as entered, so saving an untouched field does not fix the shown area.
  const CEinheiten gezeigteFlaeche = ohneNull(masse_.getFlaeche());
  CEinheiten flaeche = gezeigteFlaeche;

  DDX_Text(dx, kNummer, nummer_);
  DDX_Text(dx, kName, name_);
  DDX_Einheit(dx, kFlaeche, flaeche, "m²", Limits::kAreaM2);
  DDX_Einheit(dx, kLaenge, masse_.laenge, "m", Limits::kLengthM);
  DDX_Einheit(dx, kBreite, masse_.breite, "m", Limits::kLengthM);
  DDX_Einheit(dx, kDeckendicke, masse_.deckendicke, "m", Limits::kLengthM);

  if (dx.saving()) {
    if (flaeche && flaeche != gezeigteFlaeche) masse_.flaeche = *flaeche;
    pruefeNummer(dx);
  } else {
    // Missing measures count as 0. A height of 2.8 m and a slab of 0.3 m leave 2.5 m, and with 20
    // m² that gives 50 m³.
    CEinheiten lichteHoehe = masse_.hoehe.value_or(0.0) - masse_.deckendicke.value_or(0.0);
    CEinheiten volumen = ohneNull(masse_.getFlaeche() * *lichteHoehe);
    // Shown only, never read back.
    DDX_Einheit(dx, kLichteHoehe, lichteHoehe, "m", Limits::kLengthM);
    DDX_Einheit(dx, kVolumen, volumen, "m³", Limits::kAreaM2 * Limits::kLengthM);
  }
}

void CNewRaumWithPropDlgRAVO::pruefeNummer(CDataExchange& dx) {
  // The room's own number passes; any other is looked up among its parent's children of the same
  // type.
  if (nummer_ == raum_.getNummer() || !raum_.getParent()->findChildByNummer(nummer_, raum_.getType())) return;
  // Put back first: the message box takes the focus from the field, which reads it once more.
  nummer_ = raum_.getNummer();
  setzeControlText(*this, kNummer, std::to_string(nummer_));
  showNotice(
      formatText(tr("%s mit dieser Nummer ist schon vorhanden."), rkGetClassDescription(raum_.getType())));
  SetFocus(kNummer);
  dx.Fail();
}

void CNewRaumWithPropDlgRAVO::aktualisiereFelder() {
  // Loading after a failed save would overwrite the input that is to be corrected.
  if (UpdateData(Exchange::Save)) UpdateData(Exchange::Load);
}

void CNewRaumWithPropDlgRAVO::fuelleDeckendicke() {
  const std::string dicke = rkBerechneFeldwert("D");
  // The result is used only while the focus is in the slab thickness field.
  if (GetFocus() != kDeckendicke || dicke.empty()) return;
  masse_.deckendicke = parseEnteredNumber(dicke);
  UpdateData(Exchange::Load);
  NextDlgCtrl();
}

bool CNewRaumWithPropDlgRAVO::PreTranslateMessage(const KeyEvent& event) {
  if (!event.isRelease(Key::F8)) return CDialogExt::PreTranslateMessage(event);
  fuelleDeckendicke();
  return true;
}

void CNewRaumWithPropDlgRAVO::OnOK() {
  // Read before saving, because a rejected number moves the focus. Enter in a field only moves on
  // to the next control; the dialog closes only when the focus is on the OK button.
  const bool enterImFeld = GetFocus() != kOkButton;
  if (!UpdateData(Exchange::Save)) return;
  if (enterImFeld) {
    UpdateData(Exchange::Load);
    NextDlgCtrl();
    return;
  }
  uebernehmeWerte();
  EndDialog(DialogResult::Ok);
}

void CNewRaumWithPropDlgRAVO::uebernehmeWerte() {
  raum_.setName(name_);
  raum_.setNummer(nummer_);
  raum_.masse() = masse_;
}

}  // namespace ravo
