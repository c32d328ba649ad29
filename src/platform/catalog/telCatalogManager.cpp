/*
 * Lists the catalog folders of a category and remembers each list by the path of the folder read.
 * Despite its name, ensureMMDLoaded() only finds the file's path and loads nothing.
 */
#include "platform/catalog/telCatalogManager.h"

#include "platform/common/Files.h"

namespace ravo {
namespace {

std::string catalogsFolder(std::string_view category) {
  return joinPath(joinPath(dataFolder(), category), "Kataloge");
}

}  // namespace

telCatalogManager& telCatalogManager::getInstance() {
  static telCatalogManager manager;
  return manager;
}

std::vector<telCatalogInfo> telCatalogManager::getCatalogList(std::string_view category) {
  const auto [entry, isNew] = lists_.try_emplace(catalogsFolder(category));
  auto& [parent, catalogs] = *entry;
  // An empty result is remembered too, so a folder added later shows up only after reInit().
  if (isNew) {
    for (const std::string& folder : listFolders(parent)) catalogs.push_back({fileNameOf(folder), folder});
  }
  return catalogs;
}

std::string telCatalogManager::ensureMMDLoaded(const telCatalogInfo& catalog) const {
  std::string path = joinPath(catalog.folder, "catalog.json");
  // Whatever stands there is tried, so that a catalog file that cannot be read is reported.
  return pathExists(path) ? path : std::string();
}

// Only this category's list is dropped; the next getCatalogList() reads the folder again.
void telCatalogManager::reInit(std::string_view category) { lists_.erase(catalogsFolder(category)); }

}  // namespace ravo
