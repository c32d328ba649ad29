/*
 * Refreshes the distributors of a unit's network, and flattens the building into the row list that
 * gives an element its position in the project. The refresh starts at the unit's outlets and
 * covers the distributors directly below them and below their T-pieces. The position lookup runs
 * the same row collector from the project's root, so its numbers follow the order of that list.
 */
#include "ravo/design/Netzdienste.h"

#include <algorithm>

#include "platform/host/Building.h"
#include "platform/host/CProjekt.h"
#include "ravo/design/Netzaufbau.h"
#include "ravo/network/CLAusgang.h"
#include "ravo/network/CLTStueck.h"
#include "ravo/network/CLVerteiler.h"
#include "ravo/network/CLZentralgeraet.h"
#include "ravo/network/Netzsuche.h"
#include "ravo/settings/CRAVOZentralgeraetSettingsElex.h"
#include "ravo/settings/Zonen.h"

namespace ravo {
namespace {

void aktualisiereVerteilerUnter(const CProElement& element) {
  for (CLVerteiler& verteiler : element.children<CLVerteiler>())
    verteiler.aktualisiereVerteilerUndDurchlaesse();
}

void sammleWohnungen(const CProElement& geschoss, std::vector<CProElement*>& zeilen) {
  for (CProElement& wohnung : geschoss.descendants(ProType::Dwelling)) {
    // The dwelling gets a row of its own only when the project works with usage units; the rows
    // below it are collected either way.
    if (rkGetAktProjekt()->mitNutzungseinheiten()) zeilen.push_back(&wohnung);
    sammleDurchlaesseOderRaeume(&wohnung, zeilen);
  }
}

}  // namespace

void aktualisiereVerteilerAusgaenge(CLZentralgeraet& geraet) {
  // Without a zone the T-pieces keep their set, but the distributors are still refreshed.
  const CRAVOZentralgeraetSettingsElex* zone = getZentralgeraetSettings(&geraet, Uebernahme::Ausfuehren);
  for (const CLAusgang& ausgang : geraet.children<CLAusgang>()) {
    aktualisiereVerteilerUnter(ausgang);
    for (CLTStueck& tstueck : ausgang.children<CLTStueck>()) {
      if (zone) tstueck.eigenTeil().set = zone->getTStueckSetZeile();
      aktualisiereVerteilerUnter(tstueck);
    }
  }
}

std::vector<CProElement*> sammleRaeume(const CProElement& element) {
  std::vector<CProElement*> zeilen;
  if (element.getType() == ProType::Project || element.getType() == ProType::Section) {
    for (CProElement& geschoss : element.descendants(ProType::Floor)) {
      zeilen.push_back(&geschoss);
      sammleWohnungen(geschoss, zeilen);
    }
  } else if (element.getType() == ProType::Floor) {
    sammleWohnungen(element, zeilen);
  } else {
    sammleDurchlaesseOderRaeume(&element, zeilen);
  }
  return zeilen;
}

int getPositionImProjekt(ElementId id) {
  if (id == 0) return -1;
  const std::vector<CProElement*> zeilen = sammleRaeume(*rkGetAktProjekt()->getRootElement());
  // With the ids 7, 9, 4 in the list, 4 gives 2 and the absent 5 gives 3.
  return static_cast<int>(std::ranges::find(zeilen, id, &CProElement::getId) - zeilen.begin());
}

}  // namespace ravo
