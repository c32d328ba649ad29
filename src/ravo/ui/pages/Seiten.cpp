/*
 * Names the page classes for the rest of the module and opens two of them in windows. The zone for
 * the central-unit page travels through a shared pointer, not a parameter.
 */
#include "ravo/ui/pages/Seiten.h"

#include "platform/common/ScopedValue.h"
#include "platform/common/Translation.h"
#include "ravo/ui/pages/CPageGeschossRAVO.h"
#include "ravo/ui/pages/CPageProjektRAVO.h"
#include "ravo/ui/pages/CPageRaumRAVO.h"
#include "ravo/ui/pages/CPageZentralgeraetRAVO.h"

namespace ravo {

PageClass getRaumlistenSeite() { return PageClass::of<CPageGeschossRAVO>("CPageGeschossRAVO"); }

PageClass getRaumSeite() { return PageClass::of<CPageRaumRAVO>("CPageRaumRAVO"); }

PageClass getZentralgeraetSeite() { return PageClass::of<CPageZentralgeraetRAVO>("CPageZentralgeraetRAVO"); }

void oeffneAllgemeineEinstellungen() {
  rkShowPage(PageClass::of<CPageProjektRAVO>("CPageProjektRAVO"), tr("Allgemeine Einstellungen"));
}

void oeffneLueftungssystem(CRAVOZentralgeraetSettingsElex& zone) {
  // The pointer has to stay set while rkShowPage runs, because the page's getZone reads it at
  // every event; hence a named guard that lives to the end of the function.
  const ScopedValue uebergabe(seitenUebergabeZentralgeraetSettings, &zone);
  rkShowPage(getZentralgeraetSeite(), tr("Lüftungssystem"));
}

}  // namespace ravo
