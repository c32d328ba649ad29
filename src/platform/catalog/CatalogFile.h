#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What a catalog file holds (docs/catalog-format.md), checked but not yet part of the library.

namespace ravo {

class Json;

struct CatalogCell {
  int column = 0;
  /// The handle that `text` names in the cell's catalog, found when the cell is first read as an article; a
  /// key keeps its handle for as long as the cell exists. Beside `column`, it takes no room of its own.
  mutable std::uint32_t article = 0;
  std::string text;
  /// Also of a string that spells a number.
  std::optional<double> number;
};

/// The cells that are not empty, sorted by column.
using CatalogLine = std::vector<CatalogCell>;

struct CatalogRow {
  std::string key;
  std::vector<CatalogLine> lines;
};

struct CatalogNode {
  std::string name;
  std::vector<CatalogRow> rows;
  std::vector<CatalogNode> children;
};

struct CatalogArticle {
  std::string key;
  std::string text;
  std::string picture;
};

struct CatalogFile {
  std::vector<CatalogArticle> articles;
  std::vector<CatalogNode> nodes;
};

// Each throws InputError for what the format does not allow.
CatalogFile parseCatalogFile(std::string_view text);
std::vector<CatalogLine> parseCatalogRow(const Json& row);
CatalogCell parseCatalogCell(const Json& value, int column);

}  // namespace ravo
