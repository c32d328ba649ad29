#include "platform/common/Text.h"
#include "platform/host/CProjekt.h"
#include "ravo/network/CLZentralgeraet.h"
#include "ravo/network/Leitungselement.h"
#include "ravo/plan/view/Planansicht.h"
#include "ravo/settings/Zonen.h"
#include "ravo/ui/dialogs/CRAVODialogMeldungen.h"
#include "ravo/ui/elements/Elementseiten.h"

namespace ravo {
namespace {

/// Null unless the id is that of an element with a symbol in the plan.
const Netzelement* findeElementMitNummer(ElementId id) {
  const auto* element = dynamic_cast<const Netzelement*>(rkGetElementById(id));
  return element && element->getType() != Typ::Ausgang ? element : nullptr;
}

}  // namespace

// The plan's anchors are "57" on a symbol, "Fehler_57" on an error mark, and "Kanallaenge_57",
// "Kanallaenge_57@Außenluft" or "Kanallaenge_57@Fortluft" on a duct run.
void Planansicht::OnLinkClicked(const std::string& anchor) {
  const std::string ziel = telStrUtil::SubStrRightFromLastOccurence(anchor, '_');
  const ElementId id = toInt(ziel);
  if (contains(anchor, "Kanal")) {
    const Netzelement* element = findeElementMitNummer(id);
    const auto* leitung = dynamic_cast<const Leitungselement*>(element);
    const Seite seite =
        seiteAusFlag(equalsIgnoreCase(telStrUtil::SubStrRightFromFirstOccurence(ziel, '@'), "Außenluft"));
    if (element) bearbeiteKanallaenge({id, leitung ? leitung->getSeite() : seite});
  } else if (contains(anchor, "Fehler")) {
    zeigeMeldungen(id);
  } else {
    waehleElement(id);
  }
}

void Planansicht::waehleElement(ElementId id) {
  const Netzelement* element = findeElementMitNummer(id);
  scrollposition_ = element ? GetScrollPosition() : CPoint();
  if (!element) return zeichneNeu();
  zeigeElementseite(*element, element->getName());
}

void Planansicht::zeigeMeldungen(ElementId id) {
  scrollposition_ = GetScrollPosition();
  const Netzelement* element = findeElementMitNummer(id);
  if (!element || element->getType() == Typ::TStueck || element->getType() == Typ::AULFOLBauteil) return;
  const CLZentralgeraet* geraet = getZentralgeraetDerZone(rkGetElementById(element->getOrtId()));
  if (geraet) CRAVODialogMeldungen(*geraet, element).DoModal();
}

}  // namespace ravo
