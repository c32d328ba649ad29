/*
 * Supplies what the catalog checks share: the layout of their log lines and the list of articles
 * to go through. Rows and column header use one format, so the columns line up. alleSetArtikel
 * walks from the overviews to their sets and on to the rows, and returns each article with its
 * overview.
 */
#include "ravo/output/check/Befunde.h"

#include "platform/common/Format.h"
#include "ravo/catalog/Tabellen.h"

namespace ravo::pruefung {

std::string artikelzeile(const SetArtikel& artikel) {
  return formatText(kZweiSpalten, artikel.schluessel(), artikel.setName());
}

std::string zweiSpaltenKopf() { return formatText(kZweiSpalten, "Artikelnummer", "Artikelset"); }

void fuegeBlockAn(Eintraege& ziel, std::string ueberschrift, const Eintraege& zeilen) {
  if (zeilen.empty()) return;
  ziel.push_back(std::move(ueberschrift));
  ziel.insert(ziel.end(), zeilen.begin(), zeilen.end());
}

MatNode getWoLuft(MatNode katalog) { return MatFindChild(katalog, Tabelle::kWoLuft); }

// The name prefix alone decides, so a new overview table is picked up by the checks as soon as its
// name starts this way.
bool istSetuebersicht(MatNode tabelle) { return MatGetNodeName(tabelle).starts_with("Sets_"); }

// An article listed in several sets appears once for each, because the checks judge the entry in
// the set and not the article alone.
std::vector<SetArtikel> alleSetArtikel(MatNode katalog) {
  std::vector<SetArtikel> artikel;
  for (const MatNode uebersicht : MatGetChildren(getWoLuft(katalog))) {
    if (!istSetuebersicht(uebersicht)) continue;
    for (const MatNode set : MatGetChildren(uebersicht)) {
      for (const Zeile zeile : Zeilen(set)) artikel.push_back({uebersicht, zeile});
    }
  }
  return artikel;
}

}  // namespace ravo::pruefung
