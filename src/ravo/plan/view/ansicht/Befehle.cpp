/*
 * Runs the plan's context menu and carries out the chosen command. The menu hands the choice back
 * as text, which is compared with the constants and with the zoom texts built here. Inserting and
 * deleting find the clicked room or terminal by its rectangle in the drawn plan, change the
 * network and redraw at the same scroll position. The zoom commands only set a new factor, and the
 * plan is then drawn again at that scale.
 */
#include <algorithm>
#include <cmath>

#include "platform/common/Format.h"
#include "platform/common/Prompts.h"
#include "platform/common/Text.h"
#include "platform/common/Translation.h"
#include "platform/host/CProjekt.h"
#include "platform/ui/CDynContextMenu.h"
#include "ravo/catalog/Zahlen.h"
#include "ravo/network/CLDurchlass.h"
#include "ravo/network/CLZentralgeraet.h"
#include "ravo/plan/model/Plandokument.h"
#include "ravo/plan/view/Planansicht.h"
#include "ravo/settings/CRAVORaumdatenElex.h"
#include "ravo/settings/Zonen.h"
#include "ravo/ui/menus/Durchlassbefehle.h"

namespace ravo {
namespace {

constexpr std::string_view kEinfuegen = "Durchlass_einfuegen";
constexpr std::string_view kLoeschen = "Durchlass_loeschen";
constexpr std::string_view kEinpassen = "Zeichnung in Seite einpassen";
/// The plan writes its zoom with two decimals; at any other zoom the page would not fit the drawing.
constexpr double kKleinsterZoom = 0.01;

// Serves both as the menu entry and as the text to compare the choice with, so the two cannot
// drift apart. It reads "Default (40%)".
std::string standardzoomText() { return formatText("Default (%.0f%%)", Planansicht::kStandardzoom * 100.0); }

std::string menuetext() {
  const std::string trenner = "<SEPARATOR>";
  std::string zoomstufen;
  for (double prozent = 10.0; prozent <= 100.0; prozent += 10.0) {
    zoomstufen += formatText(tr("<%.0f%%|%.0f%%|%.0f%%>"), prozent, prozent, prozent);
  }
  const std::string standard = standardzoomText();
  zoomstufen += trenner + formatText(tr("<%s|%s|%s>"), standard, standard, standard);

  return "|CMD|" + tr("<Durchlass_einfuegen|Durchlass_einfuegen|Neuer Durchlass>") + trenner +
         tr("<Durchlass_loeschen|Durchlass_loeschen|Durchlass löschen>") + trenner +
         tr("<Zeichnung in Seite einpassen|Zeichnung in Seite einpassen|Zeichnung in Seite einpassen>") +
         formatText(tr("<Zoomfaktor <%s>>"), zoomstufen);
}

// A room without data of its own, or of a kind not listed here, such as an overflow room, is
// refused.
bool nimmtDurchlaesse(const CProElement& raum) {
  const CRAVORaumdatenElex* daten = getRaumdaten(&raum);
  if (!daten) return false;
  const Raumart art = daten->getRaumart();
  return art == Raumart::Zuluft || art == Raumart::Abluft || art == Raumart::ZuAbluft;
}

}  // namespace

void Planansicht::OnZoomGesture() {
  showNotice(
      "Bitte verwenden Sie das Kontextmenü (erreichbar über die rechte Maustaste), um den Luftmengenplan zu "
      "skalieren!");
}

void Planansicht::OnContextMenu(CPoint at) {
  const CPoint punkt = ScreenToDocument(at);
  const std::string befehl = CDynContextMenu(menuetext()).getCommandFromContextMenu(at);
  if (befehl == kEinfuegen) {
    if (fuegeDurchlassEin(punkt)) return schliesseBearbeitungAb();
    prompts().showMessage(
        tr("Es konnte kein Durchlass eingefügt werden. Bitte wählen Sie einen gültigen Raum aus!"),
        MessageKind::Warning);
  } else if (befehl == kLoeschen) {
    // loescheDurchlassBei() uses the plan unchecked, so this test has to come first. Without a
    // plan or a central unit the command ends silently.
    if (!plan_ || plan_->getZentralgeraetId() == 0) return;
    if (loescheDurchlassBei(punkt)) return schliesseBearbeitungAb();
    showNotice(tr("Es konnte kein Durchlass gelöscht werden!"));
  } else if (befehl == kEinpassen) {
    passeInSeiteEin();
  } else if (befehl == standardzoomText()) {
    // "Default (40%)" ends in a bracket, so the percent branch below would not catch it.
    setzeZoomfaktor(kStandardzoom);
  } else if (befehl.ends_with('%')) {
    setzeZoomfaktor(toDouble(befehl) / 100.0);
  }
}

// Needs a plan. An element that the plan gives no rectangle is never hit.
bool Planansicht::liegtIn(const CProElement& element, CPoint punkt) const {
  const std::optional<Planrechteck> flaeche = plan_->getFlaeche(element.getId());
  return flaeche && flaeche->enthaelt({static_cast<double>(punkt.x), static_cast<double>(punkt.y)});
}

bool Planansicht::fuegeDurchlassEin(CPoint punkt) {
  CProElement* wurzel = getElement();
  if (!plan_ || !wurzel) return false;
  for (CProElement& raum : wurzel->descendants(ProType::Room)) {
    if (!liegtIn(raum, punkt)) continue;
    // The first room under the point decides; if it takes no terminals, no further room is tried.
    if (!nimmtDurchlaesse(raum)) return false;
    ergaenzeDurchlass(raum);
    if (CLZentralgeraet* geraet = getZentralgeraetDerZone(&raum)) geraet->aktualisiereVerteiler();
    return true;
  }
  return false;
}

bool Planansicht::loescheDurchlassBei(CPoint punkt) {
  CProElement* geraet = rkGetElementById(plan_->getZentralgeraetId());
  if (!geraet) return false;
  for (CLDurchlass& durchlass : geraet->descendants<CLDurchlass>()) {
    if (!liegtIn(durchlass, punkt)) continue;
    loescheDurchlass(durchlass);
    // Leaves the loop at once, because the element it stands on has just been deleted.
    return true;
  }
  return false;
}

void Planansicht::schliesseBearbeitungAb() {
  // Each load scrolls to this position, so it must be taken before the redraw.
  scrollposition_ = GetScrollPosition();
  rkGetAktProjekt()->UpdateViews();
  zeichneNeu();
}

void Planansicht::passeInSeiteEin() {
  if (!plan_) return;
  const CSize plan = document().size();
  const CSize ansicht = GetViewSize();
  // The document's size already contains the present zoom, hence the factor. At zoom 0.4, a plan
  // of 1000 by 500 in a view of 800 by 600 gives 0.32 and 0.48; the smaller one fits both ways.
  const double zoom = std::min(zoom_ * ansicht.width / plan.width, zoom_ * ansicht.height / plan.height);
  // A zoom of 0.327 becomes 0.33 with rounding and 0.32 without.
  setzeZoomfaktor(variante_.rundetZoom ? runden(zoom, 2) : std::floor(zoom * 100.0) / 100.0);
}

void Planansicht::setzeZoomfaktor(double zoom) {
  // A fit of 0.004 becomes 0 by either way of rounding and is raised to 0.01 here.
  zoom_ = std::max(zoom, kKleinsterZoom);
  zeichneNeu();
}

}  // namespace ravo
