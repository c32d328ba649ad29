/*
 * Reads and writes the texts, check marks and fonts of a window's controls, choosing the Qt call
 * by the control's real class. Writing avoids the signals and edit marks by which CWnd recognises
 * the user's own input.
 */
#include "platform/ui/Controls.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "platform/common/Text.h"
#include "platform/ui/QtBridge.h"

namespace ravo {
namespace {

QString textOf(QWidget* control) {
  if (auto* field = qobject_cast<QLineEdit*>(control)) return field->text();
  if (auto* text = qobject_cast<QPlainTextEdit*>(control)) return text->toPlainText().replace("\n", "\r\n");
  if (auto* label = qobject_cast<QLabel*>(control)) return label->text();
  // Qt shows "&&" in a caption as one "&", so "Save && close" reads back as "Save & close".
  if (auto* button = qobject_cast<QAbstractButton*>(control)) return button->text().replace("&&", "&");
  if (auto* group = qobject_cast<QGroupBox*>(control)) return group->title().replace("&&", "&");
  if (auto* box = qobject_cast<QComboBox*>(control)) return box->currentText();
  return {};
}

/// A refill with the same text leaves the user's cursor and selection alone.
void fillField(QLineEdit& field, const QString& text) {
  if (field.text() != text) {
    field.setText(text);
    field.setCursorPosition(0);
    if (field.hasFocus()) field.selectAll();
  }
  // Also needed when the text was equal, since setText() has not run then. IsEdited() would stay
  // true, and a number field would be parsed again instead of giving back its exact value.
  field.setModified(false);
}

}  // namespace

void setzeControlText(CWnd& window, int id, std::string_view text) {
  QWidget* control = window.GetDlgItem(id);
  if (auto* field = qobject_cast<QLineEdit*>(control)) {
    fillField(*field, toQt(text));
  } else if (auto* lines = qobject_cast<QPlainTextEdit*>(control)) {
    lines->setPlainText(displayText(text));
  } else if (auto* label = qobject_cast<QLabel*>(control)) {
    label->setText(displayText(text));
  } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
    button->setText(captionText(text));
  } else if (auto* group = qobject_cast<QGroupBox*>(control)) {
    group->setTitle(captionText(text));
  } else if (auto* box = qobject_cast<QComboBox*>(control)) {
    // An index change here would set the flag in CWnd::onSelChange() and later pass for the user's
    // choice.
    const QSignalBlocker silent(box);
    // An unknown text gives index -1, no entry; setEditText() still shows it if the box is
    // editable.
    box->setCurrentIndex(box->findText(toQt(text)));
    box->setEditText(toQt(text));
  }
}

std::string GetDlgItemText(const CWnd& window, int id) { return fromQt(textOf(window.GetDlgItem(id))); }

std::string getControlText(const CWnd& window, int id) {
  return std::string(trimLeft(GetDlgItemText(window, id)));
}

void setzeCheck(CWnd& window, int id, bool checked) {
  auto* button = qobject_cast<QAbstractButton*>(window.GetDlgItem(id));
  if (!button) return;
  // An exclusive button refuses to be cleared.
  const bool exclusive = button->autoExclusive();
  // Stays on while checking, so that Qt clears the other buttons of the group.
  button->setAutoExclusive(exclusive && checked);
  button->setChecked(checked);
  button->setAutoExclusive(exclusive);
}

bool istGecheckt(const CWnd& window, int id) {
  const auto* button = qobject_cast<QAbstractButton*>(window.GetDlgItem(id));
  return button && button->isChecked();
}

void setzeControlFont(CWnd& window, int id, Font font) {
  QWidget* control = window.GetDlgItem(id);
  if (!control) return;
  QFont changed = control->font();
  changed.setBold(font == Font::Bold);
  control->setFont(changed);
}

CPoint getControlAnkerpunkt(const CWnd& window, int id, Anchor anchor) {
  const QWidget* control = window.GetDlgItem(id);
  if (!control) return {};
  const CRect box = screenRect(*control);
  const int xs[] = {box.left, (box.left + box.right) / 2, box.right};
  const int ys[] = {box.top, (box.top + box.bottom) / 2, box.bottom};
  // The column is index % 3 and the row index / 3, so Anchor must keep its order. Bottom is 8,
  // index 7: column 1, row 2. For a box from (10, 20) to (110, 50) that is (60, 50).
  const int index = static_cast<int>(anchor) - static_cast<int>(Anchor::TopLeft);
  return {xs[index % 3], ys[index / 3]};
}

}  // namespace ravo
