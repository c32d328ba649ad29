#pragma once

#include <string>
#include <string_view>

#include "ravo/catalog/Seite.h"
#include "ravo/catalog/Typen.h"

// Finds the tables of a ventilation catalog. `katalog` is its node "Lueftung". Whatever is missing on the
// way gives node 0.

namespace ravo {

namespace Tabelle {
inline constexpr std::string_view kLueftung = "Lueftung";
/// What the names of the sections begin with that hold the tables below.
inline constexpr std::string_view kWoLuft = "WoLuft";
inline constexpr std::string_view kSetsLuftkanaele = "Sets_Luftkanaele";
inline constexpr std::string_view kSetsDurchlaesse = "Sets_Durchlaesse";
inline constexpr std::string_view kSetsVerteiler = "Sets_Verteiler";
inline constexpr std::string_view kSetsTStueck = "Sets_TStueck";
inline constexpr std::string_view kSetsZentralgeraete = "Sets_Zentralgeraete";
inline constexpr std::string_view kSetsBauteilAULFOL = "Sets_BauteilAULFOL";
inline constexpr std::string_view kKalkulation = "Kalkulation";
inline constexpr std::string_view kPresets = "Presets";
inline constexpr std::string_view kPseudoartikel = "RAVO_Pseudoartikel";
inline constexpr std::string_view kSetabhaengigkeiten = "Setabhaengigkeiten";
/// Below a device's content table.
inline constexpr std::string_view kBedienelemente = "Bedienelemente";
}  // namespace Tabelle

/// Whether an article has one loss curve, or one for each setting or partner article.
enum class Verlustart { Einfach, Mehrfach };
enum class Zetaart { Formteile, Abzweige };

/// The key of an article; empty for kManuell.
std::string getArtikelSchluessel(ArtikelHandle artikel);

/// The first table in a "WoLuft" section whose name begins with `name`.
MatNode findeKatalogTabelle(MatNode katalog, std::string_view name);
/// That table's child which is named after the article, ignoring case.
MatNode findeArtikelTabelle(MatNode katalog, std::string_view name, ArtikelHandle artikel);

// One row per set.
MatNode getTabelleSetsLuftkanaele(MatNode katalog);
MatNode getTabelleSetsDurchlaesse(MatNode katalog);
MatNode getTabelleSetsVerteiler(MatNode katalog);
MatNode getTabelleSetsTStueck(MatNode katalog);
MatNode getTabelleSetsZentralgeraete(MatNode katalog);
MatNode getTabelleSetsBauteilAULFOL(MatNode katalog);

// The content of one set: one row per article.
MatNode getArtikelTabelleSetsLuftkanaele(MatNode katalog, ArtikelHandle set);
MatNode getArtikelTabelleSetsDurchlaesse(MatNode katalog, ArtikelHandle set);
MatNode getArtikelTabelleSetsVerteiler(MatNode katalog, ArtikelHandle set);
MatNode getArtikelTabelleSetsTStueck(MatNode katalog, ArtikelHandle set);
MatNode getArtikelTabelleSetsZentralgeraete(MatNode katalog, ArtikelHandle geraet);
MatNode getArtikelTabelleSetsBauteilAULFOL(MatNode katalog, ArtikelHandle set);

MatNode getTabelleKalkulation(MatNode katalog);
MatNode getTabellePresets(MatNode katalog);
MatNode getTabellePseudoartikel(MatNode katalog);

MatNode getTabelleKlassifizierung(MatNode katalog);
MatNode getKlassifizierungstabelle(MatNode katalog, Klasse klasse);

MatNode getTabelleDruckverluste(MatNode katalog);
MatNode getTabelleDruckverlusteArt(MatNode katalog, Verlustart art);
MatNode getTabelleDruckverlusteSeite(MatNode katalog, Verlustart art, Seite seite);
MatNode getTabelleZeta(MatNode katalog);
MatNode getTabelleZetaArt(MatNode katalog, Zetaart art);
MatNode getTabelleSchalldaten(MatNode katalog);
MatNode getTabelleSchalldatenArt(MatNode katalog, Verlustart art);
MatNode getTabelleSchalldatenSeite(MatNode katalog, Verlustart art, Seite seite);
MatNode getTabelleMaxDruckverlust(MatNode katalog, Verlustart art, Seite seite);

// Below a device's set.
MatNode getTabelleBedienelemente(MatNode katalog, ArtikelHandle geraet);
MatNode getTabelleBedienelement(MatNode katalog, ArtikelHandle geraet, ArtikelHandle bedienelement);
MatNode getTabelleDruckverlustEmpfohlen(MatNode katalog, ArtikelHandle geraet);
MatNode getTabelleDruckverlustEmpfohlenSeite(MatNode katalog, ArtikelHandle geraet, Seite seite);

}  // namespace ravo
