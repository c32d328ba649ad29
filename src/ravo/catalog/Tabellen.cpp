/*
 * Finds catalog tables by walking down from the catalog node and comparing names, and remembers
 * many of the answers for the next question. Getters for tables in the "WoLuft" sections go
 * through one name-keyed list; the classification, loss and zeta tables lie directly below the
 * catalog and have slots of their own. Searches are chained without checks in between, a missing
 * level being passed on as node 0. What is remembered is shared by all callers and kept apart by
 * catalog node.
 */
#include "ravo/catalog/Tabellen.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <unordered_map>
#include <vector>

#include "ravo/catalog/Merker.h"

namespace ravo {
namespace {

/// In the order of Klasse.
constexpr std::array<std::string_view, static_cast<std::size_t>(Klasse::Keine)> kKlassennamen = {
    "Kanal",
    "Bogen",
    "Verteiler",
    "Durchlass",
    "Zentralgeraet",
    "Bedienelement",
    "Drossel",
    "Materialuebergang",
    "TStueck",
    "Blinddeckel",
    "AussenFortluftBauteil",
    "AussenFortluft",
    "Schalldaempfer",
    "Kreuzungsstück"};

// Serves both as the beginning of a name and, for the recommended losses, as a complete child
// name, so it can't be shortened to a mere prefix.
std::string_view seitenname(Seite seite) { return seite == Seite::Zuluft ? "Zuluft" : "Abluft"; }

std::string_view artname(Verlustart art) { return art == Verlustart::Mehrfach ? "mehrfach" : "einfach"; }

// The first match in child order wins and case counts: "Sets_Verteiler" would also accept a child
// "Sets_Verteiler_2" if that came first.
MatNode findeNachAnfang(MatNode knoten, std::string_view anfang) {
  for (const MatNode kind : MatGetChildren(knoten)) {
    if (MatGetNodeName(kind).starts_with(anfang)) return kind;
  }
  return 0;
}

/// A table found by the beginning of its name, and the children of it that were asked for by article.
struct Namenstabelle {
  std::string name;
  // 0 also records that the search was made and found nothing.
  MatNode tabelle = 0;
  std::unordered_map<ArtikelHandle, MatNode> jeArtikel;
};

/// The tables of one catalog that are asked for in the innermost loops, each found on its first question.
/// Every search walks a node's children and compares their names, and the same few questions come from
/// every element in every recalculation.
struct Verzeichnis {
  // Without a value the question has not been asked yet; a value of 0 means that it was asked and
  // the table is missing.
  std::optional<MatNode> pseudoartikel;
  // Indexed by the number of the Klasse; `Keine` has no slot.
  std::array<std::optional<MatNode>, kKlassennamen.size()> klassen{};
  /// Few enough to be searched one by one.
  std::vector<Namenstabelle> tabellen;
  /// By Verlustart and Seite.
  std::array<std::array<std::optional<MatNode>, 2>, 2> druckverluste{};
  std::array<std::array<std::optional<MatNode>, 2>, 2> maxDruckverluste{};
  std::array<std::optional<MatNode>, 2> zeta{};
};

/// Kept until any catalog changes; nodes keep their numbers, so nothing else can make an entry stale.
Verzeichnis& verzeichnisVon(MatNode katalog) {
  // References into a std::map survive later insertions, so an entry stays usable while a nested
  // search asks for the same catalog again, as getTabellePseudoartikel does.
  static Merker<std::map<MatNode, Verzeichnis>> verzeichnisse;
  return verzeichnisse.get()[katalog];
}

// Tests whether the slot is filled, not whether the node is 0, so a search that failed is not
// repeated either.
MatNode gemerkt(std::optional<MatNode>& eintrag, auto finde) {
  if (!eintrag) eintrag = finde();
  return *eintrag;
}

std::size_t index(Verlustart art) { return art == Verlustart::Mehrfach ? 1 : 0; }
std::size_t index(Seite seite) { return seite == Seite::Zuluft ? 0 : 1; }
std::size_t index(Zetaart art) { return art == Zetaart::Abzweige ? 1 : 0; }

// A section without the table does not end the search: if the first "WoLuft" section lacks
// "Presets", the next one is tried.
MatNode sucheKatalogTabelle(MatNode katalog, std::string_view name) {
  for (const MatNode abschnitt : MatGetChildren(katalog)) {
    if (!MatGetNodeName(abschnitt).starts_with(Tabelle::kWoLuft)) continue;
    if (const MatNode tabelle = findeNachAnfang(abschnitt, name)) return tabelle;
  }
  return 0;
}

// The reference points into a vector and holds only until another name is added for this catalog,
// so use it at once and don't keep it. Names are compared in full here; only the search in the
// catalog goes by the beginning.
Namenstabelle& namenstabelle(MatNode katalog, std::string_view name) {
  std::vector<Namenstabelle>& tabellen = verzeichnisVon(katalog).tabellen;
  const auto gefunden = std::ranges::find(tabellen, name, &Namenstabelle::name);
  if (gefunden != tabellen.end()) return *gefunden;
  return tabellen.emplace_back(std::string(name), sucheKatalogTabelle(katalog, name));
}

}  // namespace

// kManuell is no article of the catalog, so its handle must not reach MatGetArtikelKey.
std::string getArtikelSchluessel(ArtikelHandle artikel) {
  return artikel == kManuell ? std::string() : MatGetArtikelKey(artikel);
}

MatNode findeKatalogTabelle(MatNode katalog, std::string_view name) {
  return namenstabelle(katalog, name).tabelle;
}

MatNode findeArtikelTabelle(MatNode katalog, std::string_view name, ArtikelHandle artikel) {
  Namenstabelle& tabelle = namenstabelle(katalog, name);
  // One access both looks up and reserves the entry, with node 0 at first. The key text is fetched
  // only when the entry is new; later calls for the same article compare no names.
  const auto [eintrag, neu] = tabelle.jeArtikel.try_emplace(artikel);
  if (neu) eintrag->second = MatFindChildIgnoreCase(tabelle.tabelle, getArtikelSchluessel(artikel));
  return eintrag->second;
}

MatNode getTabelleSetsLuftkanaele(MatNode katalog) {
  return findeKatalogTabelle(katalog, Tabelle::kSetsLuftkanaele);
}

MatNode getTabelleSetsDurchlaesse(MatNode katalog) {
  return findeKatalogTabelle(katalog, Tabelle::kSetsDurchlaesse);
}

MatNode getTabelleSetsVerteiler(MatNode katalog) {
  return findeKatalogTabelle(katalog, Tabelle::kSetsVerteiler);
}

MatNode getTabelleSetsTStueck(MatNode katalog) { return findeKatalogTabelle(katalog, Tabelle::kSetsTStueck); }

MatNode getTabelleSetsZentralgeraete(MatNode katalog) {
  return findeKatalogTabelle(katalog, Tabelle::kSetsZentralgeraete);
}

MatNode getTabelleSetsBauteilAULFOL(MatNode katalog) {
  return findeKatalogTabelle(katalog, Tabelle::kSetsBauteilAULFOL);
}

MatNode getArtikelTabelleSetsLuftkanaele(MatNode katalog, ArtikelHandle set) {
  return findeArtikelTabelle(katalog, Tabelle::kSetsLuftkanaele, set);
}

MatNode getArtikelTabelleSetsDurchlaesse(MatNode katalog, ArtikelHandle set) {
  return findeArtikelTabelle(katalog, Tabelle::kSetsDurchlaesse, set);
}

MatNode getArtikelTabelleSetsVerteiler(MatNode katalog, ArtikelHandle set) {
  return findeArtikelTabelle(katalog, Tabelle::kSetsVerteiler, set);
}

MatNode getArtikelTabelleSetsTStueck(MatNode katalog, ArtikelHandle set) {
  return findeArtikelTabelle(katalog, Tabelle::kSetsTStueck, set);
}

MatNode getArtikelTabelleSetsZentralgeraete(MatNode katalog, ArtikelHandle geraet) {
  return findeArtikelTabelle(katalog, Tabelle::kSetsZentralgeraete, geraet);
}

MatNode getArtikelTabelleSetsBauteilAULFOL(MatNode katalog, ArtikelHandle set) {
  return findeArtikelTabelle(katalog, Tabelle::kSetsBauteilAULFOL, set);
}

MatNode getTabelleKalkulation(MatNode katalog) { return findeKatalogTabelle(katalog, Tabelle::kKalkulation); }

MatNode getTabellePresets(MatNode katalog) { return findeKatalogTabelle(katalog, Tabelle::kPresets); }

// Has a slot of its own, which spares even the search through the list of names.
MatNode getTabellePseudoartikel(MatNode katalog) {
  return gemerkt(verzeichnisVon(katalog).pseudoartikel,
                 [&] { return findeKatalogTabelle(katalog, Tabelle::kPseudoartikel); });
}

MatNode getTabelleKlassifizierung(MatNode katalog) { return findeNachAnfang(katalog, "Klassifizierung"); }

MatNode getKlassifizierungstabelle(MatNode katalog, Klasse klasse) {
  const auto i = static_cast<std::size_t>(klasse);
  // `Keine` is 14, the number of names, and ends here before it could index past either array.
  if (i >= kKlassennamen.size()) return 0;
  return gemerkt(verzeichnisVon(katalog).klassen[i], [&] {
    return MatFindChildIgnoreCase(getTabelleKlassifizierung(katalog), kKlassennamen[i]);
  });
}

MatNode getTabelleDruckverluste(MatNode katalog) { return findeNachAnfang(katalog, "Druckverluste"); }

MatNode getTabelleDruckverlusteArt(MatNode katalog, Verlustart art) {
  return findeNachAnfang(getTabelleDruckverluste(katalog), artname(art));
}

// Mehrfach and Abluft use slot [1][1]; when it is empty, the path is "Druckverluste", "mehrfach",
// "Abluft", each matched by its beginning. The levels above are not remembered themselves.
MatNode getTabelleDruckverlusteSeite(MatNode katalog, Verlustart art, Seite seite) {
  return gemerkt(verzeichnisVon(katalog).druckverluste[index(art)][index(seite)], [&] {
    return findeNachAnfang(getTabelleDruckverlusteArt(katalog, art), seitenname(seite));
  });
}

MatNode getTabelleZeta(MatNode katalog) { return findeNachAnfang(katalog, "Zeta"); }

MatNode getTabelleZetaArt(MatNode katalog, Zetaart art) {
  return gemerkt(verzeichnisVon(katalog).zeta[index(art)], [&] {
    return findeNachAnfang(getTabelleZeta(katalog), art == Zetaart::Abzweige ? "Abzweige" : "Formteile");
  });
}

MatNode getTabelleSchalldaten(MatNode katalog) { return findeNachAnfang(katalog, "Schalldaten"); }

MatNode getTabelleSchalldatenArt(MatNode katalog, Verlustart art) {
  return findeNachAnfang(getTabelleSchalldaten(katalog), artname(art));
}

MatNode getTabelleSchalldatenSeite(MatNode katalog, Verlustart art, Seite seite) {
  return findeNachAnfang(getTabelleSchalldatenArt(katalog, art), seitenname(seite));
}

// Lies below the sound data, not below "Druckverluste", although it is indexed in the same way.
MatNode getTabelleMaxDruckverlust(MatNode katalog, Verlustart art, Seite seite) {
  return gemerkt(verzeichnisVon(katalog).maxDruckverluste[index(art)][index(seite)], [&] {
    return findeNachAnfang(getTabelleSchalldatenSeite(katalog, art, seite), "maxDruckverlust");
  });
}

// Only the table of devices is remembered; the two steps below it are searched again on every
// call.
MatNode getTabelleBedienelemente(MatNode katalog, ArtikelHandle geraet) {
  const MatNode inhalt = MatFindChild(getTabelleSetsZentralgeraete(katalog), getArtikelSchluessel(geraet));
  return MatFindChild(inhalt, Tabelle::kBedienelemente);
}

MatNode getTabelleBedienelement(MatNode katalog, ArtikelHandle geraet, ArtikelHandle bedienelement) {
  return MatFindChild(getTabelleBedienelemente(katalog, geraet), getArtikelSchluessel(bedienelement));
}

// Starts from the device's remembered content table, which is found ignoring case; the child
// itself is looked up on every call.
MatNode getTabelleDruckverlustEmpfohlen(MatNode katalog, ArtikelHandle geraet) {
  return MatFindChild(getArtikelTabelleSetsZentralgeraete(katalog, geraet), "DruckverlustEmpfohlen");
}

MatNode getTabelleDruckverlustEmpfohlenSeite(MatNode katalog, ArtikelHandle geraet, Seite seite) {
  return MatFindChild(getTabelleDruckverlustEmpfohlen(katalog, geraet), seitenname(seite));
}

}  // namespace ravo
