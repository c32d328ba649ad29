// The checks that look at whole tables.

#include <set>

#include "platform/common/Format.h"
#include "ravo/catalog/Klassen.h"
#include "ravo/catalog/Tabellen.h"
#include "ravo/output/check/Befunde.h"

namespace ravo::pruefung {
namespace {

/// A kind of set, which must hold an article of its class; and what the log calls them.
struct Setart {
  // Key by which findeKatalogTabelle finds the overview of these sets.
  std::string_view tabelle;
  Klasse klasse;
  std::string_view sets;
  std::string_view inhalt;
  // Completes "... ohne ...:", and so can differ in number from bauteile: "Luftkanalsets ohne
  // Luftkanal:" but "nichtklassifizierte Luftkanäle:".
  std::string_view ohneBauteil;
  std::string_view bauteile;
};

// Both pruefeSetsMitBauteil and pruefeKlassifizierung loop over this list, so a new kind of set is
// covered by both once it stands here.
constexpr Setart kSetarten[] = {
    {Tabelle::kSetsDurchlaesse, Klasse::Durchlass, "Durchlasssets", "Durchlässe", "Durchlässe", "Durchlässe"},
    {Tabelle::kSetsVerteiler, Klasse::Verteiler, "Verteilersets", "Verteiler", "Verteiler", "Verteiler"},
    {Tabelle::kSetsLuftkanaele, Klasse::Kanal, "Luftkanalsets", "Kanäle", "Luftkanal", "Luftkanäle"},
};

// An overview has a row for each of its tables, tied to it by name. With rows A and B and tables B
// and C, this gives A, and tabellenOhneZeile gives C.
Eintraege zeilenOhneTabelle(MatNode uebersicht) {
  Eintraege schluessel;
  for (const Zeile zeile : Zeilen(uebersicht)) {
    if (!MatFindChild(uebersicht, zeile.schluessel())) schluessel.push_back(zeile.schluessel());
  }
  return schluessel;
}

Eintraege tabellenOhneZeile(MatNode uebersicht) {
  Eintraege namen;
  for (const MatNode tabelle : MatGetChildren(uebersicht)) {
    const std::string& name = MatGetNodeName(tabelle);
    const Zeile zeile = Zeile::benannt(uebersicht, name);
    // A row that is found but whose key is not exactly the table's name counts as missing too.
    if (!zeile || zeile.schluessel() != name) namen.push_back(name);
  }
  return namen;
}

// First collects the handles of the articles whose quantity is calculated in at least one set,
// then lists the calculation rows whose article is not among them. The flag belongs to the row
// within a set, so one set that has it is enough to justify the calculation.
Eintraege sammleUeberfluessigeKalkulationstabellen(MatNode katalog, MatNode kalkulation) {
  std::set<ArtikelHandle> berechnete;
  for (const SetArtikel& artikel : alleSetArtikel(katalog)) {
    if (artikel.zeile.artikelFlags().hat(ArtikelFlag::AnzahlBerechnen))
      berechnete.insert(artikel.zeile.handle());
  }
  Eintraege schluessel;
  for (const Zeile zeile : Zeilen(kalkulation)) {
    if (!berechnete.contains(zeile.handle())) schluessel.push_back(zeile.schluessel());
  }
  return schluessel;
}

// A set is reported when none of its rows holds an article of the class; one match is enough, and
// a set without rows is reported as well.
Eintraege sammleSetsOhneBauteil(MatNode katalog, const Setart& art) {
  const auto istBauteil = [&](const Zeile& zeile) {
    return istArtikelInKlasseKatalog(katalog, zeile.handle(), art.klasse);
  };
  Eintraege namen;
  for (const MatNode set : MatGetChildren(findeKatalogTabelle(katalog, art.tabelle))) {
    if (!findeZeile(set, istBauteil)) namen.push_back(MatGetNodeName(set));
  }
  return namen;
}

/// The group that holds the set's articles of the class; failing that, the group of its last row.
int bezugsgruppe(MatNode katalog, MatNode set, Klasse klasse) {
  // Overwritten by every row until one with an article of the class and a group other than 0 stops
  // the loop. With groups 1, 2 and 3 and the article of the class in group 2 the result is 2;
  // without such an article it is 3. A set without rows gives 0.
  int gruppe = 0;
  for (const Zeile zeile : Zeilen(set)) {
    gruppe = zeile.ganzzahl(SetArtikelSpalte::Gruppe);
    if (gruppe != 0 && istArtikelInKlasseKatalog(katalog, zeile.handle(), klasse)) break;
  }
  return gruppe;
}

// Assumes that the articles of one group are alternatives of the same kind: if group 2 holds two
// articles and only one is classified, the other is reported. If no article of the set is
// classified, all those in the group of its last row are.
Eintraege sammleNichtklassifizierte(MatNode katalog, const Setart& art) {
  Eintraege zeilen;
  const MatNode uebersicht = findeKatalogTabelle(katalog, art.tabelle);
  for (const MatNode set : MatGetChildren(uebersicht)) {
    const int gruppe = bezugsgruppe(katalog, set, art.klasse);
    // A 0 stands for no group, so there is nothing to compare the articles with.
    if (gruppe == 0) continue;
    for (const Zeile zeile : Zeilen(set)) {
      if (zeile.ganzzahl(SetArtikelSpalte::Gruppe) == gruppe &&
          !istArtikelInKlasseKatalog(katalog, zeile.handle(), art.klasse)) {
        zeilen.push_back(artikelzeile({uebersicht, zeile}));
      }
    }
  }
  return zeilen;
}

}  // namespace

void pruefeRavoPseudoartikel(MatNode katalog, Befunde& befunde) {
  const MatNode pseudoartikel = MatFindChild(getWoLuft(katalog), Tabelle::kPseudoartikel);
  if (!pseudoartikel) return;
  for (const SetArtikel& artikel : alleSetArtikel(katalog)) {
    // Only keys with exactly this prefix are looked at. Such an article is unresolved if the
    // pseudo article table gives no real article for its handle.
    if (artikel.schluessel().starts_with("RAVO_") &&
        !Zeile(pseudoartikel, artikel.zeile.handle()).artikel(PseudoartikelSpalte::EchterArtikel)) {
      // One entry is added for each set that holds the article; formatiereArtikelliste later
      // brings them together under a single line.
      befunde[Pruefpunkt::RavoPseudoartikel].artikel.push_back(artikel);
    }
  }
}

// Compares overview and tables in both directions before it asks whether a calculation is needed
// at all.
void pruefeKalkulationsuebersicht(MatNode katalog, Befunde& befunde) {
  const MatNode kalkulation = MatFindChild(getWoLuft(katalog), Tabelle::kKalkulation);
  const Eintraege ohneZeile = tabellenOhneZeile(kalkulation);
  const Eintraege ohneTabelle = zeilenOhneTabelle(kalkulation);
  befunde[Pruefpunkt::KalkulationOhneUebersicht].eintraege = ohneZeile;
  befunde[Pruefpunkt::UebersichtOhneKalkulation].eintraege = ohneTabelle;
  // The superfluous tables are read from the rows of the overview. These stand for the tables only
  // if each row has its table and each table its row, so any mismatch has to be settled first.
  if (ohneZeile.empty() && ohneTabelle.empty()) {
    befunde[Pruefpunkt::UeberfluessigeKalkulation].eintraege =
        sammleUeberfluessigeKalkulationstabellen(katalog, kalkulation);
  }
}

void pruefeSetuebersichten(MatNode katalog, Befunde& befunde) {
  for (const MatNode uebersicht : MatGetChildren(getWoLuft(katalog))) {
    const std::string& name = MatGetNodeName(uebersicht);
    // Set overviews and presets share the rule that each row has a table and each table a row. The
    // calculations follow it too, but have sections of their own and are left out here.
    if (!istSetuebersicht(uebersicht) && !name.starts_with(Tabelle::kPresets)) continue;
    // For set overviews the listed keys are article numbers, so the heading gets an extra line
    // saying so; for presets the table's name is enough.
    const std::string ort = istSetuebersicht(uebersicht) ? name + "\r\nArtikelnummer:" : name;
    fuegeBlockAn(befunde[Pruefpunkt::FehlendeSets].eintraege,
                 formatText("\r\n%-10sFolgende Tabellen fehlen in %s", kFehler, ort),
                 zeilenOhneTabelle(uebersicht));
    fuegeBlockAn(befunde[Pruefpunkt::SetsOhneUebersicht].eintraege,
                 formatText("\r\n%-10sFolgende Tabellen fehlen in der Übersicht zu %s", kFehler, ort),
                 tabellenOhneZeile(uebersicht));
  }
}

// Goes through the kinds twice, so that the messages about tables that were not found stand
// together before the lists of sets without their part.
void pruefeSetsMitBauteil(MatNode katalog, Befunde& befunde) {
  Eintraege& eintraege = befunde[Pruefpunkt::SetsOhneBauteil].eintraege;
  for (const Setart& art : kSetarten) {
    if (findeKatalogTabelle(katalog, art.tabelle)) continue;
    eintraege.push_back(
        formatText("%-10sEs konnte nicht überprüft werden, ob in allen %s %s vorhanden sind, "
                   "da die Tabelle mit den Sets nicht gefunden wurde!",
                   kFehler, art.sets, art.inhalt));
  }
  for (const Setart& art : kSetarten) {
    fuegeBlockAn(eintraege, formatText("%-10s%s ohne %s:", kFehler, art.sets, art.ohneBauteil),
                 sammleSetsOhneBauteil(katalog, art));
  }
}

// The section is of kind Bloecke, for which schreibeAbschnitt prints no column heading; each block
// therefore brings the two-column heading that the lines of artikelzeile need.
void pruefeKlassifizierung(MatNode katalog, Befunde& befunde) {
  for (const Setart& art : kSetarten) {
    fuegeBlockAn(
        befunde[Pruefpunkt::Klassifizierung].eintraege,
        formatText(
            "\r\n%-10sBei folgenden Artikeln handelt es sich vermutlich um nichtklassifizierte %s:\r\n%s",
            kFehler, art.bauteile, zweiSpaltenKopf()),
        sammleNichtklassifizierte(katalog, art));
  }
}

}  // namespace ravo::pruefung
