/*
 * Stores one entered quantity after clearing the entries that compete with it; ducts skip the
 * clearing whatever the flag says.
 */
#include "ravo/design/bearbeitung/Artikelmenge.h"

#include "ravo/catalog/Klassen.h"
#include "ravo/network/Netzsuche.h"

namespace ravo {

void setzeArtikelmenge(MengenMap& mengen, ArtikelHandle artikel, double menge, bool ersetztVarianten) {
  if (ersetztVarianten && !istArtikelInKlasse(artikel, Klasse::Kanal)) entferneArtikelAusMap(artikel, mengen);
  mengen[artikel] = menge;
}

}  // namespace ravo
