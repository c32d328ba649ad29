/*
 * Works out how many pieces of an article an element needs. berechneKalkulation() walks through a
 * set's content rows and enters each result in the caller's map. For a computed article, the basis
 * code picks the size that counts, and the kind code decides whether that size is looked up in the
 * article's own table or multiplied by a factor. The lookups share schlageNach(), which differs
 * between them only in the test for a fitting line. Formulas are evaluated separately, with values
 * that the caller supplies.
 */
#include "ravo/catalog/Mengentabellen.h"

#include <algorithm>

#include "platform/common/CNumString.h"
#include "platform/common/Format.h"
#include "platform/common/Text.h"
#include "ravo/catalog/KatalogWahl.h"
#include "ravo/catalog/Klassen.h"
#include "ravo/catalog/Tabellen.h"
#include "ravo/catalog/Zahlen.h"

namespace ravo {
namespace {

namespace Spalte = KalkulationslinieSpalte;

// A cell without a whole number gives Keine. Other numbers are cast unchecked, so a switch over
// the result needs a default for codes without an enumerator.
template <class Code>
Code leseCode(MatNode katalog, ArtikelHandle artikel, int spalte) {
  const std::optional<int> code = Zeile(getTabelleKalkulation(katalog), artikel).leseGanzzahl(spalte);
  return code ? static_cast<Code>(*code) : Code::Keine;
}

Zeile regelVon(ArtikelHandle artikel) {
  return Zeile::erste(findeArtikelTabelle(projektKatalog(), Tabelle::kKalkulation, artikel));
}

/// A column of the first line whose index fits. A key of 0 behind the first line ends the table.
template <class Bedingung>
double schlageNach(const Zeile& regel, int spalte, Bedingung passt) {
  for (int i = 0; i < regel.anzahlLinien(); ++i) {
    const Zeile linie = regel.linie(i);
    const double schluessel = linie.zahl(Spalte::Schluessel);
    // The fit is tested before the end of the table, so that a lookup of 0 can still succeed. With
    // the keys 0, 4, 0, a search for 0 takes the first line, while a search for 5 stops at the
    // third and gives 0.
    if (passt(i, schluessel)) return alsMenge(linie.zahl(spalte));
    if (i > 0 && schluessel == 0.0) break;
  }
  return 0.0;
}

// The kinds Formel and Keine give 0 here.
double nachTabelleOderFaktor(ArtikelHandle artikel, Kalkulationsart art, double wert) {
  if (art == Kalkulationsart::Tabelle) return getKalkulationswertB(artikel, wert);
  return art == Kalkulationsart::Faktor ? getKalkulationswertC(artikel, wert) : 0.0;
}

// The flags say which outlets count. An article for both outlets with a table gets the larger of
// two lookups, not their sum: the first outlet reads the column ZweiterWert, the second reads
// Wert. If these give 2 and 3, the quantity is 3. With a factor, the first outlet takes
// precedence.
double nachAnschluessen(ArtikelHandle artikel, Kalkulationsart art, ArtikelFlags flags, double ausgang1,
                        double ausgang2) {
  if (art == Kalkulationsart::Tabelle &&
      flags.hat(ArtikelFlag::AnschluesseAusgang1 | ArtikelFlag::AnschluesseAusgang2)) {
    return std::max(getKalkulationswertB(artikel, ausgang1, Spalte::ZweiterWert),
                    getKalkulationswertB(artikel, ausgang2));
  }
  if (flags.hat(ArtikelFlag::AnschluesseAusgang1)) return nachTabelleOderFaktor(artikel, art, ausgang1);
  if (flags.hat(ArtikelFlag::AnschluesseAusgang2)) return nachTabelleOderFaktor(artikel, art, ausgang2);
  return 0.0;
}

/// Nothing when the quantity depends on other articles.
std::optional<double> berechneMenge(ArtikelHandle artikel, ArtikelFlags flags,
                                    const Kalkulationsgroessen& groessen) {
  const Kalkulationsart art = getKalkulationSpalte0(artikel);
  // With the flag, blanked connections are taken off the second outlet: 10 connections and 2
  // blanking pieces leave 8. The reduced number also goes into the lookup by connections and
  // modules below.
  const double ausgang2 =
      groessen.anschluesseAusgang2 - (flags.hat(ArtikelFlag::OhneBlinddeckel) ? groessen.blinddeckel : 0.0);

  switch (getKalkulationsIntWert2(artikel)) {
    case Kalkulationsbasis::Anschluesse:
      // An article of the class Blinddeckel gets the number of blanking pieces on top of whatever
      // its rule gives.
      return nachAnschluessen(artikel, art, flags, groessen.anschluesseAusgang1, ausgang2) +
             (istArtikelInKlasse(artikel, Klasse::Blinddeckel) ? groessen.blinddeckel : 0.0);
    case Kalkulationsbasis::Module: return nachTabelleOderFaktor(artikel, art, groessen.module);
    case Kalkulationsbasis::Kanallaenge:
      // A length can lie between two keys, so it is looked up by range; nachTabelleOderFaktor()
      // would demand an exact match.
      if (art == Kalkulationsart::Tabelle)
        return getKalkulationswertNachBereich(artikel, groessen.kanallaenge);
      return nachTabelleOderFaktor(artikel, art, groessen.kanallaenge);
    case Kalkulationsbasis::Fuehrungsartikel: return std::nullopt;
    case Kalkulationsbasis::AnschluesseUndModule:
      return art == Kalkulationsart::Tabelle ? getKalkulationswertA(artikel, ausgang2, groessen.module) : 0.0;
    case Kalkulationsbasis::KanalUndBoegen:
      // A formula is left to the caller, like the case Fuehrungsartikel; any other kind on this
      // basis counts as 0.
      if (art == Kalkulationsart::Formel) return std::nullopt;
      return 0.0;
    default: return 0.0;
  }
}

}  // namespace

Kalkulationsart getKalkulationSpalte0(ArtikelHandle artikel) {
  return leseCode<Kalkulationsart>(projektKatalog(), artikel, KalkulationSpalte::Art);
}

Kalkulationsbasis getKalkulationsIntWert2(ArtikelHandle artikel) {
  return getKalkulationSpalte1(projektKatalog(), artikel);
}

Kalkulationsbasis getKalkulationSpalte1(MatNode katalog, ArtikelHandle artikel) {
  return leseCode<Kalkulationsbasis>(katalog, artikel, KalkulationSpalte::Basis);
}

double getKalkulationswertA(ArtikelHandle artikel, double anschluesse, double module) {
  const Zeile regel = regelVon(artikel);
  return schlageNach(regel, Spalte::ZweiterWert, [&](int i, double schluessel) {
    return schluessel == module && regel.linie(i).zahl(Spalte::Wert) == anschluesse;
  });
}

double getKalkulationswertB(ArtikelHandle artikel, double schluessel, int spalte) {
  return schlageNach(regelVon(artikel), spalte, [&](int, double gelesen) { return gelesen == schluessel; });
}

// The factor stands in the column Wert of the table's first line; further lines are not read.
double getKalkulationswertC(ArtikelHandle artikel, double wert) {
  if (const Zeile regel = regelVon(artikel)) return endlicheMenge(wert * alsMenge(regel.zahl(Spalte::Wert)));
  // An empty table does not hide a later one whose name differs only in case.
  for (const MatNode tabelle : MatGetChildren(getTabelleKalkulation(projektKatalog()))) {
    const Zeile regel = Zeile::erste(tabelle);
    if (regel && equalsIgnoreCase(MatGetNodeName(tabelle), MatGetArtikelKey(artikel)))
      return endlicheMenge(wert * alsMenge(regel.zahl(Spalte::Wert)));
  }
  return 0.0;
}

double getKalkulationswertNachBereich(ArtikelHandle artikel, double wert) {
  const Zeile regel =
      Zeile::erste(MatFindChild(getTabelleKalkulation(projektKatalog()), getArtikelSchluessel(artikel)));
  // A lower bound belongs to its range and the next line's bound does not; a next bound of 0
  // leaves the range open above. With the bounds 0, 10, 20, a value of 10 takes the second line
  // and 25 the third.
  return schlageNach(regel, Spalte::Wert, [&](int i, double untergrenze) {
    const double obergrenze = regel.linie(i + 1).zahl(Spalte::Schluessel);
    return wert >= untergrenze && (obergrenze == 0.0 || wert < obergrenze);
  });
}

double berechneKalkulationsformel(ArtikelHandle artikel, std::span<const double> werte) {
  const Zeile regel = regelVon(artikel);
  const int anzahl = alsAnzahl(regel.zahl(Spalte::AnzahlVariablen));
  // A missing count ends here too. Surplus values are allowed and ignored.
  if (anzahl <= 0 || anzahl > std::ssize(werte)) return 0.0;

  // With two variables, cells 1 and 2 hold their names and cell 3 the formula. The values are put
  // in as text with two decimals, so 0.125 does not enter at full precision. Names are replaced in
  // their order, each throughout the text left by the one before.
  std::string formel = regel.text(anzahl + 1);
  for (int i = 0; i < anzahl; ++i)
    formel = replaceAll(formel, regel.text(i + 1), formatText("%.2f", werte[i]));
  return endlicheMenge(std::max(0.0, CNumString(formel).Value()));
}

// Distributor modules get the module count whether or not they carry AnzahlBerechnen. Other rows
// without that flag keep the entry they have in the map, as do those for which berechneMenge()
// returns nothing; a computed 0, however, overwrites it.
void berechneKalkulation(MatNode inhalt, MengenMap& mengen, const Kalkulationsgroessen& groessen) {
  for (const Zeile zeile : Zeilen(inhalt)) {
    const ArtikelHandle artikel = zeile.handle();
    if (istArtikelInKlasse(artikel, Klasse::Verteiler)) {
      mengen[artikel] = endlicheMenge(groessen.module);
    } else if (const ArtikelFlags flags = zeile.artikelFlags(); flags.hat(ArtikelFlag::AnzahlBerechnen)) {
      if (const std::optional<double> menge = berechneMenge(artikel, flags, groessen))
        mengen[artikel] = endlicheMenge(*menge);
    }
  }
}

int getVerteilerAnschlusswert(MatNode tabelle, ArtikelHandle set, double module, Anschlussart art) {
  const MatNode katalog = projektKatalog();
  const MatNode inhalt = getArtikelTabelleSetsVerteiler(katalog, set);
  // A catalog that classifies no distributor modules has no distributor with outlets.
  const MatNode modulklasse = getKlassifizierungstabelle(katalog, Klasse::Verteiler);
  if (module == 0.0 || inhalt == 0 || modulklasse == 0) return 0;

  const bool ausgang1 = art == Anschlussart::Ausgang1;
  const double anschluesse =
      Zeile(tabelle, set).zahl(ausgang1 ? SetSpalte::AnzahlAusgang1 : SetSpalte::AnzahlAusgang2);
  const Zeile modul(modulklasse, findeArtikelDerKlasse(inhalt, Klasse::Verteiler));
  const double zuwachs =
      modul.zahl(ausgang1 ? VerteilerSpalte::FaktorAusgang1 : VerteilerSpalte::FaktorAusgang2);
  // The first module brings the set's full number of connections and each further one the share
  // zuwachs of it. With 4 connections, a share of 0.5 and 3 modules this is (1 + 2 * 0.5) * 4 = 8.
  // The tolerance is added before the conversion, so that rounding errors just below a whole
  // number weigh less.
  return alsAnzahl((1.0 + (module - 1.0) * zuwachs) * anschluesse + kToleranz);
}

}  // namespace ravo
