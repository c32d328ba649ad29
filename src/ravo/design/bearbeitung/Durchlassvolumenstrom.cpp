/*
 * Stores a terminal's flow and brings its room up to date. One path fits every valve of the room
 * again through `passeDurchlaesseAn`, the other empties the lists of the changed terminal and only
 * updates its neighbours.
 */
#include "ravo/design/bearbeitung/Durchlassvolumenstrom.h"

#include "platform/host/Building.h"
#include "platform/host/CProjekt.h"
#include "ravo/network/CLDurchlass.h"
#include "ravo/network/CLZentralgeraet.h"
#include "ravo/network/Netzsuche.h"
#include "ravo/settings/Zonen.h"

namespace ravo {
namespace {

void passeDurchlaesseAn(CProElement& raum) {
  for (CLDurchlass* durchlass : sammleDurchlaesseDesRaums(&raum)) {
    durchlass->loescheDrosseln();
    durchlass->loescheVerteilerDrosseln();
    durchlass->passeArtikelAn(raum);
  }
  // Once after the loop, when all valves of the room are fitted.
  if (CLZentralgeraet* geraet = getZentralgeraetDerZone(&raum)) geraet->aktualisiereVerteiler();
}

}  // namespace

void waehleDurchlaesseNeu(CProElement& raum) {
  passeDurchlaesseAn(raum);
  rkSetModified();
}

void setzeDurchlassVolumenstrom(CLDurchlass& durchlass, double volumenstrom) {
  // Negative input counts as 0: 30 is stored as 30, while -5 gives `kAutomatisch`.
  durchlass.setVolumenstrom(volumenstrom > 0.0 ? volumenstrom : CLDurchlass::kAutomatisch);
  // A terminal without a room just keeps the new flow.
  if (Raum* raum = durchlass.getRaum()) passeDurchlaesseAn(*raum);
  rkSetModified();
}

void aendereDurchlassVolumenstrom(CLDurchlass& durchlass, double volumenstrom) {
  durchlass.setVolumenstrom(volumenstrom > 0.0 ? volumenstrom : CLDurchlass::kAutomatisch);
  durchlass.loescheDrosseln();
  durchlass.leereListen();
  durchlass.loescheVerteilerDrosseln();
  aktualisiereDurchlaesse(durchlass.getRaum(), sammleDurchlaesseDesRaums(durchlass.getRaum()));
  rkSetModified();
}

}  // namespace ravo
