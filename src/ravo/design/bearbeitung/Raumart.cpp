/*
 * Stores a room's kind and brings its terminals in line with it, by removing them or by choosing
 * their articles again.
 */
#include "ravo/design/bearbeitung/Raumart.h"

#include "platform/host/CProjekt.h"
#include "ravo/design/Raumartwechsel.h"
#include "ravo/network/CLDurchlass.h"
#include "ravo/settings/CRAVORaumdatenElex.h"

namespace ravo {

void setzeRaumart(const CProElement& raum, CRAVORaumdatenElex& daten, Raumart art,
                  const std::vector<ElementId>& durchlaesse) {
  daten.setEigeneRaumart(art);
  if (art == Raumart::Ueberstroem || art == Raumart::NichtBelueftet) {
    loescheDurchlaesseDesRaums(raum);
  } else {
    for (const ElementId id : durchlaesse) {
      // The terminals come as ids, so one that no longer leads to a terminal is passed over.
      if (auto* durchlass = rkGetElementById<CLDurchlass>(id))
        uebernehmeAuswahlDurchlass(*durchlass, raum, art);
    }
  }
  rkSetModified();
}

Raumart legeRaumartFest(CRAVORaumdatenElex& daten) {
  // Writes only while the kind is undecided, so a repeated call changes nothing.
  if (daten.getRaumart() == Raumart::Unbestimmt) daten.setEigeneRaumart(Raumart::Zuluft);
  return daten.getRaumart();
}

}  // namespace ravo
