/*
 * Clears what a changed article or set makes out of date in one part of an element.
 */
#include "ravo/design/bearbeitung/Setteil.h"

#include "ravo/network/CLDrosselelement.h"
#include "ravo/network/SetTeil.h"

namespace ravo {

void uebernehmeArtikeleingabe(SetTeil& teil, ArtikelHandle artikel, std::optional<double> menge) {
  loescheDrosselListe(teil.drosseln, teil.mengen);
  // Stored last, because loescheDrosselListe also works on the quantities and could remove the new
  // entry.
  if (menge) teil.mengen[artikel] = *menge;
}

void verwirfAuswahl(SetTeil& teil) {
  teil.auswahl.clear();
  loescheDrosselListe(teil.drosseln, teil.mengen);
}

}  // namespace ravo
