#pragma once

#include <optional>
#include <string_view>

#include "ravo/catalog/Typen.h"
#include "ravo/catalog/Zeile.h"

// Questions about the rows of the set tables and of the sets' content tables.

namespace ravo {

/// The kind of outlet through which an element feeds another. Its value is that outlet's SetSpalte.
enum class Anschlussart { Ausgang1 = SetSpalte::Ausgang1, Ausgang2 = SetSpalte::Ausgang2 };

/// Where a terminal is to go.
struct Einbauort {
  bool kueche = false;
  bool boden = false;
};

/// The variant of a real article that a set holds for a number of connections; 0 when it has none.
/// A pseudo-article is a variant already and is its own answer.
ArtikelHandle findeArtikelZeile(ArtikelHandle artikel, ArtikelHandle set, int anschluesse,
                                std::string_view tabellenname);
ArtikelHandle findeArtikelZeileImKatalog(MatNode katalog, ArtikelHandle artikel, ArtikelHandle set,
                                         int anschluesse, std::string_view tabellenname);

/// The group's default terminal for the place, else any for the place, else the group's first.
ArtikelHandle waehleDurchlassSetZeile(int gruppe, MatNode inhalt, Einbauort ort);
/// The group's default article, else its first.
ArtikelHandle waehleStandardSetZeile(int gruppe, MatNode inhalt);

ArtikelHandle getArtikelZelle(MatNode tabelle, ArtikelHandle zeile, int spalte);
/// A cell of the set table for ducts, distributors, terminals or devices; 0 for any other class.
ArtikelHandle getArtikelZelleNachKlasse(MatNode katalog, ArtikelHandle set, int spalte, Klasse klasse);
/// The article's maximum quantity in a set of one of those four classes; -1 when there is no such set.
double getSetArtikelWertNachKlasse(ArtikelHandle set, ArtikelHandle artikel, Klasse klasse);

/// How many connections a distributor article takes up where it is fed; 1 unless the set says otherwise.
int getVerteilersetIntSpalte7(ArtikelHandle artikel, ArtikelHandle set);
/// A number of modules, limited by the maximum quantity of each distributor article of the set.
double getVerteilerWert(MatNode inhalt, double module);
/// How an element is connected to the one above it; nothing when they do not fit. The arguments are the
/// rows of the two elements' sets in "Sets_Verteiler" or "Sets_Durchlaesse".
std::optional<Anschlussart> getAnschlussdaten(const Zeile& oben, const Zeile& unten);

bool hatTStueckSets();
/// The first T-piece set for a connection article.
ArtikelHandle findeTStueckSetZeile(ArtikelHandle anschluss);
/// Whether any T-piece set for the connection takes the flow, its limits raised by the fraction `zuschlag`.
bool istTStueckFuerVolumenstromGeeignet(double volumenstrom, ArtikelHandle anschluss, double zuschlag);

/// Whether the flow misses the range of a set of the named table. Both limits are inside the range.
bool istVolumenstromAusserhalb(ArtikelHandle set, std::string_view tabellenname, double volumenstrom);

bool istSetUngueltig(MatNode tabelle, ArtikelHandle set);
/// Whether the set carries every flag of the mask.
bool hatFlags(MatNode tabelle, ArtikelHandle set, SetFlags maske);
bool hatKanalsetErdwaerme();

}  // namespace ravo
