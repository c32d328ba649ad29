/*
 * Swaps a terminal's sets and takes over entries from its article lists. Both swaps keep one
 * order: the new set is stored and its article properties read, then the old choice is dropped,
 * and only then is the terminal designed, so that no article of the old set enters the design.
 */
#include "ravo/design/bearbeitung/Durchlasssets.h"

#include "platform/host/CProjekt.h"
#include "ravo/catalog/Artikeltexte.h"
#include "ravo/catalog/Klassen.h"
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
  // Clears the duct choices alone; those of the terminal's own set lie in `eigenTeil()`.
  durchlass.kanalTeil().auswahl.clear();
  durchlass.loescheDrosseln();
  durchlass.neuAuslegen(true);
  durchlass.loeseUntergeordnetenDurchlass();
  rkSetModified();
}

void uebernehmeDurchlasseingabe(CLDurchlass& durchlass, SetTeil& teil, ArtikelHandle artikel,
                                std::optional<double> menge) {
  if (menge && istArtikelInKlasse(artikel, Klasse::Kanal)) {
    durchlass.setHatPortLaengen(true);
    durchlass.setArtikelMenge(artikel, *menge);
  }
  uebernehmeArtikeleingabe(teil, artikel, menge);
}

void schliesseDurchlasswahlAb(CLDurchlass& durchlass, bool gewaehlt, ArtikelHandle ventil) {
  if (gewaehlt) {
    durchlass.pruefeMaxVolumenstrom();
    durchlass.loeseUntergeordnetenDurchlass();
  }
  // Independent of `gewaehlt`: the text follows the valve even when no article was chosen.
  if (ventil != 0) durchlass.setZusatzText(getArtikelText(ventil));
}

}  // namespace ravo
