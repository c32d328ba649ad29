/*
 * Stores one measure of a room and empties those it replaces, so that area and sides cannot
 * contradict each other.
 */
#include "ravo/design/bearbeitung/Raummasse.h"

#include "platform/host/Building.h"
#include "platform/host/CProjekt.h"

namespace ravo {

void setzeRaummass(Raum& raum, Raummass mass, double wert) {
  Raum::Masse& masse = raum.masse();
  if (mass == Raummass::Flaeche) {
    masse.flaeche = wert;
    // After 4 m by 5 m, an entered 18 m² leaves both sides empty.
    masse.breite = masse.laenge = std::nullopt;
  } else {
    (mass == Raummass::Breite ? masse.breite : masse.laenge) = wert;
    masse.flaeche = 0.0;
  }
  rkSetModified();
}

}  // namespace ravo
