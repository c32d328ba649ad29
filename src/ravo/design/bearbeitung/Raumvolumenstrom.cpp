/*
 * Stores a room's own flow or its supply factor, and has the terminals chosen anew where the value
 * is to take effect at once.
 */
#include "ravo/design/bearbeitung/Raumvolumenstrom.h"

#include "platform/host/Building.h"
#include "platform/host/CProjekt.h"
#include "ravo/design/bearbeitung/Durchlassvolumenstrom.h"
#include "ravo/settings/CRAVORaumdatenElex.h"

namespace ravo {

void setzeRaumvolumenstrom(Raum& raum, CRAVORaumdatenElex& daten, double volumenstrom) {
  daten.setEigenerVolumenstrom(volumenstrom);
  waehleDurchlaesseNeu(raum);
}

void uebernehmeEigenenRaumvolumenstrom(CRAVORaumdatenElex& daten, double volumenstrom) {
  daten.setEigenerVolumenstrom(volumenstrom);
  rkSetModified();
}

bool setzeZuluftfaktor(Raum& raum, CRAVORaumdatenElex& daten, double faktor) {
  // A refused factor ends here, before any terminal is chosen anew for a value that was not
  // stored.
  if (!daten.setzeLuftRaumWertC8(faktor)) return false;
  waehleDurchlaesseNeu(raum);
  return true;
}

}  // namespace ravo
