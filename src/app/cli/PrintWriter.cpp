#include "app/cli/PrintWriter.h"

#include <QApplication>
#include <iostream>

#include "platform/common/Files.h"
#include "platform/common/Format.h"
#include "platform/common/Translation.h"
#include "ravo/output/print/Druckliste.h"

namespace ravo {
namespace {

Status writePrint(const CAusgabeItem& item, const std::string& folder, const std::string& input) {
  if (!item.fill()) {
    std::cout << formatText(tr("%s: nicht druckbar"), item.caption) << '\n';
    return {};
  }
  const std::string name = safeFileName(item.caption) + ".pdf";
  const std::string path = joinPath(folder, name);
  if (isSameFile(path, input)) return Status::failure(formatText(tr("%s wird nicht überschrieben."), input));
  Status status = item.engine->writePdf(path);
  if (status) std::cout << name << '\n';
  return status;
}

}  // namespace

Status writePrints(const std::string& folder, const std::string& input) {
  if (Status status = createFolders(folder); !status) return status;

  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("XDG_RUNTIME_DIR", tempFolder().c_str());
  // A desktop's theme would look for its display.
  qunsetenv("QT_QPA_PLATFORMTHEME");
  int count = 1;
  std::string program = "ravo-cli";
  char* arguments = program.data();
  const QApplication application(count, &arguments);

  definiereDruckausgaben();
  for (const CAusgabeItem* group : rkGetAusgaben()) {
    for (const CAusgabeItem& item : group->items) {
      if (Status status = writePrint(item, folder, input); !status) return status;
    }
  }
  return {};
}

}  // namespace ravo
