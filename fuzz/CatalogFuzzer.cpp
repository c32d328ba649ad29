// A catalog file: load it, check it, design the example house with its presets.

#include "Exercise.h"
#include "platform/common/Files.h"
#include "platform/host/ProjectFile.h"
#include "ravo/catalog/Tabellen.h"
#include "ravo/design/Projektauslegung.h"
#include "ravo/output/check/Katalogpruefung.h"
#include "ravo/settings/Datensaetze.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace ravo;
  constexpr std::size_t kMostPresets = 3;
  startModule();
  MatUnloadCatalogs();
  const std::string path = tempFolder() + "Fuzz/catalog.json";
  if (!createFolders(folderOf(path)) || !writeFile(path, {reinterpret_cast<const char*>(data), size})) return 0;
  if (!MatLoadCatalogFile(path)) return 0;

  MatSelectCatalog(MatGetCatalogRoot(path));
  Pruefprotokoll log;
  pruefeKatalogdaten(log);

  const MatNode catalog = MatOpenNode(MatGetCatalogRoot(path), Tabelle::kLueftung);
  if (catalog == 0) return 0;
  const std::span<const ArtikelHandle> presets = MatGetRows(getTabellePresets(catalog));
  for (std::size_t i = 0; i == 0 || i < std::min(presets.size(), kMostPresets); ++i) {
    if (!rkLoadProject(RAVO_EXAMPLES "einfamilienhaus.json")) std::abort();
    uebernehmeDatensatz({"Fuzz", "Fuzz", catalog});
    if (legeProjektAus({.preset = presets.empty() ? "" : MatGetArtikelKey(presets[i])})) exerciseProject();
  }
  return 0;
}
