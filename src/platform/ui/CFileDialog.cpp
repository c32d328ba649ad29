#include "platform/ui/CFileDialog.h"

#include <QFileDialog>
#include <QHeaderView>
#include <QScreen>
#include <QTreeView>

#include "platform/ui/QtBridge.h"
#include "platform/ui/UserAction.h"

namespace ravo {
namespace {

/// Room for the list's size, type and date beside long names.
constexpr QSize kLeastSize(860, 520);

/// Qt gives the list's columns fixed widths, which cut a folder's type and a file's date short.
void fitFileColumns(QFileDialog& dialog) {
  for (QTreeView* files : dialog.findChildren<QTreeView*>()) {
    QHeaderView& header = *files->header();
    header.setSectionResizeMode(QHeaderView::ResizeToContents);
    header.setSectionResizeMode(0, QHeaderView::Stretch);
  }
}

}  // namespace

std::optional<std::string> CFileDialog::DoModal() const {
  QFileDialog dialog(nullptr, toQt(title), QString(), toQt(filter));
  dialog.setAcceptMode(mode == Mode::Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(mode == Mode::Save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  dialog.setDefaultSuffix(toQt(defaultExtension));
  dialog.setOption(QFileDialog::DontConfirmOverwrite, !confirmOverwrite);
  dialog.selectFile(toQt(initialName));
  dialog.resize(dialog.sizeHint().expandedTo(kLeastSize).boundedTo(dialog.screen()->availableSize()));
  fitFileColumns(dialog);
  if (runModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return fromQt(dialog.selectedFiles().constFirst());
}

}  // namespace ravo
