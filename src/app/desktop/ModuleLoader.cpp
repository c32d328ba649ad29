/*
 * Finds the module library relative to the running program, loads it, and has the module register
 * itself and then read its catalogs; a library without the entry function comes back as a failed
 * Status.
 */
#include "app/desktop/ModuleLoader.h"

#include <QLibrary>

#include "platform/common/Files.h"
#include "platform/common/Format.h"
#include "platform/common/Translation.h"
#include "platform/host/Registry.h"
#include "platform/ui/QtBridge.h"

namespace ravo {

std::string installedModulePath() { return joinPath(programFolder(), "../" RAVO_LIBRARY_DIR "/RAVO.so"); }

Status loadModule(const std::string& path) {
  QLibrary library(toQt(path));
  // The QLibrary object dies with this function, while the module's code stays in use.
  library.setLoadHints(QLibrary::PreventUnloadHint);
  const auto entry = reinterpret_cast<ModuleEntry>(library.resolve(kModuleEntryName));
  if (!entry) {
    return Status::failure(
        formatText(tr("Das Modul konnte nicht geladen werden:\n%s"), fromQt(library.errorString())));
  }
  CRkExtensionModule& module = *entry();
  module.initModul();
  module.ladeKataloge(/*force=*/false);
  return {};
}

}  // namespace ravo
