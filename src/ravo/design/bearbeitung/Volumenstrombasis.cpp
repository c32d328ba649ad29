/*
 * Switches the source of the rooms' flows, then fits the terminals of the rooms below the element
 * to the flows that now hold.
 */
#include "ravo/design/bearbeitung/Volumenstrombasis.h"

#include "platform/host/CProjekt.h"
#include "ravo/network/CLDurchlass.h"
#include "ravo/settings/CRAVOGlobalSettingsElex.h"
#include "ravo/settings/CRAVORaumdatenElex.h"
#include "ravo/settings/Zonen.h"

namespace ravo {

void setzeVolumenstrombasis(const CProElement& element, CRAVOGlobalSettingsElex& global, bool din,
                            bool konzeptBehalten) {
  const auto raeume = element.descendants(ProType::Room);
  // Must run before setDinUebernahme, while getVolumenstrom still gives the concept's flow: a room
  // at 40 m³/h gets 40 as its own.
  if (!din && konzeptBehalten) {
    for (const CProElement& raum : raeume) {
      if (CRAVORaumdatenElex* daten = getRaumdaten(&raum))
        daten->setEigenerVolumenstrom(daten->getVolumenstrom());
    }
  }
  global.setDinUebernahme(din);
  for (const CProElement& raum : raeume) {
    for (CLDurchlass* durchlass : sammleDurchlaesseDesRaums(&raum)) {
      // Throttles set for the old flow go before the article is fitted.
      durchlass->loescheDrosseln();
      durchlass->passeArtikelAn(raum);
    }
  }
  rkSetModified();
}

}  // namespace ravo
