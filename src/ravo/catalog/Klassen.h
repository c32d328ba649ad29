#pragma once

#include <string>

#include "ravo/catalog/Seite.h"
#include "ravo/catalog/Typen.h"

// What kind of thing an article is, and which real article stands behind a pseudo-article.

namespace ravo {

/// Asks for the article itself: a pseudo-article needs a class row of its own.
bool istArtikelInKlasse(ArtikelHandle artikel, Klasse klasse);
bool istArtikelInKlasseKatalog(MatNode katalog, ArtikelHandle artikel, Klasse klasse);
/// The first row of the table whose article is in the class; 0 when there is none.
ArtikelHandle findeArtikelDerKlasse(MatNode tabelle, Klasse klasse);
/// The first of the map's articles that is in the class; 0 when there is none.
ArtikelHandle findeArtikelDerKlasse(const MengenMap& mengen, Klasse klasse);
ArtikelHandle findeArtikelDerKlasse(const AuswahlMap& auswahl, Klasse klasse);

/// The article that is ordered: for all but pseudo-articles, the article itself. 0 without a catalog.
ArtikelHandle getEchterArtikel(ArtikelHandle artikel);
ArtikelHandle getEchterArtikelImKatalog(MatNode katalog, ArtikelHandle artikel);

/// With `auchEchter`, any row with the same real article counts too.
bool istArtikelInTabelle(MatNode tabelle, ArtikelHandle artikel, bool auchEchter = false);
/// The first other row with the same real article; 0 when there is none.
ArtikelHandle findeVerwandtenArtikel(MatNode tabelle, ArtikelHandle artikel);

/// Valves and throttles have some tens of settings, each a line of their loss table. Balancing tries them one
/// by one, so a count far beyond would keep it busy with settings that do not exist.
inline constexpr int kMaxDrosselstellungen = 1'000;

/// A throttle's highest setting number.
int getDrosselWertA(ArtikelHandle artikel, Seite seite);
/// A throttle's lowest setting number.
int getDrosselWertB(ArtikelHandle artikel, Seite seite);

/// A duct's line style in the plan.
std::string getKanalText(ArtikelHandle artikel);
/// Despite its name, the metres of duct in one piece as it is ordered.
double getKanalQuerschnitt(ArtikelHandle artikel);
/// The value divided by getKanalQuerschnitt(), which turns metres into pieces; 0 when that is 0.
double getGeschwindigkeit(ArtikelHandle artikel, double wert);

}  // namespace ravo
