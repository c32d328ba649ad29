#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/common/Status.h"

// The catalog library. A catalog is a tree of named nodes; every node is also a table whose rows are keyed
// by article handles and hold numbered lines of numbered columns. Node 0 and handle 0 mean "none" and are
// tolerated everywhere. Nodes and handles stay valid when a catalog is loaded again.

namespace ravo {

using MatNode = std::uint32_t;
/// Stands for a row key in one catalog. Never 0, 99 or 999.
using ArtikelHandle = std::uint32_t;

/// Loads a catalog.json; the catalog is named after its folder. A file that has changed since it was loaded
/// replaces its catalog. A file that is refused changes nothing.
Status MatLoadCatalogFile(std::string_view path);
/// The root node of the catalog that was loaded from the file.
MatNode MatGetCatalogRoot(std::string_view path);
/// Makes the catalog that holds the node the current one.
void MatSelectCatalog(MatNode node);
MatNode MatGetCurrentCatalog();
/// Forgets all catalogs.
void MatUnloadCatalogs();
/// Changes whenever the content of a catalog does; memoised values depend on it.
std::uint64_t MatGetRevision();

/// A name or backslash-separated path below `parent`. Without a parent: a full path, or one in the
/// current catalog.
MatNode MatOpenNode(MatNode parent, std::string_view path);
/// The child of exactly that name.
MatNode MatFindChild(MatNode parent, std::string_view name);
/// The first child of that name, ignoring case.
MatNode MatFindChildIgnoreCase(MatNode parent, std::string_view name);
const std::string& MatGetNodeName(MatNode node);
/// "Catalog\Node\Node", which MatOpenNode() opens again.
std::string MatGetNodePath(MatNode node);

// Both in file order.
std::span<const MatNode> MatGetChildren(MatNode node);
std::span<const ArtikelHandle> MatGetRows(MatNode table);

/// The key of the first row; 0 for a table without rows.
ArtikelHandle MatGetFirstRow(MatNode table);
bool MatHasRow(MatNode table, ArtikelHandle row);
int MatGetLineCount(MatNode table, ArtikelHandle row);

// True when the cell was read. Otherwise `out` stays as it is.
bool MatGetCellText(std::string& out, MatNode table, ArtikelHandle row, int line, int column);
bool MatGetCellInt(int& out, MatNode table, ArtikelHandle row, int line, int column);
bool MatGetCellDouble(double& out, MatNode table, ArtikelHandle row, int line, int column);
bool MatGetCellArtikel(ArtikelHandle& out, MatNode table, ArtikelHandle row, int line, int column);

/// "Catalog\KEY" is looked up in that catalog; a bare key first in the catalog that holds `near`, by default
/// the current one. The key's case is ignored. 0 when unknown.
ArtikelHandle MatGetArtikelHandle(std::string_view key, MatNode near = 0);
/// The bare key; empty for 0.
const std::string& MatGetArtikelKey(ArtikelHandle article);
const std::string& MatGetArtikelText(ArtikelHandle article);
/// The path of the article's picture file; empty when it names none.
std::string MatGetArtikelBild(ArtikelHandle article);

/// A folder of the current catalog, such as "BMP", ending with a separator. Empty without a catalog.
std::string MatGetCatalogFolder(std::string_view name);

}  // namespace ravo
