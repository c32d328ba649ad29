/*
 * Supplies the checks and synthetic events that the drivers share. Key events are delivered
 * directly to the widget and handled before the call returns, so a test can look at their effect
 * at once. What cannot be done is reported by an exception from require.
 */
#include "support/ui/Input.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QPointer>
#include <QTest>
#include <algorithm>
#include <stdexcept>

#include "platform/common/Text.h"
#include "platform/ui/QtBridge.h"
#include "support/ui/Driver.h"

namespace ravo {

void require(bool condition, const std::string& complaint) {
  if (!condition) throw std::runtime_error(complaint);
}

int findEntry(const std::vector<std::string>& entries, std::string_view text) {
  // An equal entry wins wherever it stands: among "DN 100" and "DN 10", the text "DN 10" gives 1,
  // not 0.
  auto found = std::ranges::find(entries, text);
  if (found == entries.end()) {
    found = std::ranges::find_if(entries, [&](const std::string& entry) { return contains(entry, text); });
  }
  require(found != entries.end(), "\"" + std::string(text) + "\" is not among: " + join(entries, " | "));
  return static_cast<int>(found - entries.begin());
}

void processEvents() { QApplication::processEvents(); }

void giveFocus(QWidget& widget) {
  if (QApplication::activeWindow() != widget.window()) {
    widget.activateWindow();
    // Lets the activation take effect before the focus is set.
    processEvents();
  }
  widget.setFocus(Qt::MouseFocusReason);
}

void pressKey(QWidget& widget, std::string_view key) {
  const QKeyCombination combination = QKeySequence(toQt(key))[0];
  require(combination.key() != Qt::Key_unknown, "there is no key " + std::string(key));
  // The press may delete the widget, as when it closes an editor or a dialog; the release is then
  // left out.
  const QPointer target(&widget);
  QTest::simulateEvent(&widget, true, combination.key(), combination.keyboardModifiers(), {}, false);
  if (target)
    QTest::simulateEvent(target, false, combination.key(), combination.keyboardModifiers(), {}, false);
}

void typeOver(QWidget& field, std::string_view text) {
  pressKey(field, "Ctrl+A");
  pressKey(field, "Delete");
  // One press per character. The field goes by the text the event carries, so the key can stay
  // unknown, except for a line break, which needs Return.
  for (const QChar character : displayText(text)) {
    QKeyEvent press(QEvent::KeyPress, character == '\n' ? Qt::Key_Return : Qt::Key_unknown, {}, character);
    QApplication::sendEvent(&field, &press);
  }
}

void activateEntry(QComboBox& box, int index) {
  require(index >= 0 && index < box.count(), "the list has no entry " + std::to_string(index));
  box.setCurrentIndex(index);
  // setCurrentIndex does not emit activated, which Qt keeps for choices by the user, so handlers
  // of that signal would miss the change.
  emit box.activated(index);
}

}  // namespace ravo
