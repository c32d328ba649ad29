/*
 * Calculates the pressure loss of one article and shows it times a quantity, beside the maximum
 * for the same article, flow and side. The input handlers first bring their members up to date and
 * then call berechne(), which reads the members and the catalog but no control. A new article also
 * decides whether there are settings to choose from, so the combo box is renewed before the
 * calculation.
 */
#include "ravo/ui/dialogs/CRAVODruckverlustrechner.h"

#include "platform/common/Format.h"
#include "platform/common/Text.h"
#include "platform/common/Translation.h"
#include "platform/host/Limits.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataExchange.h"
#include "ravo/catalog/Druckverluste.h"
#include "ravo/catalog/KatalogWahl.h"
#include "ravo/catalog/Zeile.h"

namespace ravo {
namespace {

constexpr int kFormular = 9564;
constexpr int kBerechnen = 1032;

}  // namespace

CRAVODruckverlustrechner::CRAVODruckverlustrechner() : CDialogExt(kFormular), stellungen_(*this, kStellung) {
  onClicked(kBerechnen, &CRAVODruckverlustrechner::berechne);
  onClicked(kZuluft, &CRAVODruckverlustrechner::OnZuluft);
  onKillFocus(kArtikelnummer, &CRAVODruckverlustrechner::OnArtikelnummer);
  onKillFocus(kVolumenstrom, [this] { uebernehmeZahl(kVolumenstrom, volumenstrom_, Limits::kFlowM3h); });
  onKillFocus(kMenge, [this] { uebernehmeZahl(kMenge, menge_, Limits::kQuantity); });
  onSelChange(kStellung, &CRAVODruckverlustrechner::OnStellung);
}

// Only fills the controls. Nothing is taken over on saving, since the handlers keep the members
// current while the dialog is open.
void CRAVODruckverlustrechner::DoDataExchange(CDataExchange& dx) {
  if (!dx.loading()) return;
  // The check box holds the side as ticked for supply air.
  bool zuluft = seite_ == Seite::Zuluft;
  DDX_Check(dx, kZuluft, zuluft);
  DDX_BFText(dx, kVolumenstrom, volumenstrom_);
  DDX_BFText(dx, kMenge, menge_);
  setzeControlText(*this, kArtikelnummer, MatGetArtikelKey(artikel_));
  aktiviereStellung();
  fuelleStellungen();
}

bool CRAVODruckverlustrechner::PreTranslateMessage(const KeyEvent& event) {
  if (!event.isPress(Key::Enter) || focusTakesEnter()) return CDialogExt::PreTranslateMessage(event);
  // "Berechnen" is the default button, not OK.
  commitInput();
  // Works with the members, so the text still in the focused field has to be committed first.
  berechne();
  return true;
}

// The quantity starts again at 1, while flow and side stay. The setting stays too if the new
// article has that line.
void CRAVODruckverlustrechner::OnArtikelnummer() {
  artikel_ = MatGetArtikelHandle(getControlText(*this, kArtikelnummer));
  art_ = hatDruckverlustdaten(artikel_) ? Verlustart::Mehrfach : Verlustart::Einfach;
  menge_ = 1.0;
  setzeControlText(*this, kMenge, numberText(menge_));
  aktiviereStellung();
  fuelleStellungen();
  berechne();
}

void CRAVODruckverlustrechner::OnZuluft() {
  seite_ = seiteAusFlag(istGecheckt(*this, kZuluft));
  fuelleStellungen();
  berechne();
}

void CRAVODruckverlustrechner::OnStellung() {
  stellung_ = stellungen_.GetCurData<int>();
  berechne();
}

// The comma becomes a point, so "12,5" is read as 12.5. `wert` is the member behind the field and
// changes only when the entry is accepted.
void CRAVODruckverlustrechner::uebernehmeZahl(int feld, double& wert, double grenze) {
  // A flow or a quantity below 0 gives no loss, only a wrong figure: the user is told what the field takes.
  const double eingabe = toDouble(replaceAll(getControlText(*this, feld), ",", "."));
  if (isEntryInRange(eingabe, 0.0, grenze)) {
    wert = eingabe;
  } else {
    setzeControlText(*this, feld, numberText(wert));
  }
  berechne();
}

void CRAVODruckverlustrechner::aktiviereStellung() {
  const bool einstellbar = art_ == Verlustart::Mehrfach;
  EnableDlgItem(kStellung, einstellbar);
  if (!einstellbar) stellung_ = 0;
  // Settings count from 0 inside and from 1 on screen: `stellung_` 0 is shown as 1.
  setzeControlText(*this, kStellung, formatText("%d", stellung_ + 1));
}

void CRAVODruckverlustrechner::fuelleStellungen() {
  if (!artikel_) return;
  stellungen_.ResetContent();
  if (art_ == Verlustart::Mehrfach) {
    const Zeile zeile(getTabelleDruckverlusteSeite(projektKatalog(), art_, seite_), artikel_);
    const int anzahl = getAnzahlDruckverlustwerte(artikel_, seite_);
    for (int linie = 0; linie < anzahl; ++linie) {
      // The item data is the line's index from 0, which OnStellung() reads back as `stellung_`.
      stellungen_.AddString(zeile.linie(linie).text(DruckverlustSpalte::Bezeichnung), linie);
    }
    // The setting may come from an article or a side with more lines: index 4 with only 3 lines
    // falls back to 0.
    if (stellung_ >= anzahl) stellung_ = 0;
  } else {
    stellungen_.AddString(tr("nicht einstellbar"));
  }
  selectItemInComboBoxWithItemData(stellungen_, stellung_);
}

void CRAVODruckverlustrechner::berechne() {
  const double verlust = getDruckverlustArtikel(artikel_, stellung_, volumenstrom_, seite_, art_);
  // The loss is that of one piece: 12.5 with a quantity of 2 shows 25.00.
  setzeControlText(*this, kDruckverlust, formatText("%.2f", verlust * menge_));
  if (const MatNode katalog = projektKatalog()) {
    const double maximum = getMaxDruckverlust(katalog, artikel_, volumenstrom_, art_, seite_);
    setzeControlText(*this, kMaxDruckverlust, formatText("%.2f", maximum));
  }
}

}  // namespace ravo
