#include "ravo/catalog/Tabellen.h"

#include <array>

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

std::string_view seitenname(Seite seite) { return seite == Seite::Zuluft ? "Zuluft" : "Abluft"; }

std::string_view artname(Verlustart art) { return art == Verlustart::Mehrfach ? "mehrfach" : "einfach"; }

MatNode findeNachAnfang(MatNode knoten, std::string_view anfang) {
  for (const MatNode kind : MatGetChildren(knoten)) {
    if (MatGetNodeName(kind).starts_with(anfang)) return kind;
  }
  return 0;
}

/// The tables that are asked for in the innermost loops.
struct Verzeichnis {
  MatNode katalog = 0;
  MatNode pseudoartikel = 0;
  /// The last one, for Klasse::Keine, stays 0.
  std::array<MatNode, kKlassennamen.size() + 1> klassen{};
};

const Verzeichnis& verzeichnisVon(MatNode katalog) {
  static Merker<Verzeichnis> letztes;
  Verzeichnis& verzeichnis = letztes.get();
  if (verzeichnis.katalog != katalog) {
    verzeichnis.katalog = katalog;
    verzeichnis.pseudoartikel = findeKatalogTabelle(katalog, Tabelle::kPseudoartikel);
    for (std::size_t i = 0; i < kKlassennamen.size(); ++i) {
      verzeichnis.klassen[i] = MatFindChildIgnoreCase(getTabelleKlassifizierung(katalog), kKlassennamen[i]);
    }
  }
  return verzeichnis;
}

}  // namespace

std::string getArtikelSchluessel(ArtikelHandle artikel) {
  return artikel == kManuell ? std::string() : MatGetArtikelKey(artikel);
}

MatNode findeKatalogTabelle(MatNode katalog, std::string_view name) {
  for (const MatNode abschnitt : MatGetChildren(katalog)) {
    if (!MatGetNodeName(abschnitt).starts_with(Tabelle::kWoLuft)) continue;
    if (const MatNode tabelle = findeNachAnfang(abschnitt, name)) return tabelle;
  }
  return 0;
}

MatNode findeArtikelTabelle(MatNode katalog, std::string_view name, ArtikelHandle artikel) {
  return MatFindChildIgnoreCase(findeKatalogTabelle(katalog, name), getArtikelSchluessel(artikel));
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

MatNode getTabellePseudoartikel(MatNode katalog) { return verzeichnisVon(katalog).pseudoartikel; }

MatNode getTabelleKlassifizierung(MatNode katalog) { return findeNachAnfang(katalog, "Klassifizierung"); }

MatNode getKlassifizierungstabelle(MatNode katalog, Klasse klasse) {
  return verzeichnisVon(katalog).klassen[static_cast<std::size_t>(klasse)];
}

MatNode getTabelleDruckverluste(MatNode katalog) { return findeNachAnfang(katalog, "Druckverluste"); }

MatNode getTabelleDruckverlusteArt(MatNode katalog, Verlustart art) {
  return findeNachAnfang(getTabelleDruckverluste(katalog), artname(art));
}

MatNode getTabelleDruckverlusteSeite(MatNode katalog, Verlustart art, Seite seite) {
  return findeNachAnfang(getTabelleDruckverlusteArt(katalog, art), seitenname(seite));
}

MatNode getTabelleZeta(MatNode katalog) { return findeNachAnfang(katalog, "Zeta"); }

MatNode getTabelleZetaArt(MatNode katalog, Zetaart art) {
  return findeNachAnfang(getTabelleZeta(katalog), art == Zetaart::Abzweige ? "Abzweige" : "Formteile");
}

MatNode getTabelleSchalldaten(MatNode katalog) { return findeNachAnfang(katalog, "Schalldaten"); }

MatNode getTabelleSchalldatenArt(MatNode katalog, Verlustart art) {
  return findeNachAnfang(getTabelleSchalldaten(katalog), artname(art));
}

MatNode getTabelleSchalldatenSeite(MatNode katalog, Verlustart art, Seite seite) {
  return findeNachAnfang(getTabelleSchalldatenArt(katalog, art), seitenname(seite));
}

MatNode getTabelleMaxDruckverlust(MatNode katalog, Verlustart art, Seite seite) {
  return findeNachAnfang(getTabelleSchalldatenSeite(katalog, art, seite), "maxDruckverlust");
}

MatNode getTabelleBedienelemente(MatNode katalog, ArtikelHandle geraet) {
  const MatNode inhalt = MatFindChild(getTabelleSetsZentralgeraete(katalog), getArtikelSchluessel(geraet));
  return MatFindChild(inhalt, Tabelle::kBedienelemente);
}

MatNode getTabelleBedienelement(MatNode katalog, ArtikelHandle geraet, ArtikelHandle bedienelement) {
  return MatFindChild(getTabelleBedienelemente(katalog, geraet), getArtikelSchluessel(bedienelement));
}

MatNode getTabelleDruckverlustEmpfohlen(MatNode katalog, ArtikelHandle geraet) {
  return MatFindChild(getArtikelTabelleSetsZentralgeraete(katalog, geraet), "DruckverlustEmpfohlen");
}

MatNode getTabelleDruckverlustEmpfohlenSeite(MatNode katalog, ArtikelHandle geraet, Seite seite) {
  return MatFindChild(getTabelleDruckverlustEmpfohlen(katalog, geraet), seitenname(seite));
}

}  // namespace ravo
