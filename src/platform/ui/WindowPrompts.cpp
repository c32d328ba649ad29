/*
 * Implements the prompts with Qt message boxes, the application's cursor and an external opener.
 * Boxes go through runModal(), so they get the window in front as parent and hold back flushing
 * while open. Opening a file returns at once, and a failure is reported later through the stored
 * handler.
 */
#include "platform/ui/WindowPrompts.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>

#include "platform/ui/QtBridge.h"
#include "platform/ui/UserAction.h"

namespace ravo {
namespace {

int showBox(std::string_view text, QMessageBox::Icon icon, QMessageBox::StandardButtons buttons,
            const QString& title = QApplication::applicationDisplayName()) {
  QMessageBox box(icon, title, QString(), buttons);
  // Without this Qt would guess the format, and text that looks like markup would not appear as
  // written.
  box.setTextFormat(Qt::PlainText);
  box.setText(displayText(text));
  return runModal(box);
}

}  // namespace

void WindowPrompts::showMessage(std::string_view text, MessageKind kind) {
  // Every kind but Notice has the warning icon, and only Warning has the translated title.
  showBox(text, kind == MessageKind::Notice ? QMessageBox::NoIcon : QMessageBox::Warning, QMessageBox::Ok,
          kind == MessageKind::Warning ? translated("Hinweis") : QApplication::applicationDisplayName());
}

bool WindowPrompts::askYesNo(std::string_view question, QuestionIcon icon) {
  const auto shown = icon == QuestionIcon::Shown ? QMessageBox::Question : QMessageBox::NoIcon;
  // Closing the box without choosing a button counts as no.
  return showBox(question, shown, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

// Qt stacks override cursors, so each call with true needs one with false.
void WindowPrompts::setWaitCursor(bool shown) {
  if (shown) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
  } else {
    QApplication::restoreOverrideCursor();
  }
}

ModifierKeys WindowPrompts::modifierKeys() const {
  const Qt::KeyboardModifiers held = QApplication::keyboardModifiers();
  return {.control = held.testFlag(Qt::ControlModifier), .shift = held.testFlag(Qt::ShiftModifier)};
}

void WindowPrompts::openFile(std::string_view path, WhenUnopened whenUnopened) {
  // An absolute path cannot be mistaken for an option or an address.
  const QString file = QFileInfo(toQt(path)).absoluteFilePath();

  // The opener may run as long as the viewer does. It has no parent, because destroying it would end both.
  auto* opener = makeChild<QProcess>();
  const bool reported = whenUnopened == WhenUnopened::Report;
  // Runs after openFile() has returned, so it captures copies, the handler included, and does not
  // depend on this object.
  const auto finish = [opener, file, reported, cannotOpen = cannotOpen_](bool opened) {
    if (!opened && reported) cannotOpen(fromQt(file));
    opener->deleteLater();
  };
  QObject::connect(opener, &QProcess::finished, qApp, [finish](int status) { finish(status == 0); });
  QObject::connect(opener, &QProcess::errorOccurred, qApp, [finish](QProcess::ProcessError error) {
    // A process that fails to start never emits finished(). Other errors are left out here,
    // because a crash is followed by finished() and would be handled twice.
    if (error == QProcess::FailedToStart) finish(false);
  });
  opener->setStandardOutputFile(QProcess::nullDevice());
  opener->setStandardErrorFile(QProcess::nullDevice());
  opener->start("xdg-open", {file});
}

}  // namespace ravo
