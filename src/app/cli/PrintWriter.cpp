#include "app/cli/PrintWriter.h"

#include <unistd.h>
#include <QApplication>
#include <cerrno>
#include <iostream>
#include <set>

#include "platform/common/Files.h"
#include "platform/common/Format.h"
#include "platform/common/Translation.h"
#include "ravo/output/print/Druckliste.h"

namespace ravo {
namespace {

std::string printFileName(const CAusgabeItem& item) { return safeFileName(item.caption) + ".pdf"; }

Status addPrint(const CAusgabeItem& item, const std::string& path, const std::string& input,
                FileGeneration& files) {
  if (isSameFile(path, input)) return Status::failure(formatText(tr("%s wird nicht überschrieben."), input));
  std::string pdf;
  if (Status status = item.engine->makePdf(pdf); !status) return status;
  return files.add(path, std::move(pdf));
}

/// Removes the files of these names that the folder holds, but never the input. Fails on the first that
/// stays.
Status removePrints(const std::string& folder, const std::set<std::string>& names, const std::string& input) {
  Status status;
  bool removed = false;
  for (const std::string& name : names) {
    const std::string path = joinPath(folder, name);
    if (isSameFile(path, input) || !fileExists(path)) continue;
    if (::unlink(path.c_str()) == 0) {
      removed = true;
    } else if (status) {
      status = cannotRemove(path, errno);
    }
  }
  if (removed) syncFolder(folder);
  return status;
}

}  // namespace

Status writePrints(const std::string& folder, const std::string& input) {
  if (Status status = createFolders(folder); !status) return status;
  FolderLock held;
  if (Status status = held.take(folder, FolderLock::Use::Alone); !status) return status;
  removeLeftDrafts(folder, input);

  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("XDG_RUNTIME_DIR", tempFolder().c_str());
  // A desktop's theme would look for its display.
  qunsetenv("QT_QPA_PLATFORMTHEME");
  int count = 1;
  std::string program = "ravo-cli";
  char* arguments = program.data();
  const QApplication application(count, &arguments);

  definiereDruckausgaben();
  FileGeneration files;
  std::string lines;
  std::set<std::string> printed;
  std::set<std::string> unprintable;
  for (const CAusgabeItem* group : rkGetAusgaben()) {
    for (const CAusgabeItem& item : group->items) {
      const std::string name = printFileName(item);
      const bool filled = item.fill();
      // A layout or a plan that is missing would leave a print out, or empty, without saying so.
      if (const Status& fault = item.engine->fault(); !fault) return fault;
      if (!filled) {
        lines += formatText(tr("%s: nicht druckbar"), item.caption) + '\n';
        unprintable.insert(name);
        continue;
      }
      if (Status status = addPrint(item, joinPath(folder, name), input, files); !status) return status;
      lines += name + '\n';
      printed.insert(name);
    }
  }
  if (Status status = files.commit(); !status) {
    // Where the renames were cut off, neither project's prints are left whole. Their failure is the one to
    // report.
    if (files.changedTargets()) {
      static_cast<void>(removePrints(folder, printed, input));
      static_cast<void>(removePrints(folder, unprintable, input));
    }
    return status;
  }
  // A print that this project does not have must not show another project's; where one stays, the folder
  // would mix the two, and this project's prints go as after renames that were cut off.
  std::erase_if(unprintable, [&](const std::string& name) { return printed.contains(name); });
  if (Status status = removePrints(folder, unprintable, input); !status) {
    static_cast<void>(removePrints(folder, printed, input));
    return status;
  }
  std::cout << lines;
  return {};
}

}  // namespace ravo
