/*
 * Answers the Mat functions from the single CatalogStore, turning node numbers and handles into
 * names, cells and paths. Cell reads pass through findRow() and findCell(), key lookups through
 * findHandle(), and node paths through openBelow(). A node, row, line or column that does not
 * exist ends as 0, false or an empty result. Loading parses a file completely before the store is
 * touched. Spans and references that are returned point into the store, so a later change to it
 * can end their validity.
 */
#include "platform/catalog/Mat.h"

#include <algorithm>

#include "platform/catalog/CatalogStore.h"
#include "platform/common/Files.h"
#include "platform/common/Format.h"
#include "platform/common/Json.h"
#include "platform/common/Text.h"
#include "platform/common/Translation.h"

namespace ravo {
namespace {

constexpr char kSeparator = '\\';
constexpr std::string_view kPictureFolder = "BMP";

using Catalog = CatalogStore::Catalog;

// Every cell read asks for the store; held here, it costs none of them a call into another file.
CatalogStore& store() {
  static CatalogStore& instance = CatalogStore::instance();
  return instance;
}

// The pointer leads into the store. An unknown table is the empty node, so it has no rows and
// gives null.
const std::vector<CatalogLine>* findRow(MatNode table, ArtikelHandle row) {
  const auto& rows = store().node(table).lines;
  const auto found = rows.find(row);
  return found == rows.end() ? nullptr : &found->second;
}

const CatalogCell* findCell(MatNode table, ArtikelHandle row, int line, int column) {
  const std::vector<CatalogLine>* lines = findRow(table, row);
  if (!lines || line < 0 || line >= std::ssize(*lines)) return nullptr;
  const CatalogLine& cells = (*lines)[line];
  // The binary search relies on the cells being sorted by column. It finds the first column not
  // below the one asked for: with columns 1 and 4, asking for 3 finds 4, hence the comparison
  // afterwards.
  const auto found = std::ranges::lower_bound(cells, column, {}, &CatalogCell::column);
  return found != cells.end() && found->column == column ? &*found : nullptr;
}

ArtikelHandle findHandle(const Catalog* catalog, const std::string& lowerKey) {
  if (!catalog) return 0;
  const auto found = catalog->handles.find(lowerKey);
  // A key that was merely named in a cell has a handle as well, but does not count as found until
  // it is declared.
  return found != catalog->handles.end() && store().article(found->second).known ? found->second : 0;
}

MatNode openBelow(MatNode node, std::span<const std::string> names) {
  // After a name that is not found, the node is 0, which has no children, so the remaining names
  // leave it at 0.
  for (const std::string& name : names) node = MatFindChild(node, name);
  return node;
}

std::string folderIn(const Catalog* catalog, std::string_view name) {
  // The trailing slash lets a file name be appended directly. Without a catalog the result is
  // empty rather than a path relative to nowhere.
  return catalog ? joinPath(folderOf(catalog->path), name) + '/' : std::string();
}

}  // namespace

Status MatLoadCatalogFile(std::string_view path) {
  const std::string name = fileNameOf(folderOf(path));
  // Stored node paths and articles separate the catalog's name by a backslash: one in the name is ambiguous.
  if (name.find(kSeparator) != std::string::npos) {
    return Status::failure(formatText(
        tr("%s: Der Name des Katalogs enthält einen Backslash, der in gespeicherten Artikeln Katalog und "
           "Schlüssel trennt; bitte den Katalogordner umbenennen"),
        path));
  }
  std::string content;
  if (Status read = readFile(path, content); !read) return read;

  const std::size_t hash = std::hash<std::string>()(content);
  const Catalog* loaded = store().findCatalog(name);
  // The same content from the same path leaves the revision alone, so memoised values stay usable.
  // The same name from another path does replace the catalog.
  if (loaded && loaded->path == path && loaded->contentHash == hash) return {};

  try {
    // The argument is parsed before install() begins, so an InputError leaves the catalog loaded
    // earlier as it was.
    store().install(name, path, hash, parseCatalogFile(content));
  } catch (const InputError& error) {
    return Status::failure(std::string(path) + ": " + error.what());
  }
  return {};
}

MatNode MatGetCatalogRoot(std::string_view path) {
  const auto& catalogs = store().catalogs();
  // Paths are compared as text, so the file must be spelt just as it was when loaded.
  const auto found = std::ranges::find(catalogs, path, &Catalog::path);
  return found == catalogs.end() ? 0 : found->root;
}

void MatSelectCatalog(MatNode node) { store().select(node); }

MatNode MatGetCurrentCatalog() { return store().current(); }

void MatUnloadCatalogs() { store().clear(); }

std::uint64_t MatGetRevision() { return store().revision(); }

MatNode MatOpenNode(MatNode parent, std::string_view path) {
  const std::vector<std::string> names = split(path, kSeparator);
  if (parent != 0) return openBelow(parent, names);
  // For "A\B", catalog A is tried first with its child B. If there is no such catalog or child,
  // the path is taken as node A with child B in the current catalog.
  if (const Catalog* catalog = store().findCatalog(names.front())) {
    if (const MatNode node = openBelow(catalog->root, std::span(names).subspan(1))) return node;
  }
  return openBelow(store().current(), names);
}

MatNode MatFindChild(MatNode parent, std::string_view name) {
  const auto& children = store().node(parent).childByName;
  const auto found = children.find(name);
  // childByName also remembers children that were removed, so the link decides whether the child
  // is there now.
  return found != children.end() && store().node(found->second).linked ? found->second : 0;
}

MatNode MatFindChildIgnoreCase(MatNode parent, std::string_view name) {
  const auto& children = store().node(parent).firstChildByLowerName;
  // This map holds linked children only, so no further check is needed.
  const auto found = children.find(toLower(name));
  return found == children.end() ? 0 : found->second;
}

const std::string& MatGetNodeName(MatNode node) { return store().node(node).name; }

std::string MatGetNodePath(MatNode node) {
  const CatalogStore::Node& found = store().node(node);
  // Climbs to the root, whose parent is 0, and joins the names on the way back: root "K", child
  // "A" and its child "B" give "K\A\B".
  return found.parent == 0 ? found.name : MatGetNodePath(found.parent) + kSeparator + found.name;
}

std::span<const MatNode> MatGetChildren(MatNode node) { return store().node(node).children; }

std::span<const ArtikelHandle> MatGetRows(MatNode table) { return store().node(table).rows; }

ArtikelHandle MatGetFirstRow(MatNode table) {
  const auto rows = MatGetRows(table);
  return rows.empty() ? 0 : rows.front();
}

bool MatHasRow(MatNode table, ArtikelHandle row) { return findRow(table, row) != nullptr; }

int MatGetLineCount(MatNode table, ArtikelHandle row) {
  const std::vector<CatalogLine>* lines = findRow(table, row);
  return lines ? static_cast<int>(lines->size()) : 0;
}

bool MatGetCellText(std::string& out, MatNode table, ArtikelHandle row, int line, int column) {
  const CatalogCell* cell = findCell(table, row, line, column);
  if (!cell) return false;
  out = cell->text;
  return true;
}

bool MatGetCellInt(int& out, MatNode table, ArtikelHandle row, int line, int column) {
  double number = 0.0;
  // Reading through the double makes a cell without a number fail here too, with `out` untouched.
  if (!MatGetCellDouble(number, table, row, line, column)) return false;
  out = truncateToInt(number);
  return true;
}

bool MatGetCellDouble(double& out, MatNode table, ArtikelHandle row, int line, int column) {
  const CatalogCell* cell = findCell(table, row, line, column);
  // A cell can exist and hold only text; that fails in the same way as a missing cell.
  if (!cell || !cell->number) return false;
  out = *cell->number;
  return true;
}

bool MatGetCellArtikel(ArtikelHandle& out, MatNode table, ArtikelHandle row, int line, int column) {
  const CatalogCell* cell = findCell(table, row, line, column);
  if (!cell || cell->text.empty()) return false;
  // The text "0" is a successful read of "none", whereas an empty text is a failed read.
  if (cell->text == "0") {
    out = 0;
    return true;
  }
  // A misspelt key gets a handle too: as 0 it would mean "none" or "any" and go unnoticed.
  if (cell->article == 0) cell->article = store().intern(table, cell->text);
  // The handle is remembered in the cell, so the key is looked up once. It belongs to the table's
  // own catalog, whichever one is current.
  out = cell->article;
  return true;
}

ArtikelHandle MatGetArtikelHandle(std::string_view key, MatNode near) {
  // The last backslash separates catalog and key. A key qualified in this way is not searched for
  // in other catalogs.
  if (const std::size_t cut = key.rfind(kSeparator); cut != std::string_view::npos) {
    return findHandle(store().findCatalog(key.substr(0, cut)), toLower(key.substr(cut + 1)));
  }
  const std::string lowerKey = toLower(key);
  const Catalog* first = store().node(near != 0 ? near : store().current()).catalog;
  if (const ArtikelHandle handle = findHandle(first, lowerKey)) return handle;
  // The remaining search follows the order of first loading, so that order decides when several
  // catalogs know the key.
  for (const Catalog& catalog : store().catalogs()) {
    if (const ArtikelHandle handle = findHandle(&catalog, lowerKey)) return handle;
  }
  return 0;
}

const std::string& MatGetArtikelKey(ArtikelHandle article) { return store().article(article).key; }

const std::string& MatGetArtikelText(ArtikelHandle article) { return store().article(article).text; }

std::string MatGetArtikelBild(ArtikelHandle article) {
  const CatalogStore::Article& found = store().article(article);
  // Only a plain file name is joined to the picture folder of the article's own catalog; anything
  // else gives an empty path.
  return isPlainFileName(found.picture) ? folderIn(found.catalog, kPictureFolder) + found.picture
                                        : std::string();
}

std::string MatGetCatalogFolder(std::string_view name) {
  return folderIn(store().node(store().current()).catalog, name);
}

}  // namespace ravo
