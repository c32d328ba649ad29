/*
 * Wraps short JSON into a catalog file, loads it through the regular loader, and edits the current
 * catalog directly in CatalogStore. Lookups and additions split their paths with the same helper;
 * they differ in that a lookup throws at a missing node where an addition creates it. A catalog
 * must be current before the other functions are called, which ladeTestkatalog sees to. A failed
 * Status becomes an exception, so a test stops at the step that was refused.
 */
#include "support/Testkatalog.h"

#include <algorithm>
#include <stdexcept>

#include "platform/catalog/CatalogStore.h"
#include "platform/common/Files.h"
#include "platform/common/Format.h"
#include "platform/common/Text.h"
#include "platform/host/CProElement.h"
#include "ravo/catalog/KatalogWahl.h"
#include "ravo/catalog/Spalten.h"
#include "support/ProjectTest.h"

namespace ravo {
namespace {

void verlange(const Status& status) {
  if (!status) throw std::runtime_error(status.reason());
}

// "Sets/VT8" gives Lueftung, Sets, VT8, while "/StringTable" gives StringTable alone. Erasing the
// empty names removes what a leading slash or an empty path leaves behind: "" gives just Lueftung,
// and "/" gives no name, which stands for the catalog node itself.
std::vector<std::string> knotennamen(std::string_view pfad) {
  std::vector<std::string> namen =
      split(pfad.starts_with('/') ? std::string(pfad) : "Lueftung/" + std::string(pfad), '/');
  std::erase(namen, "");
  return namen;
}

// Each node becomes the parent for the next name. Repeated calls with one path rely on addNode
// handing back a child that is already there.
MatNode legeKnotenAn(std::string_view pfad) {
  MatNode knoten = MatGetCurrentCatalog();
  for (const std::string& name : knotennamen(pfad)) knoten = CatalogStore::instance().addNode(knoten, name);
  return knoten;
}

}  // namespace

MatNode ladeTestkatalog(std::string_view json, std::string_view name) {
  // Text that mentions "ravo-catalog" anywhere is taken as a whole file. Other text becomes the
  // value of "Lueftung", so the default "{}" gives a catalog with that one empty node.
  const std::string inhalt =
      contains(json, "ravo-catalog")
          ? std::string(json)
          : R"({"format": "ravo-catalog", "version": 1, "nodes": {"Lueftung": )" + std::string(json) + "}}";
  const std::string ordner = joinPath(scratchFolder(), name);
  const std::string datei = joinPath(ordner, "catalog.json");
  verlange(createFolders(ordner));
  verlange(writeFile(datei, inhalt));
  verlange(MatLoadCatalogFile(datei));

  // Has to come before katalogknoten, which searches the current catalog.
  MatSelectCatalog(MatGetCatalogRoot(datei));
  const MatNode katalog = katalogknoten("");
  if (auto* wahl = root().getElex<KatalogWahl>()) wahl->setKatalog(katalog);
  return katalog;
}

ArtikelHandle handleVon(std::string_view schluessel) {
  const ArtikelHandle handle = MatGetArtikelHandle(schluessel);
  if (handle == 0) throw std::runtime_error("No catalog has the key " + std::string(schluessel));
  return handle;
}

MatNode katalogknoten(std::string_view pfad) {
  MatNode knoten = MatGetCurrentCatalog();
  // The result is checked after the loop, so a miss midway relies on MatFindChild giving 0 for a
  // parent of 0.
  for (const std::string& name : knotennamen(pfad)) knoten = MatFindChild(knoten, name);
  if (knoten == 0) throw std::runtime_error("The current catalog has no node " + std::string(pfad));
  return knoten;
}

void setzeZeilen(std::string_view pfad, std::string_view zeilen) {
  const MatNode tabelle = legeKnotenAn(pfad);
  const Json json = Json::parse(zeilen);
  // The assignment replaces the whole content of a row that exists, where setzeZelle changes a
  // single cell.
  for (const Json& zeile : json.members())
    CatalogStore::instance().addRow(tabelle, zeile.key()) = parseCatalogRow(zeile);
}

void setzeZelle(std::string_view pfad, std::string_view schluessel, int spalte, const Json& wert, int linie) {
  std::vector<CatalogLine>& linien = CatalogStore::instance().addRow(legeKnotenAn(pfad), schluessel);
  if (linie >= std::ssize(linien)) linien.resize(linie + 1);
  CatalogLine& zellen = linien[linie];
  // The old cell goes first, so a column occurs once at most and a Null value leaves it removed.
  std::erase_if(zellen, [&](const CatalogCell& zelle) { return zelle.column == spalte; });
  if (wert.kind() != Json::Kind::Null) zellen.push_back(parseCatalogCell(wert, spalte));
  // The new cell was appended, so order by column is restored here: 1, 4 and a new 2 become 1, 2,
  // 4.
  std::ranges::sort(zellen, {}, &CatalogCell::column);
}

void setzeSetartikel(std::string_view pfad, std::string_view schluessel, const Setartikel& artikel) {
  const auto zelle = [&](int spalte, const Json& wert) { setzeZelle(pfad, schluessel, spalte, wert); };
  zelle(SetArtikelSpalte::Gruppe, artikel.gruppe);
  zelle(SetArtikelSpalte::Fuehrungsartikel,
        artikel.fuehrungsartikel.empty() ? Json() : Json(artikel.fuehrungsartikel));
  zelle(SetArtikelSpalte::MinMenge, artikel.minMenge);
  zelle(SetArtikelSpalte::MaxMenge, artikel.maxMenge);
  zelle(SetArtikelSpalte::Standardmenge, artikel.standardmenge);
  zelle(SetArtikelSpalte::MinVolumenstrom, artikel.minVolumenstrom);
  zelle(SetArtikelSpalte::MaxVolumenstrom, artikel.maxVolumenstrom);
  zelle(SetArtikelSpalte::Anschluesse, artikel.anschluesse);
  zelle(SetArtikelSpalte::Ordnung, artikel.ordnung);
  // The flags are stored as hexadecimal text: bits 1 and 4 together give "0x5".
  zelle(SetArtikelSpalte::Flags, formatText("0x%x", artikel.flags.bits()));
}

void entferneZeile(std::string_view pfad, std::string_view schluessel) {
  const MatNode tabelle = katalogknoten(pfad);
  const ArtikelHandle zeile = handleVon(schluessel);
  // handleVon also finds keys that stand in other tables, so the row must be looked for in this
  // one.
  if (!MatHasRow(tabelle, zeile)) throw std::runtime_error("The table has no row " + std::string(schluessel));
  CatalogStore::instance().removeRow(tabelle, zeile);
}

void entferneKnoten(std::string_view pfad) { CatalogStore::instance().removeNode(katalogknoten(pfad)); }

}  // namespace ravo
