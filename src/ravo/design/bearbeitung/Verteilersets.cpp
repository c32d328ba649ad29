/*
 * Changes a distributor's sets or takes over an entry in its article lists, then drops the choices
 * and throttles that rested on the earlier state. A new set is stored first, so that its data can
 * be read before the lists are cleared.
 */
#include "ravo/design/bearbeitung/Verteilersets.h"

#include "platform/host/CProjekt.h"
#include "ravo/catalog/Klassen.h"
#include "ravo/catalog/Sets.h"
#include "ravo/design/bearbeitung/Setteil.h"
#include "ravo/network/CLVerteiler.h"

namespace ravo {

void wechsleVerteilerset(CLVerteiler& verteiler, ArtikelHandle set) {
  verteiler.setVerteilersetId(set);
  verteiler.leseVerteilersetDaten();
  verteiler.setManuellGeaendert(false);
  // The number of connections set by hand was meant for the old set and goes with the mark.
  verteiler.setManuelleAnschlussanzahl(0);
  verwirfAuswahl(verteiler.eigenTeil());
  verteiler.loescheDrosselnDerKinder();
  rkSetModified();
}

void wechsleZuleitungsset(CLVerteiler& verteiler, ArtikelHandle set) {
  verteiler.setKanalsetId(set);
  verteiler.leseVerteilersetDaten();
  verwirfAuswahl(verteiler.eigenTeil());
  verwirfAuswahl(verteiler.kanalTeil());
  rkSetModified();
}

void uebernehmeVerteilereingabe(CLVerteiler& verteiler, SetTeil& teil, const Verteilereingabe& eingabe) {
  if (eingabe.kanallaenge) verteiler.setZuleitungslaenge(eingabe.artikel, *eingabe.kanallaenge);
  // Without the mark, the next evaluation would choose the module by the flow again.
  if (eingabe.gewaehlt && istArtikelInKlasse(eingabe.artikel, Klasse::Verteiler)) {
    verteiler.setManuellGeaendert(true);
    // The number depends on the module and on the distributor set together, so it is looked up
    // again for each chosen module.
    verteiler.setAnzahlZuleitungen(getVerteilersetIntSpalte7(eingabe.artikel, verteiler.getVerteilersetId()));
  }
  uebernehmeArtikeleingabe(teil, eingabe.artikel, eingabe.menge);
  // The parent may also be an outlet or a T-piece; the cast then gives null and there is no list
  // above to clear.
  if (auto* oben = elementCast<CLVerteiler>(verteiler.getParent())) {
    loescheDrosselListe(oben->eigenTeil().drosseln, oben->eigenTeil().mengen);
  }
}

}  // namespace ravo
