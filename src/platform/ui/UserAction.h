#pragma once

#include <functional>

class QDialog;
class QWidget;

// When marked updates are flushed: after each action of the user, but never while a dialog is open.

namespace ravo {

/// Runs what a click or key has set off. The outermost action ends with rkFlushUpdates().
void runUserAction(const std::function<void()>& action);
/// The same for an input that may turn out to mean nothing; then `action` gives false and nothing is flushed.
bool tryUserAction(const std::function<bool()>& action);

/// Stands for a modal window while it is open: it becomes the child of the window in front, and the wait
/// cursor is put aside.
class ModalScope {
 public:
  enum class Kind {
    Dialog,
    /// The user's actions in it are flushed like those in the host's own pages.
    Page
  };

  explicit ModalScope(QWidget& window, Kind kind = Kind::Dialog);
  ~ModalScope();
  ModalScope(const ModalScope&) = delete;
  ModalScope& operator=(const ModalScope&) = delete;

 private:
  QWidget& window_;
  Kind kind_;
  int outerActionDepth_;
  bool hidesWaitCursor_;
};

/// Shows a dialog that has no parent, and gives its result code.
int runModal(QDialog& dialog);
/// The innermost modal window, else the active one; null when there is none.
QWidget* frontWindow();

}  // namespace ravo
