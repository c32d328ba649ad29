#include "ravo/design/bearbeitung/Durchlasssets.h"

#include "platform/host/CProjekt.h"
#include "ravo/design/bearbeitung/Setteil.h"
#include "ravo/network/CLDurchlass.h"

namespace ravo {

void wechsleDurchlassset(CLDurchlass& durchlass, ArtikelHandle set) {
  durchlass.setDurchlassset(set);
  durchlass.leseArtikelEigenschaften();
  verwirfAuswahl(durchlass.eigenTeil());
  durchlass.neuAuslegen(false);
  durchlass.loeseUntergeordnetenDurchlass();
  rkSetModified();
}

void wechsleRaumverteilungsset(CLDurchlass& durchlass, ArtikelHandle set) {
  durchlass.setSet(set);
  durchlass.leseArtikelEigenschaften();
  durchlass.kanalTeil().auswahl.clear();
  durchlass.loescheDrosseln();
  durchlass.neuAuslegen(true);
  durchlass.loeseUntergeordnetenDurchlass();
  rkSetModified();
}

}  // namespace ravo
