#pragma once

#include <deque>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/catalog/CatalogFile.h"
#include "platform/catalog/Mat.h"

namespace ravo {

/// The loaded catalogs, behind the Mat functions. A node or an article keeps its number once it has one,
/// even while its file no longer holds it, so a reload leaves nothing dangling.
class CatalogStore {
 public:
  struct Catalog {
    std::string path;
    std::size_t contentHash = 0;
    MatNode root = 0;
    /// By key in lower case.
    std::unordered_map<std::string, ArtikelHandle> handles;
  };

  struct Node {
    std::string name;
    MatNode parent = 0;
    Catalog* catalog = nullptr;
    /// Whether it is among its parent's children now.
    bool linked = false;
    std::vector<MatNode> children;
    /// Every child that it ever had.
    std::map<std::string, MatNode, std::less<>> childByName;
    std::unordered_map<std::string, MatNode> firstChildByLowerName;
    std::vector<ArtikelHandle> rows;
    std::unordered_map<ArtikelHandle, std::vector<CatalogLine>> lines;
  };

  struct Article : CatalogArticle {
    const Catalog* catalog = nullptr;
    /// Listed in the catalog or the key of a row, as against merely named in a cell.
    bool known = false;
  };

  static CatalogStore& instance();

  // Any number that stands for nothing gives an empty node or article.
  const Node& node(MatNode id) const { return id != 0 && id <= nodes_.size() ? nodes_[id - 1] : noNode_; }
  const Article& article(ArtikelHandle handle) const;

  /// In the order of their first loading.
  const std::deque<Catalog>& catalogs() const { return catalogs_; }
  const Catalog* findCatalog(std::string_view name) const;
  std::uint64_t revision() const { return revision_; }

  MatNode current() const { return current_; }
  void select(MatNode id);

  /// The handle of a key in the catalog that holds the node, made on first use.
  ArtikelHandle intern(MatNode id, std::string_view key);

  /// Takes the place of the catalog of that name, if there is one.
  void install(std::string_view name, std::string_view path, std::size_t contentHash, CatalogFile file);
  void clear();

  /// The child of that name, made if there is none.
  MatNode addNode(MatNode parent, std::string_view name);
  void removeNode(MatNode id);
  /// The lines of the row, to be changed at once; the row is made if there is none.
  std::vector<CatalogLine>& addRow(MatNode table, std::string_view key);
  void removeRow(MatNode table, ArtikelHandle row);

 private:
  /// Keeps the handles clear of the small numbers to which callers give meanings of their own.
  static constexpr ArtikelHandle kFirstHandle = 1000;

  Node& writableNode(MatNode id) { return nodes_.at(id - 1); }
  Article& writableArticle(ArtikelHandle handle) { return articles_.at(handle - kFirstHandle); }
  ArtikelHandle declare(MatNode id, std::string_view key);
  Catalog& emptiedCatalog(std::string_view name);
  void emptyNode(MatNode id);
  void addTree(MatNode parent, CatalogNode& tree);

  std::deque<Catalog> catalogs_;
  std::deque<Node> nodes_;
  std::deque<Article> articles_;
  Node noNode_;
  Article noArticle_;
  MatNode current_ = 0;
  std::uint64_t revision_ = 1;
};

}  // namespace ravo
