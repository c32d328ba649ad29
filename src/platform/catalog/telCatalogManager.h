#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace ravo {

struct telCatalogInfo {
  std::string name;
  std::string folder;
};

/// Knows which catalogs are installed: the folders in `<data folder>/<category>/Kataloge`.
class telCatalogManager {
 public:
  static telCatalogManager& getInstance();

  /// Sorted by name. The folder is read once, until reInit().
  std::vector<telCatalogInfo> getCatalogList(std::string_view category);
  /// The path of the catalog's file, for MatLoadCatalogFile(); empty when the folder holds none.
  std::string ensureMMDLoaded(const telCatalogInfo& catalog) const;
  void reInit(std::string_view category);

 private:
  /// By the folder that was read.
  std::map<std::string, std::vector<telCatalogInfo>> lists_;
};

}  // namespace ravo
