/*
 * Gathers the rows that modules write into one shared collector, then sums them for ordering or
 * turns them into CSV. Heading and location are set beforehand and copied into each row as it is
 * added, so the order of calls decides where a row belongs. rkBuildPartsList() drives one such
 * round, while summarise() and partsListCsv() work only on the rows that they are given.
 */
#include "platform/host/PartsList.h"

#include <map>
#include <tuple>
#include <utility>

#include "platform/common/Format.h"
#include "platform/common/Text.h"
#include "platform/common/Translation.h"
#include "platform/host/Registry.h"

namespace ravo {
namespace {

struct Collector {
  PartsList rows;
  std::string title;
  std::string heading;
  ElementId location = 0;
} collector;

}  // namespace

void CStListeManager::BeginLosGewTitel(std::string_view title, std::string_view heading) {
  collector.title = title;
  collector.heading = heading;
}

void CStListeManager::AddByHdl(double quantity, std::string_view unit, ArtikelHandle article,
                               bool alternative) {
  collector.rows.push_back({.title = collector.title,
                            .heading = collector.heading,
                            .location = collector.location,
                            .article = article,
                            .quantity = quantity,
                            .unit = std::string(unit),
                            .alternative = alternative});
}

PartsList CStListeManager::takeRows() {
  // Resets the heading but not the location, which belongs to the scope that set it.
  BeginLosGewTitel({}, {});
  return std::exchange(collector.rows, {});
}

CStListeLocationScope::CStListeLocationScope(ElementId location)
    : outer_(std::exchange(collector.location, location)) {}

CStListeLocationScope::~CStListeLocationScope() { collector.location = outer_; }

PartsList rkBuildPartsList() {
  // Drops rows and a heading left from outside this build, which would otherwise end up in the new
  // list.
  CStListeManager::takeRows();
  for (const CRkModuleItem& item : rkGetModules()) item.module->uebergebeStueckliste(/*skip=*/false);
  return CStListeManager::takeRows();
}

PartsList summarise(const PartsList& rows) {
  // Headings, and the articles under each, keep the order in which they first appeared.
  std::vector<PartsList> sections;
  // The keys of both maps view strings inside rows, so rows must stay unchanged while the maps
  // live.
  std::map<std::pair<std::string_view, std::string_view>, std::size_t> sectionOf;
  std::map<std::tuple<std::size_t, ArtikelHandle, std::string_view, bool>, std::size_t> positionOf;
  for (const PartsListRow& row : rows) {
    if (row.quantity == 0.0) continue;
    const std::size_t section =
        sectionOf.try_emplace({row.title, row.heading}, sections.size()).first->second;
    // A new heading was given the current size as its index, a known one a smaller number. With
    // two sections, index 2 means that the third has to be appended first.
    if (section == sections.size()) sections.emplace_back();
    PartsList& sums = sections[section];
    const auto [position, isNew] =
        positionOf.try_emplace({section, row.article, row.unit, row.alternative}, sums.size());
    if (isNew) {
      sums.push_back(row);
      // The row now stands for several places, so the location of its first occurrence must not
      // stay.
      sums.back().location = 0;
    } else {
      sums[position->second].quantity += row.quantity;
    }
  }
  PartsList list;
  for (const PartsList& sums : sections) list.insert(list.end(), sums.begin(), sums.end());
  return list;
}

std::string partsListCsv(const PartsList& rows) {
  std::string csv = tr("Titel;Gruppe;Artikel;Bezeichnung;Menge;Einheit;Alternative") + '\n';
  for (const PartsListRow& row : rows) {
    // The decimal point becomes a comma: 12.5 is written as 12,50.
    const std::string fields[] = {csvText(row.title),
                                  csvText(row.heading),
                                  csvText(MatGetArtikelKey(row.article)),
                                  csvText(MatGetArtikelText(row.article)),
                                  replaceAll(formatText("%.2f", row.quantity), ".", ","),
                                  csvText(row.unit.empty() ? "m" : row.unit),
                                  row.alternative ? tr("ja") : std::string()};
    csv += join(fields, ";") + '\n';
  }
  return csv;
}

}  // namespace ravo
