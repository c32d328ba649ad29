/*
 * Collects the installed catalogs that hold ventilation data, together with their manufacturers'
 * names. The catalogs are loaded first, because the list is built from their files.
 */
#include "ravo/settings/Datensaetze.h"

#include <algorithm>

#include "ravo/catalog/Tabellen.h"
#include "ravo/catalog/Zeile.h"
#include "ravo/module/CRavoApp.h"

namespace ravo {
namespace {

/// The catalog that the ventilation editions come with.
constexpr std::string_view kKatalogDerVentilationEdition = "KT20";

}  // namespace

std::vector<Datensatz> listeDatensaetze() {
  ravoApp().ladeKataloge(false);
  std::vector<Datensatz> datensaetze;
  for (const std::string& datei : getKatalogDateien()) {
    const MatNode wurzel = MatGetCatalogRoot(datei);
    // A file without a root node, or without the ventilation node below it, drops out of the list.
    const MatNode katalog = wurzel != 0 ? MatOpenNode(wurzel, Tabelle::kLueftung) : 0;
    if (katalog != 0) datensaetze.push_back({MatGetNodeName(wurzel), getHerstellerName(wurzel), katalog});
  }
  if (istVentilationEdition()) {
    // Stable, so that within both groups the order of the files is kept.
    std::ranges::stable_partition(datensaetze, [](const Datensatz& datensatz) {
      return datensatz.katalogName == kKatalogDerVentilationEdition;
    });
  }
  return datensaetze;
}

std::string getHerstellerName(MatNode katalogWurzel) {
  const Zeile zeile = Zeile::benannt(MatOpenNode(katalogWurzel, "StringTable"), "HERSTELLERNAME");
  // Stands as the name unless the cell lookup writes another.
  std::string name = "Unbenannt";
  MatGetCellText(name, zeile.tabelle(), zeile.handle(), 0, StringTableSpalte::Text);
  return name;
}

}  // namespace ravo
