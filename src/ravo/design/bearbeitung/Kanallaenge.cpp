/*
 * Stores entered duct lengths and marks the project; for a terminal it also sets the flag that its
 * lengths are its own.
 */
#include "ravo/design/bearbeitung/Kanallaenge.h"

#include "platform/host/CProjekt.h"
#include "ravo/network/CLDurchlass.h"
#include "ravo/settings/CRAVORaumdatenElex.h"

namespace ravo {

void setzeDurchlassKanallaenge(CLDurchlass& durchlass, double laenge) {
  durchlass.setKanallaenge(laenge);
  durchlass.setHatPortLaengen(true);
  rkSetModified();
}

void setzeRaumKanallaenge(CRAVORaumdatenElex& daten, double laenge) {
  daten.setKanallaenge(laenge);
  rkSetModified();
}

}  // namespace ravo
