/*
 * Keeps catalogs, nodes and articles in deques and hands out numbers for them: a node's number is
 * its position plus one, an article's handle its position plus kFirstHandle. Entries are only
 * appended until clear(), which keeps numbers and Catalog pointers stable. install() empties or
 * creates a catalog, declares its listed articles and then adds the node trees through addNode()
 * and addRow(), which also serve single edits. Callers can tell from revision_ that content may
 * have changed.
 */
#include "platform/catalog/CatalogStore.h"

#include "platform/common/Text.h"

namespace ravo {

CatalogStore& CatalogStore::instance() {
  static CatalogStore store;
  return store;
}

const CatalogStore::Article& CatalogStore::article(ArtikelHandle handle) const {
  // With three articles, 1000 to 1002 exist, while 999 and 1003 give the empty article.
  const bool exists = handle >= kFirstHandle && handle - kFirstHandle < articles_.size();
  return exists ? articles_[handle - kFirstHandle] : noArticle_;
}

const CatalogStore::Catalog* CatalogStore::findCatalog(std::string_view name) const {
  for (const Catalog& catalog : catalogs_) {
    if (node(catalog.root).name == name) return &catalog;
  }
  return nullptr;
}

void CatalogStore::select(MatNode id) {
  const Catalog* catalog = node(id).catalog;
  // Selecting any node selects its root; a number that stands for nothing clears the selection.
  current_ = catalog ? catalog->root : 0;
}

ArtikelHandle CatalogStore::intern(MatNode id, std::string_view key) {
  Catalog* catalog = writableNode(id).catalog;
  const auto next = static_cast<ArtikelHandle>(kFirstHandle + articles_.size());
  // Keys that differ only in case share one handle. An existing entry keeps its handle, and `next`
  // goes unused.
  const auto [entry, isNew] = catalog->handles.try_emplace(toLower(key), next);
  if (isNew) articles_.push_back({{.key = std::string(key)}, catalog});
  return entry->second;
}

ArtikelHandle CatalogStore::declare(MatNode id, std::string_view key) {
  const ArtikelHandle handle = intern(id, key);
  // The first declaration settles the spelling: if a cell named "ab-1" and a row is then keyed
  // "AB-1", the handle stays and the key becomes "AB-1".
  if (Article& article = writableArticle(handle); !article.known) {
    article.known = true;
    article.key = key;
  }
  return handle;
}

void CatalogStore::install(std::string_view name, std::string_view path, std::size_t contentHash,
                           CatalogFile file) {
  ++revision_;
  Catalog& catalog = emptiedCatalog(name);
  catalog.path = path;
  catalog.contentHash = contentHash;
  // Articles come before the trees, so their spelling wins over that of row keys. For a key listed
  // twice, the later text and picture remain.
  for (CatalogArticle& listed : file.articles) {
    Article& article = writableArticle(declare(catalog.root, listed.key));
    article.text = std::move(listed.text);
    article.picture = std::move(listed.picture);
  }
  for (CatalogNode& tree : file.nodes) addTree(catalog.root, tree);
}

CatalogStore::Catalog& CatalogStore::emptiedCatalog(std::string_view name) {
  const Catalog* existing = findCatalog(name);
  if (!existing) {
    Catalog& catalog = catalogs_.emplace_back();
    nodes_.push_back({.name = std::string(name), .catalog = &catalog});
    catalog.root = static_cast<MatNode>(nodes_.size());
    return catalog;
  }
  emptyNode(existing->root);
  // Handles survive with their keys, but count as unknown until the new content declares them
  // again.
  for (const auto& [key, handle] : existing->handles) {
    Article& article = writableArticle(handle);
    article = {{.key = std::move(article.key)}, existing};
  }
  return *writableNode(existing->root).catalog;
}

void CatalogStore::emptyNode(MatNode id) {
  Node& node = writableNode(id);
  for (const MatNode child : node.children) {
    writableNode(child).linked = false;
    emptyNode(child);
  }
  // childByName is left alone, since addNode() finds a returning child's old number there.
  node.children.clear();
  node.firstChildByLowerName.clear();
  node.rows.clear();
  node.lines.clear();
}

void CatalogStore::addTree(MatNode parent, CatalogNode& tree) {
  const MatNode id = addNode(parent, tree.name);
  // A key that occurs twice keeps its first position and takes the later lines.
  for (CatalogRow& row : tree.rows) addRow(id, row.key) = std::move(row.lines);
  for (CatalogNode& child : tree.children) addTree(id, child);
}

void CatalogStore::clear() {
  // The revision goes on counting although the numbers start afresh, so values remembered under an
  // old revision do not match.
  ++revision_;
  current_ = 0;
  articles_.clear();
  nodes_.clear();
  catalogs_.clear();
}

MatNode CatalogStore::addNode(MatNode parent, std::string_view name) {
  ++revision_;
  // This reference outlives the push_back() below, because a deque does not move its elements when
  // it grows at the end.
  Node& above = writableNode(parent);
  const auto [entry, isNew] =
      above.childByName.try_emplace(std::string(name), static_cast<MatNode>(nodes_.size() + 1));
  if (isNew) nodes_.push_back({.name = std::string(name), .parent = parent, .catalog = above.catalog});
  const MatNode id = entry->second;
  if (Node& child = writableNode(id); !child.linked) {
    child.linked = true;
    above.children.push_back(id);
    // Of "Abc" and "ABC", the child linked first keeps the entry.
    above.firstChildByLowerName.try_emplace(toLower(name), id);
  }
  return id;
}

void CatalogStore::removeNode(MatNode id) {
  ++revision_;
  emptyNode(id);
  writableNode(id).linked = false;
  Node& above = writableNode(node(id).parent);
  std::erase(above.children, id);
  // Rebuilt from the remaining children, as a later sibling whose name differs only in case may
  // now be the first.
  above.firstChildByLowerName.clear();
  for (const MatNode child : above.children)
    above.firstChildByLowerName.try_emplace(toLower(node(child).name), child);
}

std::vector<CatalogLine>& CatalogStore::addRow(MatNode table, std::string_view key) {
  ++revision_;
  const ArtikelHandle handle = declare(table, key);
  Node& node = writableNode(table);
  const auto [entry, isNew] = node.lines.try_emplace(handle);
  if (isNew) node.rows.push_back(handle);
  return entry->second;
}

// The article itself stays known, so its key can still be looked up.
void CatalogStore::removeRow(MatNode table, ArtikelHandle row) {
  ++revision_;
  Node& node = writableNode(table);
  std::erase(node.rows, row);
  node.lines.erase(row);
}

}  // namespace ravo
