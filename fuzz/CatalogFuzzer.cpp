// A catalog file: load it, check it, design the example house with it.

#include <cstdlib>

#include "Exercise.h"
#include "platform/common/Files.h"
#include "platform/host/ProjectFile.h"
#include "ravo/catalog/Tabellen.h"
#include "ravo/design/Projektauslegung.h"
#include "ravo/output/check/Katalogpruefung.h"
#include "ravo/settings/Datensaetze.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace ravo;
  startModule();
  MatUnloadCatalogs();
  const std::string path = tempFolder() + "Fuzz/catalog.json";
  if (!createFolders(folderOf(path)) || !writeFile(path, {reinterpret_cast<const char*>(data), size}))
    return 0;
  if (!MatLoadCatalogFile(path)) return 0;

  MatSelectCatalog(MatGetCatalogRoot(path));
  Pruefprotokoll log;
  pruefeKatalogdaten(log);

  const MatNode catalog = MatOpenNode(MatGetCatalogRoot(path), Tabelle::kLueftung);
  if (catalog == 0) return 0;
  const std::span<const ArtikelHandle> presets = MatGetRows(getTabellePresets(catalog));
  if (!rkLoadProject(RAVO_EXAMPLES "einfamilienhaus.json")) std::abort();
  uebernehmeDatensatz({"Fuzz", "Fuzz", catalog});
  // One preset a run keeps the runs short; nearly every mutation changes the size, and with it the preset.
  if (legeProjektAus({.preset = presets.empty() ? "" : MatGetArtikelKey(presets[size % presets.size()])})) {
    exerciseProject();
  }
  return 0;
}
