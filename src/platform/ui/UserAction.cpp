/*
 * Runs the user's actions and decides which of them flushes the marked updates. Nested actions
 * share a depth counter, and only the outermost flushes, provided that no dialog is open.
 * ModalScope sets the depth to 0 for its window and restores it at the end, so actions in a page
 * window flush by themselves.
 */
#include "platform/ui/UserAction.h"

#include <QApplication>
#include <QDialog>
#include <utility>
#include <vector>

#include "platform/common/ScopedValue.h"
#include "platform/host/CProjekt.h"

namespace ravo {
namespace {

int actionDepth = 0;
int openDialogs = 0;
std::vector<QWidget*> modalWindows;

}  // namespace

bool tryUserAction(const std::function<bool()>& action) {
  const bool outermost = actionDepth == 0 && openDialogs == 0;
  const ScopedValue nested(actionDepth, actionDepth + 1);
  if (!action()) return false;
  if (outermost) rkFlushUpdates();
  return true;
}

void runUserAction(const std::function<void()>& action) {
  tryUserAction([&] {
    action();
    return true;
  });
}

ModalScope::ModalScope(QWidget& window, Kind kind)
    : window_(window),
      kind_(kind),
      outerActionDepth_(std::exchange(actionDepth, 0)),
      hidesWaitCursor_(QApplication::overrideCursor() != nullptr) {
  // Must come before the push, or frontWindow() would give the window itself as its parent. The
  // flags are passed along because setParent() would otherwise reset them.
  window.setParent(frontWindow(), window.windowFlags());
  modalWindows.push_back(&window);
  if (kind == Kind::Dialog) ++openDialogs;
  if (hidesWaitCursor_) QApplication::setOverrideCursor(Qt::ArrowCursor);
}

ModalScope::~ModalScope() {
  if (hidesWaitCursor_) QApplication::restoreOverrideCursor();
  if (kind_ == Kind::Dialog) --openDialogs;
  // Takes off the last entry without looking, so scopes must end in the reverse order of their
  // creation.
  modalWindows.pop_back();
  window_.setParent(nullptr, window_.windowFlags());
  actionDepth = outerActionDepth_;
}

int runModal(QDialog& dialog) {
  const ModalScope scope(dialog);
  return dialog.exec();
}

QWidget* frontWindow() { return modalWindows.empty() ? QApplication::activeWindow() : modalWindows.back(); }

}  // namespace ravo
