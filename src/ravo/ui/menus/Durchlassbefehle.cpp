/*
 * Carries out commands on air outlets: finding the room, checking the zone's concept, storing
 * entered values and opening the page. Entries go through a range check first, and a refused one
 * leaves the outlet unchanged.
 */
#include "ravo/ui/menus/Durchlassbefehle.h"

#include <algorithm>

#include "platform/common/Format.h"
#include "platform/common/Prompts.h"
#include "platform/common/Translation.h"
#include "platform/host/Building.h"
#include "platform/host/Limits.h"
#include "platform/ui/DataExchange.h"
#include "ravo/network/CLDurchlass.h"
#include "ravo/settings/CRAVOZentralgeraetSettingsElex.h"
#include "ravo/settings/Zonen.h"
#include "ravo/ui/elements/Elementseiten.h"

namespace ravo {

// An outlet leads to its room and a room to itself; other elements give null.
CProElement* getRaumVon(CProElement* element) {
  if (const auto* durchlass = elementCast<CLDurchlass>(element)) return durchlass->getRaum();
  return elementCast<Raum>(element);
}

bool pruefeKonzeptFuerDurchlass(const CProElement& element) {
  const CRAVOZentralgeraetSettingsElex* zone = getZentralgeraetSettings(&element, Uebernahme::Ausfuehren);
  // Without a zone the answer is false with no notice; the notice appears only for an unsupported
  // concept.
  if (!zone) return false;
  if (zone->pruefeAuslegungProNutzungseinheit()) return true;
  showNotice(
      tr("Es kann kein Durchlass ausgelegt werden, weil das in der Lüftungszone eingestellte Lüftungskonzept "
         "nicht unterstützt wird!"));
  return false;
}

void gibDurchlassVolumenstromEin(CLDurchlass& durchlass, double volumenstrom) {
  // Only the check raises a negative flow to 0; the value is stored as entered, so -1 passes and
  // is handed on as -1. A negative duct length has no such exception.
  if (isEntryInRange(std::max(volumenstrom, 0.0), 0.0, Limits::kFlowM3h)) {
    setzeDurchlassVolumenstrom(durchlass, volumenstrom);
  }
}

void gibDurchlassKanallaengeEin(CLDurchlass& durchlass, double laenge) {
  if (isEntryInRange(laenge, 0.0, Limits::kLengthM)) setzeDurchlassKanallaenge(durchlass, laenge);
}

void zeigeDurchlassmaterial(CLDurchlass& durchlass) {
  const Raum* raum = durchlass.getRaum();
  // The title names the room, so an outlet without one opens no page.
  if (!raum) return;
  const std::string titel = formatText(tr("@Durchlass@%s in Raum %s, %s"), durchlass.getZusatzText(),
                                       raum->getName(), raum->getTypBezeichnung());
  zeigeElementseite(durchlass, titel);
}

}  // namespace ravo
