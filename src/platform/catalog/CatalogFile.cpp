/*
 * Turns the JSON text of a catalog into articles and a tree of nodes, whose rows consist of lines
 * of cells. The format and version are checked before the content is read; parseNode() and
 * parseChildren() then call each other down the tree. A broken rule is reported through fail() on
 * the offending value, which ties the message to its place, and the code after a check takes the
 * rule as kept.
 */
#include "platform/catalog/CatalogFile.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <unordered_set>

#include "platform/common/Json.h"
#include "platform/common/Text.h"
#include "platform/common/Translation.h"

namespace ravo {
namespace {

constexpr std::string_view kFormat = "ravo-catalog";
constexpr int kVersion = 1;

std::optional<double> parseNumber(std::string_view text) {
  // "0xFFFFFFFF" is read as 4294967295 and returned as -1. "0x", "0x1G" and values of more than 32
  // bits give no number.
  if (!text.starts_with("0x")) return parseDouble(text);
  std::uint32_t value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data() + 2, end, value, 16);
  if (error != std::errc() || stop != end) return std::nullopt;
  // All 32 bits of a flag word must survive being read as an int.
  return static_cast<std::int32_t>(value);
}

int parseColumn(const Json& cell) {
  const int column = toInt(cell.key());
  // Comparing the number's own spelling with the key refuses "07" and "+7", so one column cannot
  // be named in two ways.
  if (column < 0 || std::to_string(column) != cell.key()) cell.fail(tr("Eine Spaltennummer wird erwartet."));
  return column;
}

CatalogLine parseLine(const Json& json) {
  // An array counts its columns and an object names them: [1, null, "x"] fills columns 0 and 2,
  // and {"2": "x"} fills column 2 alone. A null takes up its position but leaves no cell.
  const bool numbered = json.kind() == Json::Kind::Object;
  CatalogLine line;
  int position = 0;
  for (const Json& cell : numbered ? json.members() : json.items()) {
    const int column = numbered ? parseColumn(cell) : position++;
    if (cell.kind() != Json::Kind::Null) line.push_back(parseCatalogCell(cell, column));
  }
  // The members of an object may come in any order, but a line is kept sorted by column.
  std::ranges::sort(line, {}, &CatalogCell::column);
  return line;
}

bool isLine(const Json& json) {
  return json.kind() == Json::Kind::Array || json.kind() == Json::Kind::Object;
}

/// The members of an object whose names are article keys.
const std::vector<Json>& keyedMembers(const Json& object) {
  // Keys are compared in lower case, so "Ab1" after "AB1" is refused. The result refers to the
  // object's own members, so the object must outlive it.
  std::unordered_set<std::string> seen;
  for (const Json& member : object.members()) {
    const std::string& key = member.key();
    if (key.empty() || key == "0" || key.find_first_of("\\|;") != std::string::npos) {
      member.fail(tr("Ein Schlüssel darf weder leer noch \"0\" sein und kein \\, | oder ; enthalten."));
    }
    if (!seen.insert(toLower(key)).second) {
      member.fail(tr("Der Schlüssel kommt in anderer Schreibweise schon vor."));
    }
  }
  return object.members();
}

std::vector<CatalogNode> parseChildren(const Json& parent);

CatalogNode parseNode(const Json& json) {
  if (json.key().empty() || contains(json.key(), "\\")) {
    json.fail(tr("Der Name eines Knotens darf nicht leer sein und kein \\ enthalten."));
  }
  json.allowOnly({"rows", "nodes"});
  CatalogNode node{.name = json.key(), .children = parseChildren(json)};
  if (const Json* rows = json.find("rows")) {
    for (const Json& row : keyedMembers(*rows)) node.rows.push_back({row.key(), parseCatalogRow(row)});
  }
  return node;
}

std::vector<CatalogNode> parseChildren(const Json& parent) {
  std::vector<CatalogNode> children;
  if (const Json* nodes = parent.find("nodes")) {
    for (const Json& child : nodes->members()) children.push_back(parseNode(child));
  }
  return children;
}

CatalogArticle parseArticle(const Json& json) {
  json.allowOnly({"text", "picture"});
  CatalogArticle article{.key = json.key()};
  if (const Json* text = json.find("text")) article.text = text->text();
  if (const Json* picture = json.find("picture")) article.picture = picture->text();
  return article;
}

}  // namespace

CatalogCell parseCatalogCell(const Json& value, int column) {
  // A number also gets a text, and a text gets a number where it can be read as one: "0x10" keeps
  // its text and has the number 16.
  if (value.kind() == Json::Kind::Number)
    return {.column = column, .text = toText(value.number()), .number = value.number()};
  if (value.kind() != Json::Kind::Text) value.fail(tr("Eine Zelle muss eine Zahl, ein Text oder null sein."));
  return {.column = column, .text = value.text(), .number = parseNumber(value.text())};
}

std::vector<CatalogLine> parseCatalogRow(const Json& row) {
  // The first item decides: [1, 2] is one line, [[1, 2], [3]] is two. An object or an empty array
  // is a single line, the latter without cells.
  const bool severalLines =
      row.kind() == Json::Kind::Array && !row.items().empty() && isLine(row.items().front());
  if (!severalLines) return {parseLine(row)};
  std::vector<CatalogLine> lines;
  for (const Json& line : row.items()) lines.push_back(parseLine(line));
  return lines;
}

CatalogFile parseCatalogFile(std::string_view text) {
  const Json json = Json::parse(text);
  if (const Json& format = json.at("format"); format.text() != kFormat) {
    format.fail(tr("Die Datei ist kein Katalog."));
  }
  if (const Json& version = json.at("version"); version.integer() != kVersion) {
    version.fail(tr("Diese Version des Formats ist unbekannt."));
  }
  // Unknown members are refused after the version check, so a file of another version is rejected
  // for its version.
  json.allowOnly({"format", "version", "articles", "nodes"});

  CatalogFile file;
  if (const Json* articles = json.find("articles")) {
    for (const Json& article : keyedMembers(*articles)) file.articles.push_back(parseArticle(article));
  }
  file.nodes = parseChildren(json);
  return file;
}

}  // namespace ravo
