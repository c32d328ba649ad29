#include "platform/ui/CFileDialog.h"

#include <QFileDialog>

#include "platform/ui/QtBridge.h"
#include "platform/ui/UserAction.h"

namespace ravo {

std::optional<std::string> CFileDialog::DoModal() const {
  QFileDialog dialog(nullptr, toQt(title), QString(), toQt(filter));
  dialog.setAcceptMode(mode == Mode::Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(mode == Mode::Save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  dialog.setDefaultSuffix(toQt(defaultExtension));
  dialog.setOption(QFileDialog::DontConfirmOverwrite, !confirmOverwrite);
  dialog.selectFile(toQt(initialName));
  if (runModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return fromQt(dialog.selectedFiles().constFirst());
}

}  // namespace ravo
