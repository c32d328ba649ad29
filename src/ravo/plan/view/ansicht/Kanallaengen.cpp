/*
 * Leads the user from duct run to duct run with one length dialog for each. The view scrolls to
 * the run's label, colours the run and opens the dialog; afterwards label and colour are updated
 * directly in the loaded page. Ok moves on to the next run in plan order. A click outside ends the
 * round and is passed on to the page, while any other result ends it with a redraw from the top.
 */
#include <algorithm>

#include "platform/common/Text.h"
#include "platform/host/CProjekt.h"
#include "ravo/network/Leitungselement.h"
#include "ravo/plan/model/Plandokument.h"
#include "ravo/plan/view/CRAVOLMPStranglaengenDialog.h"
#include "ravo/plan/view/Planansicht.h"

namespace ravo {
namespace {

constexpr std::string_view kFarbeInArbeit = "#0000FF";
constexpr std::string_view kFarbeZuluft = "#e6332a";
constexpr std::string_view kFarbeAbluft = "#ECB82F";
/// How far from the view's upper left corner the label of the edited run is put, in pixels.
constexpr double kRandabstand = 100.0;

/// Empty when the element is gone.
std::string getStrangname(Strangkennung strang) {
  const CProElement* element = rkGetElementById(strang.element);
  return element ? getStrangId(*element, strang.seite) : std::string();
}

std::string getTextId(Strangkennung strang) { return "text_kanallaenge_" + getStrangname(strang); }

}  // namespace

void Planansicht::bearbeiteKanallaenge(Strangkennung erster) {
  std::optional<Strangkennung> strang = erster;
  // Flushing updates can refresh the page and replace or drop the plan, so it is tested before
  // every round.
  while (strang && plan_) {
    const CPoint ort = zeigeStrang(*strang);
    faerbeKanal(*strang, kFarbeInArbeit);
    CRAVOLMPStranglaengenDialog dialog(*strang, ort,
                                       DocumentToScreen(GetScrollPosition()).x + GetViewSize().width);
    const DialogResult ergebnis = dialog.DoModal();
    verlasseStrang(*strang);
    if (const std::optional<CPoint> klick = dialog.getKlickAusserhalb()) {
      // Pending edits are drawn before the click is posted, so that it meets the current plan. The
      // reload scrolls back to the run just edited.
      rkFlushUpdates();
      return PostClick(*klick);
    }
    if (ergebnis != DialogResult::Ok) break;

    if (variante_.zeichnetJedeLaengeNeu) rkFlushUpdates();
    strang = getNaechstenStrang(*strang);
  }
  scrollposition_ = {};
  zeichneNeu();
}

CPoint Planansicht::zeigeStrang(Strangkennung strang) {
  const Planpunkt schild =
      plan_->getStrang(strang.element, strang.seite).value_or(Strangeintrag()).beschriftung;
  // Kept in the member as well, since a reload scrolls there. A label at (500, 300) gives (400,
  // 200).
  scrollposition_ = {truncateToInt(schild.x - kRandabstand), truncateToInt(schild.y - kRandabstand)};
  ScrollTo(scrollposition_);
  const double versatz = strang.seite == Seite::Zuluft ? 0.0 : variante_.schriftgroesse / 10.0;
  return DocumentToScreen({truncateToInt(schild.x - versatz), truncateToInt(schild.y)});
}

void Planansicht::verlasseStrang(Strangkennung strang) {
  // The length is read from the run again, not from the dialog, so the label shows what was really
  // stored.
  setText(getTextId(strang), getLaengentext(erzeugeKanalstrang(strang)->getGesamtlaenge()));
  faerbeKanal(strang, strang.seite == Seite::Zuluft ? kFarbeZuluft : kFarbeAbluft);
}

void Planansicht::faerbeKanal(Strangkennung strang, std::string_view farbe) {
  // A run is one line or two, and each line is one path or one for each of two materials.
  const std::string pfad = "Kanallaenge_" + getStrangname(strang) + "_path";
  // Tries all nine names, such as "_path_2_Mat_1", without asking which of them the drawing has.
  for (const char* linie : {"", "_1", "_2"}) {
    for (const char* material : {"", "_Mat_1", "_Mat_2"}) setStroke(pfad + linie + material, farbe);
  }
}

std::optional<Strangkennung> Planansicht::getNaechstenStrang(Strangkennung strang) const {
  if (!plan_) return std::nullopt;
  std::vector<Strangkennung> folge;
  // The central unit opens the order with its outdoor-air leg and closes it with its exhaust-air leg.
  Seite geraeteseite = Seite::Zuluft;
  for (const ElementId id : plan_->getElemente()) {
    const auto* leitung = dynamic_cast<const Leitungselement*>(rkGetElementById(id));
    const Strangkennung kandidat{id, leitung ? leitung->getSeite() : geraeteseite};
    // Only runs whose label is in the loaded page take part.
    if (document().hasElement(getTextId(kandidat))) folge.push_back(kandidat);
    geraeteseite = Seite::Abluft;
  }
  const auto aktuell = std::ranges::find(folge, strang);
  if (aktuell == folge.end()) return std::nullopt;
  // With runs A, B and C, C leads back to A, and a single run follows itself; the round therefore
  // lasts until the user ends it or the run is no longer found.
  return aktuell + 1 == folge.end() ? folge.front() : *(aktuell + 1);
}

}  // namespace ravo
