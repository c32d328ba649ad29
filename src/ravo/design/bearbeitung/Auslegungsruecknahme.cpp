/*
 * Finds the central units at or below an element and removes them, resetting the settings of their
 * zones. The units are collected into a vector first, so that deleting them does not disturb the
 * walk through the tree.
 */
#include "ravo/design/bearbeitung/Auslegungsruecknahme.h"

#include <vector>

#include "platform/host/CProjekt.h"
#include "ravo/network/CLZentralgeraet.h"
#include "ravo/settings/CRAVOGlobalSettingsElex.h"
#include "ravo/settings/CRAVOZentralgeraetSettingsElex.h"
#include "ravo/settings/Zonen.h"

namespace ravo {

std::vector<CLZentralgeraet*> sammleZentralgeraete(const CProElement& element, Zonenebene ebene) {
  // A unit found for the element's own zone ends the search.
  if (CLZentralgeraet* geraet = getZentralgeraetDerZone(&element)) return {geraet};
  std::vector<CLZentralgeraet*> geraete;
  for (const CProElement& zone : element.descendants(getZonenElementTyp(ebene))) {
    if (CLZentralgeraet* geraet = getZentralgeraetDerZone(&zone)) geraete.push_back(geraet);
  }
  return geraete;
}

void nimmAuslegungZurueck(const CProElement& element, CRAVOGlobalSettingsElex& global) {
  for (CLZentralgeraet* geraet : sammleZentralgeraete(element, global.getLueftungszonenEbene())) {
    // The settings are reached through the unit, so this has to come before its removal.
    if (auto* zone = getZentralgeraetSettings(geraet, Uebernahme::Auslassen)) zone->initialisiere();
    geraet->getParent()->RemoveChild(*geraet);
  }
  if (global.getLueftungszonenEbene() == Zonenebene::Projekt) {
    global.setKatalog(0);
    global.setDatensatzName({});
    global.setLueftungszonenEbene(Zonenebene::Projekt);
    global.aktualisiereZonen();
  }
  rkSetModified();
}

}  // namespace ravo
