/*
 * Adds and removes a room's terminals and keeps throttles and valves in step with their number.
 * The two helpers change the network without marking the project, so a caller can run them
 * repeatedly and mark it once at the end.
 */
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
namespace {

void fuegeDurchlassHinzu(CProElement& raum, CRAVORaumdatenElex& daten) {
  loescheDrosselnDerDurchlaesse(sammleDurchlaesseDesRaums(&raum));
  erzeugeDurchlaesse(daten, /*weitererDurchlass=*/true);
  // Gathered a second time, since the list above lacks the new terminal.
  aktualisiereDurchlaesse(&raum, sammleDurchlaesseDesRaums(&raum));
}

void nimmDurchlassWeg(CLDurchlass& durchlass) {
  // Read before the removal, after which the terminal can no longer be asked.
  Raum* raum = durchlass.getRaum();
  durchlass.getParent()->RemoveChild(durchlass);
  const std::vector<CLDurchlass*> uebrige = sammleDurchlaesseDesRaums(raum);
  loescheDrosselnDerDurchlaesse(uebrige);
  aktualisiereDurchlaesse(raum, uebrige);
}

}  // namespace

void ergaenzeDurchlass(CProElement& raum) {
  CRAVORaumdatenElex* daten = getRaumdaten(&raum);
  if (!daten) return;
  fuegeDurchlassHinzu(raum, *daten);
  rkSetModified();
}

void ergaenzeDurchlassMitVerteilern(CProElement& raum) {
  CRAVORaumdatenElex* daten = getRaumdaten(&raum);
  if (!daten) return;
  // Noted beforehand, because adding the terminal may give the zone its unit. A unit that was
  // there already does not lay out its distributors here.
  const bool hatteGeraet = getZentralgeraetDerZone(&raum) != nullptr;
  fuegeDurchlassHinzu(raum, *daten);
  if (CLZentralgeraet* geraet = getZentralgeraetDerZone(&raum); geraet && !hatteGeraet)
    geraet->aktualisiereVerteiler();
  rkSetModified();
}

void loescheDurchlass(CLDurchlass& durchlass) {
  nimmDurchlassWeg(durchlass);
  rkSetModified();
}

void loescheDurchlaesse(const std::vector<ElementId>& durchlaesse, const CProElement& raum) {
  for (const ElementId id : durchlaesse) {
    // An id whose terminal went with an earlier one finds nothing and is skipped; a pointer would
    // dangle.
    if (auto* durchlass = rkGetElementById<CLDurchlass>(id)) nimmDurchlassWeg(*durchlass);
  }
  if (auto* zone = getZentralgeraetSettings(&raum, Uebernahme::Ausfuehren)) {
    zone->loescheDrosseln({.verteiler = true, .durchlaesse = true});
    if (CLZentralgeraet* geraet = zone->getZentralgeraet()) geraet->aktualisiereVerteiler();
  }
  rkSetModified();
}

void entferneDurchlass(CLDurchlass& durchlass) {
  // Done while the terminal still hangs in the room, so its own throttles are covered too.
  loescheDrosselnDerDurchlaesse(sammleDurchlaesseDesRaums(durchlass.getRaum()));
  durchlass.getParent()->RemoveChild(durchlass);
  rkSetModified();
}

}  // namespace ravo
