#include "ravo/design/bearbeitung/Durchlassanzahl.h"

#include "platform/host/Building.h"
#include "platform/host/CProjekt.h"
#include "ravo/design/Artikelzuordnung.h"
#include "ravo/design/Auslegung.h"
#include "ravo/network/CLDurchlass.h"
#include "ravo/network/CLZentralgeraet.h"
#include "ravo/network/Netzsuche.h"
#include "ravo/settings/CRAVORaumdatenElex.h"
#include "ravo/settings/CRAVOZentralgeraetSettingsElex.h"
#include "ravo/settings/Zonen.h"

namespace ravo {

void ergaenzeDurchlass(CProElement& raum) {
  CRAVORaumdatenElex* daten = getRaumdaten(&raum);
  if (!daten) return;
  loescheDrosselnDerDurchlaesse(sammleDurchlaesseDesRaums(&raum));
  erzeugeDurchlaesse(*daten, /*weitererDurchlass=*/true);
  aktualisiereDurchlaesse(&raum, sammleDurchlaesseDesRaums(&raum));
  rkGetAktProjekt()->UpdateViews();
}

void ergaenzeDurchlassMitVerteilern(CProElement& raum) {
  const bool hatteGeraet = getZentralgeraetDerZone(&raum) != nullptr;
  ergaenzeDurchlass(raum);
  if (CLZentralgeraet* geraet = getZentralgeraetDerZone(&raum); geraet && !hatteGeraet)
    geraet->aktualisiereVerteiler();
}

void loescheDurchlass(CLDurchlass& durchlass) {
  Raum* raum = durchlass.getRaum();
  durchlass.getParent()->RemoveChild(durchlass);
  const std::vector<CLDurchlass*> uebrige = sammleDurchlaesseDesRaums(raum);
  loescheDrosselnDerDurchlaesse(uebrige);
  aktualisiereDurchlaesse(raum, uebrige);
}

void loescheDurchlaesse(const std::vector<ElementId>& durchlaesse, const CProElement& raum) {
  for (const ElementId id : durchlaesse) {
    if (auto* durchlass = rkGetElementById<CLDurchlass>(id)) loescheDurchlass(*durchlass);
  }
  if (auto* zone = getZentralgeraetSettings(&raum, Uebernahme::Ausfuehren)) {
    zone->loescheDrosseln({.verteiler = true, .durchlaesse = true});
    if (CLZentralgeraet* geraet = zone->getZentralgeraet()) geraet->aktualisiereVerteiler();
  }
  rkSetModified();
}

void entferneDurchlass(CLDurchlass& durchlass) {
  loescheDrosselnDerDurchlaesse(sammleDurchlaesseDesRaums(durchlass.getRaum()));
  durchlass.getParent()->RemoveChild(durchlass);
}

}  // namespace ravo
