/*
 * Edits the two lengths and two bend quantities of a duct run in a small popup. Loading reads the
 * run afresh into the fields; leaving a field, pressing Enter or clicking outside writes back the
 * values that differ from those read. Each field keeps its stored value beside the entered one,
 * and that pair decides what is written. The handlers for leaving a field reload afterwards, so
 * the fields show what the run really holds.
 */
#include "ravo/plan/view/CRAVOLMPStranglaengenDialog.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/common/Files.h"
#include "platform/common/Prompts.h"
#include "platform/common/Text.h"
#include "platform/common/Translation.h"
#include "platform/host/CProjekt.h"
#include "platform/host/Limits.h"
#include "platform/ui/Controls.h"
#include "ravo/catalog/Artikeltexte.h"
#include "ravo/catalog/Bilder.h"
#include "ravo/catalog/Klassen.h"
#include "ravo/network/Kanallaengen.h"
#include "ravo/plan/view/CRAVOInfodialogBogen.h"
#include "ravo/settings/CRAVOGlobalSettingsElex.h"
#include "ravo/settings/Zonen.h"
#include "ravo/ui/elements/Elementseiten.h"

namespace ravo {
namespace {

constexpr int kFormular = 11021;

/// In the data sets whose name begins like this, a double duct takes its bends in pairs.
constexpr std::string_view kHerstellerMitBogenpaaren = "Dornwerth";

}  // namespace

CRAVOLMPStranglaengenDialog::CRAVOLMPStranglaengenDialog(Strangkennung strang, CPoint ort, int rechteGrenze)
    : CDialogExt(kFormular, DialogFrame::Popup),
      kennung_(strang),
      ort_(ort),
      rechteGrenze_(rechteGrenze),
      laengen_{Laenge{{kLaenge1}, 1}, Laenge{{kLaenge2}, 2}},
      boegen_{Bogen{{kBogenA}, kBildA, "Bogentyp A"}, Bogen{{kBogenB}, kBildB, "Bogentyp B"}} {
  for (const Laenge& laenge : laengen_)
    onKillFocus(laenge.id, &CRAVOLMPStranglaengenDialog::OnKillfocusLaenge);
  for (Bogen& bogen : boegen_) {
    // The handlers hold references to the elements of `boegen_`, which therefore must stay in
    // place as long as the dialog lives.
    onKillFocus(bogen.id, [this, &bogen] { OnKillfocusBogen(bogen); });
    onClicked(bogen.bildknopf, [this, &bogen] { OnBogentyp(bogen); });
  }
  onClicked(kDetails, &CRAVOLMPStranglaengenDialog::OnDetails);
}

void CRAVOLMPStranglaengenDialog::OnInitDialog() {
  CDialogExt::OnInitDialog();
  SetFocus(kLaenge1);
  const int breite = GetWindowRect().Width();
  // Opens to the left of the point when it would pass the right limit: at x 900 with width 300 and
  // a limit of 1000 the window starts at 600.
  SetWindowPos({ort_.x + breite > rechteGrenze_ ? ort_.x - breite : ort_.x, ort_.y});
}

void CRAVOLMPStranglaengenDialog::DoDataExchange(CDataExchange& dx) {
  // When saving, this part is skipped, so the stored values stay those of the last load and
  // changes can be told from them.
  if (dx.loading()) {
    const std::unique_ptr<Kanalstrang> aktuell = strang();
    const CRAVOArtikelliste liste = aktuell->ermittleArtikel();
    leseBoegen(*aktuell, liste);
    leseLaengen(*aktuell, liste);
  }
  for (Laenge& laenge : laengen_) DDX_BFText(dx, laenge.id, laenge.wert, 0.0, Limits::kLengthM);
  for (Bogen& bogen : boegen_) DDX_BFText(dx, bogen.id, bogen.wert, 0.0, Limits::kQuantity);
}

void CRAVOLMPStranglaengenDialog::leseLaengen(Kanalstrang& strang, const CRAVOArtikelliste& liste) {
  for (Laenge& laenge : laengen_) laenge.wert = laenge.gespeichert = strang.getLaenge(laenge.port);
  const auto istAenderbar = [](const CRAVOArtikel* kanal) {
    return kanal->hat(ArtikelFlag::AnzahlAenderbar);
  };
  EnableDlgItem(kLaenge1, std::ranges::any_of(sammleKanaele(liste), istAenderbar));
  EnableDlgItem(kLaenge2, strang.kannZweiKanaeleHaben() && istKanalZweifach(liste));
}

void CRAVOLMPStranglaengenDialog::leseBoegen(Kanalstrang& strang, const CRAVOArtikelliste& liste) {
  int index = 0;
  for (Bogen& bogen : boegen_) {
    // `index` runs on across both fields, so the second field gets the next bend in the list and
    // not the first one again. When no bend is left, the quantity is 0 and the field and its
    // picture button are disabled.
    while (index < liste.GetCount() && !istArtikelInKlasse(liste.getArtikelIdAt(index), Klasse::Bogen))
      ++index;
    const CRAVOArtikel* artikel = liste.GetAt(index);
    bogen.artikel = liste.getArtikelIdAt(index);
    bogen.wert = bogen.gespeichert = artikel ? strang.getMenge(*artikel) : 0.0;
    bogen.bild = getElementBildPfad(index, liste);
    EnableWindows(artikel != nullptr, {bogen.id, bogen.bildknopf});
    ++index;
  }
}

std::optional<double> CRAVOLMPStranglaengenDialog::leseEingabe(const Zahlenfeld& feld) const {
  // An untouched field gives back its stored number and not its displayed text, so it does not
  // count as changed.
  if (!IsEdited(feld.id)) return feld.gespeichert;
  const std::string eingabe = getControlText(*this, feld.id);
  std::string_view text = trim(eingabe);
  if (text.ends_with('m')) text.remove_suffix(1);
  // An empty field means 0, while a missing result stands for text that is no number. A unit
  // directly after the number is dropped before: "2.5m" is read as 2.5.
  return eingabe.empty() ? 0.0 : parseEnteredNumber(text);
}

bool CRAVOLMPStranglaengenDialog::uebernehmeLaengen() {
  const std::unique_ptr<Kanalstrang> aktuell = strang();
  bool alleGenommen = true;
  for (Laenge& laenge : laengen_) {
    const std::optional<double> eingabe = leseEingabe(laenge);
    const std::optional<double> minimum = aktuell->getMindestlaenge(laenge.port);
    // A port without a minimum length is passed over, and its input raises no objection.
    if (!minimum) continue;
    if (!eingabe || *eingabe < 0.0 || *eingabe > Limits::kLengthM) {
      alleGenommen = false;
      // Goes on with the other length, which is still taken if it is valid.
      continue;
    }
    // An input that is too short is raised without a notice: 0.2 with a minimum of 0.5 becomes
    // 0.5.
    laenge.wert = std::max(*eingabe, *minimum);
    if (laenge.istGeaendert()) aktuell->setzeLaenge(laenge.port, laenge.wert);
  }
  return alleGenommen;
}

void CRAVOLMPStranglaengenDialog::schreibeBoegen() {
  for (const Bogen& bogen : boegen_) {
    if (bogen.istGeaendert()) strang()->setzeMenge(bogen.artikel, bogen.wert);
  }
}

bool CRAVOLMPStranglaengenDialog::istMengeZulaessig(double menge) const {
  const CRAVOGlobalSettingsElex* global = getGlobalSettings();
  if (!global) return false;
  const bool nurPaare =
      global->getDatensatzName().starts_with(kHerstellerMitBogenpaaren) && strang()->istDoppelt();
  // Where bends come in pairs, 4 is accepted and 3 refused. Other data sets and single ducts take
  // any quantity.
  return !nurPaare || truncateToInt(menge) % 2 == 0;
}

void CRAVOLMPStranglaengenDialog::OnKillfocusLaenge() {
  if (!uebernehmeLaengen()) showNotice(rangeRefusal(0.0, Limits::kLengthM));
  // Runs after success as well, because the length may have been raised to its minimum.
  UpdateData(Exchange::Load);
}

void CRAVOLMPStranglaengenDialog::OnKillfocusBogen(Bogen& bogen) {
  // The range is checked by the exchange first; the rule of pairs is asked for changed quantities
  // alone.
  if (UpdateData(Exchange::Save) && bogen.istGeaendert()) {
    if (istMengeZulaessig(bogen.wert)) {
      strang()->setzeMenge(bogen.artikel, bogen.wert);
    } else {
      showNotice(tr("Für diesen Artikel darf die Menge nur in Schritten von 2 eingegeben werden!"));
    }
  }
  UpdateData(Exchange::Load);
}

bool CRAVOLMPStranglaengenDialog::PreTranslateMessage(const KeyEvent& event) {
  if (!event.isPress(Key::Enter)) return CDialogExt::PreTranslateMessage(event);
  OnOK();  // Without leaving the field first, which would apply its rule.
  return true;
}

void CRAVOLMPStranglaengenDialog::OnOK() {
  // An input that the exchange refuses keeps the dialog open, and nothing is written.
  if (!UpdateData(Exchange::Save)) return;
  for (const Laenge& laenge : laengen_) {
    if (laenge.istGeaendert()) strang()->setzeLaenge(laenge.port, laenge.wert);
  }
  schreibeBoegen();
  EndDialog(DialogResult::Ok);
}

void CRAVOLMPStranglaengenDialog::OnClickOutside(CPoint at) {
  klickAusserhalb_ = at;
  // The window is gone with the click: what it cannot take stays as it was, and the user is told so.
  std::vector<std::string> einwaende;
  if (!uebernehmeLaengen()) einwaende.push_back(rangeRefusal(0.0, Limits::kLengthM));
  for (Bogen& bogen : boegen_) {
    const std::optional<double> menge = leseEingabe(bogen);
    // Back to the stored value first, so that schreibeBoegen() passes over a refused quantity and
    // still writes the other one.
    bogen.wert = bogen.gespeichert;
    if (!menge || *menge < 0.0 || *menge > Limits::kQuantity) {
      einwaende.push_back(rangeRefusal(0.0, Limits::kQuantity));
    } else {
      bogen.wert = *menge;
    }
  }
  schreibeBoegen();
  EndDialog(DialogResult::Cancel);
  // The objections are shown after the valid values are stored and the dialog has been ended. The
  // result is Cancel even when values were written.
  for (const std::string& einwand : einwaende) showNotice(einwand);
}

void CRAVOLMPStranglaengenDialog::OnBogentyp(const Bogen& bogen) {
  // A bend without a picture of its own shows the general one. If that file does not exist either,
  // no dialog opens.
  const std::string bild = bogen.bild.empty() ? getBildPfadBMP() : bogen.bild;
  if (fileExists(bild)) {
    const std::string text = getArtikelText(bogen.artikel) + tr(", Artikelnr: ") +
                             MatGetArtikelKey(getEchterArtikel(bogen.artikel));
    CRAVOInfodialogBogen(tr(bogen.titel), text, bild).DoModal();
  }
  UpdateData(Exchange::Load);
}

void CRAVOLMPStranglaengenDialog::OnDetails() {
  if (const CProElement* element = rkGetElementById(kennung_.element))
    zeigeElementseite(*element, element->getName());
  // The page of the element may have changed the run, so the fields are read again.
  UpdateData(Exchange::Load);
  SetFocus(kLaenge1);
}

}  // namespace ravo
