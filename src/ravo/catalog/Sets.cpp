/*
 * Picks articles from sets and checks whether sets fit together or suit a flow. A set has a row in
 * the table of its kind and a content table with one row per article, and most functions scan one
 * of the two for the first row that passes a test. Handles of 0 stand for nothing found and are
 * passed on as such. Where no catalog is given, the project's is used.
 */
#include "ravo/catalog/Sets.h"

#include <algorithm>

#include "ravo/catalog/KatalogWahl.h"
#include "ravo/catalog/Klassen.h"
#include "ravo/catalog/Tabellen.h"

namespace ravo {
namespace {

MatNode getSetTabelle(MatNode katalog, Klasse klasse) {
  switch (klasse) {
    case Klasse::Kanal: return getTabelleSetsLuftkanaele(katalog);
    case Klasse::Verteiler: return getTabelleSetsVerteiler(katalog);
    case Klasse::Durchlass: return getTabelleSetsDurchlaesse(katalog);
    case Klasse::Zentralgeraet: return getTabelleSetsZentralgeraete(katalog);
    default: return 0;
  }
}

/// The group's first row that fulfils the first of the wishes that any of its rows fulfils, else its first.
ArtikelHandle waehleInGruppe(int gruppe, MatNode inhalt, std::initializer_list<ArtikelFlags> wuensche) {
  // Group 0 marks rows without alternatives, so there is nothing to choose from.
  if (gruppe == 0) return 0;
  const auto ersteMit = [&](ArtikelFlags flags) {
    const auto passt = [&](const Zeile& zeile) {
      return zeile.ganzzahl(SetArtikelSpalte::Gruppe) == gruppe && zeile.artikelFlags().hat(flags);
    };
    return findeZeile(inhalt, passt).handle();
  };
  // Each wish is tried on the whole group before the next one, so a late row that fulfils the
  // first wish beats an early row that fulfils only the second.
  for (const ArtikelFlags wunsch : wuensche) {
    if (const ArtikelHandle artikel = ersteMit(wunsch)) return artikel;
  }
  // An empty flag set asks for nothing, which leaves the group number as the only condition.
  return ersteMit({});
}

}  // namespace

ArtikelHandle findeArtikelZeile(ArtikelHandle artikel, ArtikelHandle set, int anschluesse,
                                std::string_view tabellenname) {
  return findeArtikelZeileImKatalog(projektKatalog(), artikel, set, anschluesse, tabellenname);
}

ArtikelHandle findeArtikelZeileImKatalog(MatNode katalog, ArtikelHandle artikel, ArtikelHandle set,
                                         int anschluesse, std::string_view tabellenname) {
  if (katalog == 0 || artikel == 0 || set == 0 || anschluesse < 0 || tabellenname.empty()) return 0;
  // An article that does not resolve to itself is a pseudo-article; it is returned without
  // checking that the set holds it.
  if (getEchterArtikelImKatalog(katalog, artikel) != artikel) return artikel;
  const auto passt = [&](const Zeile& zeile) {
    // Rows are compared by their real article, so both that article and its variants can match. A
    // row that states no connections counts as 0 and is found with anschluesse 0.
    return getEchterArtikelImKatalog(katalog, zeile.handle()) == artikel &&
           zeile.anschluesse().value_or(0) == anschluesse;
  };
  return findeZeile(findeArtikelTabelle(katalog, tabellenname, set), passt).handle();
}

// A kitchen adds to the floor or ceiling flag instead of replacing it: a terminal in a kitchen
// floor needs both flags to be suitable. If none is, the group's first row is taken regardless of
// the place.
ArtikelHandle waehleDurchlassSetZeile(int gruppe, MatNode inhalt, Einbauort ort) {
  ArtikelFlags geeignet = ort.boden ? ArtikelFlag::Fussbodendurchlass : ArtikelFlag::Deckendurchlass;
  if (ort.kueche) geeignet |= ArtikelFlag::Kuechendurchlass;
  return waehleInGruppe(gruppe, inhalt, {geeignet | ArtikelFlag::Defaultauswahl, geeignet});
}

ArtikelHandle waehleStandardSetZeile(int gruppe, MatNode inhalt) {
  return waehleInGruppe(gruppe, inhalt, {ArtikelFlag::Defaultauswahl});
}

ArtikelHandle getArtikelZelle(MatNode tabelle, ArtikelHandle zeile, int spalte) {
  return Zeile(tabelle, zeile).artikel(spalte);
}

ArtikelHandle getArtikelZelleNachKlasse(MatNode katalog, ArtikelHandle set, int spalte, Klasse klasse) {
  return getArtikelZelle(getSetTabelle(katalog, klasse), set, spalte);
}

double getSetArtikelWertNachKlasse(ArtikelHandle set, ArtikelHandle artikel, Klasse klasse) {
  const MatNode inhalt =
      MatFindChildIgnoreCase(getSetTabelle(projektKatalog(), klasse), getArtikelSchluessel(set));
  // The -1 keeps a missing set apart from a maximum quantity of 0.
  if (inhalt == 0 || artikel == 0) return -1.0;
  return Zeile(inhalt, artikel).zahl(SetArtikelSpalte::MaxMenge);
}

// A missing number counts as 1 here, whereas findeArtikelZeileImKatalog() takes it as 0.
int getVerteilersetIntSpalte7(ArtikelHandle artikel, ArtikelHandle set) {
  const Zeile zeile(getArtikelTabelleSetsVerteiler(projektKatalog(), set), artikel);
  return zeile.anschluesse().value_or(1);
}

// The smallest maximum wins: 5 modules with maxima of 4 and 3 give 3. A maximum of 0 is not read
// as unlimited here and brings the result down to 0.
double getVerteilerWert(MatNode inhalt, double module) {
  if (inhalt == 0) return 0.0;
  for (const Zeile zeile : Zeilen(inhalt)) {
    if (istArtikelInKlasse(zeile.handle(), Klasse::Verteiler))
      module = std::min(module, zeile.zahl(SetArtikelSpalte::MaxMenge));
  }
  return module;
}

std::optional<Anschlussart> getAnschlussdaten(const Zeile& oben, const Zeile& unten) {
  const MatNode katalog = projektKatalog();
  if (getTabelleSetsDurchlaesse(katalog) == 0 || getTabelleSetsVerteiler(katalog) == 0) return std::nullopt;

  const ArtikelHandle eingang = unten.artikel(SetSpalte::Eingang);
  const ArtikelHandle ausgang1 = oben.artikel(SetSpalte::Ausgang1);
  const ArtikelHandle ausgang2 = oben.artikel(SetSpalte::Ausgang2);
  // The second outlet has precedence: when both outlets name the same article, the answer is
  // Ausgang2.
  if (ausgang1 == ausgang2 || eingang == ausgang2) return Anschlussart::Ausgang2;
  if (eingang == ausgang1) return Anschlussart::Ausgang1;
  return std::nullopt;
}

bool hatTStueckSets() { return MatGetFirstRow(getTabelleSetsTStueck(projektKatalog())) != 0; }

ArtikelHandle findeTStueckSetZeile(ArtikelHandle anschluss) {
  if (anschluss == 0) return 0;
  const auto passt = [&](const Zeile& set) { return set.artikel(SetSpalte::Eingang) == anschluss; };
  return findeZeile(getTabelleSetsTStueck(projektKatalog()), passt).handle();
}

bool istTStueckFuerVolumenstromGeeignet(double volumenstrom, ArtikelHandle anschluss, double zuschlag) {
  if (volumenstrom < 0.0 || anschluss == 0) return false;
  for (const Zeile set : Zeilen(getTabelleSetsTStueck(projektKatalog()))) {
    if (set.artikel(SetSpalte::Eingang) != anschluss) continue;
    const double min = set.zahl(SetSpalte::MinVolumenstrom) * (1.0 + zuschlag);
    const double max = set.zahl(SetSpalte::MaxVolumenstrom) * (1.0 + zuschlag);
    // The raised lower limit is itself excluded and the upper one included. Limits of 100 and 200
    // with a zuschlag of 0.5 become 150 and 300, so 150 fails and 300 passes. A maximum of 0 stays
    // 0 when raised and still means no limit. A set that fails does not end the search, as a later
    // one for the same connection may take the flow.
    if (volumenstrom > min && (max == 0.0 || volumenstrom <= max)) return true;
  }
  return false;
}

// An unknown table or set counts as not outside, so false does not prove that the set exists.
bool istVolumenstromAusserhalb(ArtikelHandle set, std::string_view tabellenname, double volumenstrom) {
  const Zeile zeile(findeKatalogTabelle(projektKatalog(), tabellenname), set);
  if (tabellenname.empty() || !zeile) return false;
  const double max = zeile.zahl(SetSpalte::MaxVolumenstrom);
  return volumenstrom < zeile.zahl(SetSpalte::MinVolumenstrom) || (max != 0.0 && volumenstrom > max);
}

bool istSetUngueltig(MatNode tabelle, ArtikelHandle set) {
  return hatFlags(tabelle, set, SetFlag::Ungueltig);
}

// A missing table or set carries no flags, so istSetUngueltig() does not report it as invalid.
bool hatFlags(MatNode tabelle, ArtikelHandle set, SetFlags maske) {
  return tabelle != 0 && set != 0 && Zeile(tabelle, set).setFlags().hat(maske);
}

bool hatKanalsetErdwaerme() {
  const auto passt = [](const Zeile& set) { return set.setFlags().hat(SetFlag::Erdwaerme); };
  return findeZeile(getTabelleSetsLuftkanaele(projektKatalog()), passt).handle() != 0;
}

}  // namespace ravo
