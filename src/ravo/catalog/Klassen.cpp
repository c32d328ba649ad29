/*
 * Answers what class an article belongs to by looking for its row in that class's table, so that
 * membership is nothing more than the existence of a row. The duct and throttle getters read their
 * values from the same class rows. Pseudo-articles are traced to their real article through a
 * separate table, and two articles count as related when both lead to the same one. Functions
 * without a catalog parameter work on the project's catalog.
 */
#include "ravo/catalog/Klassen.h"

#include <algorithm>

#include "ravo/catalog/KatalogWahl.h"
#include "ravo/catalog/Tabellen.h"
#include "ravo/catalog/Zahlen.h"
#include "ravo/catalog/Zeile.h"

namespace ravo {
namespace {

// The limit holds on both sides: a cell of 5000 gives 1000 and one of -5000 gives -1000, while
// negative settings within the limit stay as they are.
int alsDrosselstellung(double wert) {
  return std::clamp(alsAnzahl(wert), -kMaxDrosselstellungen, kMaxDrosselstellungen);
}

Zeile klassenzeile(ArtikelHandle artikel, Klasse klasse) {
  return {getKlassifizierungstabelle(projektKatalog(), klasse), artikel};
}

}  // namespace

bool istArtikelInKlasse(ArtikelHandle artikel, Klasse klasse) {
  return istArtikelInKlasseKatalog(projektKatalog(), artikel, klasse);
}

bool istArtikelInKlasseKatalog(MatNode katalog, ArtikelHandle artikel, Klasse klasse) {
  return MatHasRow(getKlassifizierungstabelle(katalog, klasse), artikel);
}

// The class is looked up in the project's catalog, even if the table comes from another one.
ArtikelHandle findeArtikelDerKlasse(MatNode tabelle, Klasse klasse) {
  return findeZeile(tabelle, [&](const Zeile& zeile) { return istArtikelInKlasse(zeile.handle(), klasse); })
      .handle();
}

ArtikelHandle findeArtikelDerKlasse(const MengenMap& mengen, Klasse klasse) {
  for (const auto& [artikel, menge] : mengen) {
    if (istArtikelInKlasse(artikel, klasse)) return artikel;
  }
  return 0;
}

ArtikelHandle findeArtikelDerKlasse(const AuswahlMap& auswahl, Klasse klasse) {
  for (const auto& [gruppe, artikel] : auswahl) {
    if (istArtikelInKlasse(artikel, klasse)) return artikel;
  }
  return 0;
}

ArtikelHandle getEchterArtikel(ArtikelHandle artikel) {
  return getEchterArtikelImKatalog(projektKatalog(), artikel);
}

// Takes a single step: the article named in the pseudo-article's row is returned without being
// looked up again.
ArtikelHandle getEchterArtikelImKatalog(MatNode katalog, ArtikelHandle artikel) {
  if (katalog == 0) return 0;
  const Zeile pseudoartikel(getTabellePseudoartikel(katalog), artikel);
  return pseudoartikel ? pseudoartikel.artikel(PseudoartikelSpalte::EchterArtikel) : artikel;
}

// The direct test is needed in both modes, since findeVerwandtenArtikel() skips the article
// itself.
bool istArtikelInTabelle(MatNode tabelle, ArtikelHandle artikel, bool auchEchter) {
  return MatHasRow(tabelle, artikel) || (auchEchter && findeVerwandtenArtikel(tabelle, artikel) != 0);
}

ArtikelHandle findeVerwandtenArtikel(MatNode tabelle, ArtikelHandle artikel) {
  const ArtikelHandle echter = getEchterArtikel(artikel);
  // Without this exit, articles that all resolve to 0 would count as related to each other.
  if (echter == 0) return 0;
  for (const ArtikelHandle anderer : MatGetRows(tabelle)) {
    if (anderer != artikel && getEchterArtikel(anderer) == echter) return anderer;
  }
  return 0;
}

int getDrosselWertA(ArtikelHandle artikel, Seite seite) {
  return alsDrosselstellung(klassenzeile(artikel, Klasse::Drossel)
                                .zahl(seite == Seite::Zuluft ? DrosselSpalte::MaxStellungZuluft
                                                             : DrosselSpalte::MaxStellungAbluft));
}

int getDrosselWertB(ArtikelHandle artikel, Seite seite) {
  return alsDrosselstellung(klassenzeile(artikel, Klasse::Drossel)
                                .zahl(seite == Seite::Zuluft ? DrosselSpalte::MinStellungZuluft
                                                             : DrosselSpalte::MinStellungAbluft));
}

std::string getKanalText(ArtikelHandle artikel) {
  return klassenzeile(artikel, Klasse::Kanal).text(KanalSpalte::Linienstil);
}

double getKanalQuerschnitt(ArtikelHandle artikel) {
  return klassenzeile(artikel, Klasse::Kanal).zahl(KanalSpalte::MeterProStueck);
}

// For pieces of 3 m, 12 m give 4 and 10 m give 3.33; rounding is left to the caller.
double getGeschwindigkeit(ArtikelHandle artikel, double wert) {
  const double meterProStueck = getKanalQuerschnitt(artikel);
  return meterProStueck == 0.0 ? 0.0 : wert / meterProStueck;
}

}  // namespace ravo
