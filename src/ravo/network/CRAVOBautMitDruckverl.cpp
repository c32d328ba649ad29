/*
 * Builds component entries with the article resolved to its real one and the elements reduced to
 * ids, so that gehoertZu compares ids and needs no access to the recorded elements.
 */
#include "ravo/network/CRAVOBautMitDruckverl.h"

#include <algorithm>

#include "platform/host/CProElement.h"
#include "ravo/catalog/Klassen.h"

namespace ravo {

bool CRAVOBautMitDruckverl::gehoertZu(const CProElement& element) const {
  return std::ranges::find(elemente, element.getId()) != elemente.end();
}

CRAVOBautMitDruckverl erzeugeBautMitDruckverl(ArtikelHandle artikel, double druckverlust, double volumenstrom,
                                              std::initializer_list<const CProElement*> elemente) {
  // With no elements given, the component belongs to none.
  CRAVOBautMitDruckverl bauteil{getEchterArtikel(artikel), druckverlust, volumenstrom, {}};
  for (const CProElement* element : elemente) {
    if (element) bauteil.elemente.push_back(element->getId());
  }
  return bauteil;
}

}  // namespace ravo
