#include "ravo/design/bearbeitung/Kanallaenge.h"

#include "platform/host/CProjekt.h"
#include "platform/host/Limits.h"
#include "ravo/network/CLDurchlass.h"
#include "ravo/settings/CRAVORaumdatenElex.h"

namespace ravo {

void setzeDurchlassKanallaenge(CLDurchlass& durchlass, double laenge) {
  if (laenge < 0.0 || laenge > Limits::kLengthM) return;
  durchlass.setKanallaenge(laenge);
  durchlass.setHatPortLaengen(true);
  rkSetModified();
}

void setzeRaumKanallaenge(CRAVORaumdatenElex& daten, double laenge) {
  if (laenge >= 0.0 && laenge <= Limits::kLengthM) daten.setKanallaenge(laenge);
}

}  // namespace ravo
