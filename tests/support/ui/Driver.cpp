/*
 * Finds controls by the id stored as a property on the widgets, and reads or works them. Clicks,
 * typing and choices pass through usable and giveFocus before an event is sent, so a hidden or
 * disabled control throws first. Controls are looked up anew in each call; a Driver holds just a
 * reference to its window, which must outlive it. Grids are handed on to GridDriver.
 */
#include "support/ui/Driver.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

#include "platform/common/Files.h"
#include "platform/ui/QtBridge.h"
#include "support/ui/Input.h"

namespace ravo {
namespace {

// A control of another class ends in an exception that names it and the class expected, not in a
// null pointer.
template <class Widget>
Widget& as(QWidget& control) {
  auto* widget = qobject_cast<Widget*>(&control);
  require(widget, fromQt(control.objectName()) + " is no " + Widget::staticMetaObject.className());
  return *widget;
}

QWidget& usable(QWidget& control) {
  require(control.isVisible(), fromQt(control.objectName()) + " is hidden");
  require(control.isEnabled(), fromQt(control.objectName()) + " is disabled");
  return control;
}

void clickButton(QAbstractButton& button) {
  giveFocus(usable(button));
  // A check box can be hit only where it is drawn, and it may be far wider than that.
  QTest::mouseClick(&button, Qt::LeftButton, {}, {8, button.height() / 2});
}

}  // namespace

// A widget without the property reads as 0, so 0 cannot serve as an id.
QWidget& Driver::control(int id) const {
  const auto widgets = window_.findChildren<QWidget*>();
  const auto found = std::ranges::find_if(widgets, [&](const QWidget* widget) {
    // findChildren also returns the contents of dialogs that are children of this window. Those
    // have a window() of their own, and an equal id there must not match.
    return widget->property(kControlIdProperty).toInt() == id && widget->window() == window_.window();
  });
  require(found != widgets.end(), "there is no control " + std::to_string(id));
  return **found;
}

std::string Driver::title() const { return fromQt(window_.window()->windowTitle()); }

std::string Driver::text(int id) const {
  // The first property that exists wins: a combo box answers with currentText, a text edit with
  // plainText, a field, label or button with text, a group box with title. An empty text still
  // counts, because only a missing property gives an invalid value.
  for (const char* name : {"currentText", "plainText", "text", "title"}) {
    if (const QVariant value = control(id).property(name); value.isValid()) return fromQt(value.toString());
  }
  return {};
}

std::vector<std::string> Driver::labels() const {
  std::vector<std::string> texts;
  for (const QLabel* label : window_.findChildren<QLabel*>()) {
    if (label->isVisible() && !label->text().isEmpty()) texts.push_back(fromQt(label->text()));
  }
  return texts;
}

std::vector<std::string> Driver::entries(int comboId) const {
  const auto& box = as<QComboBox>(control(comboId));
  std::vector<std::string> texts;
  for (int index = 0; index < box.count(); ++index) texts.push_back(fromQt(box.itemText(index)));
  return texts;
}

std::string Driver::picture(int id) const {
  return fromQt(control(id).property(kPicturePathProperty).toString());
}

bool Driver::isEnabled(int id) const { return control(id).isEnabled(); }

// Leaves out whether the window itself is shown: a control counts as visible unless it, or a
// parent below the window, is hidden.
bool Driver::isVisible(int id) const { return control(id).isVisibleTo(&window_); }

bool Driver::isChecked(int id) const { return as<QAbstractButton>(control(id)).isChecked(); }

// A control without this property gives an invalid value, which reads as false.
bool Driver::isReadOnly(int id) const { return control(id).property("readOnly").toBool(); }

bool Driver::isBold(int id) const { return control(id).font().bold(); }

// 0 when nothing has the focus or the focused widget carries no id.
int Driver::focus() const {
  return window_.focusWidget() ? window_.focusWidget()->property(kControlIdProperty).toInt() : 0;
}

bool Driver::isOpen() const { return window_.isVisible(); }

void Driver::click(int id) { clickButton(as<QAbstractButton>(control(id))); }

void Driver::click(std::string_view caption) {
  const auto buttons = window_.findChildren<QAbstractButton*>();
  std::vector<std::string> captions;
  for (const QAbstractButton* button : buttons) {
    // A hidden button gets an empty caption instead of being skipped, so that an index into
    // captions fits buttons as well. The mnemonic mark goes: "&OK" is found as "OK".
    captions.push_back(button->isVisible() ? fromQt(button->text().remove('&')) : std::string());
  }
  clickButton(*buttons[findEntry(captions, caption)]);
}

void Driver::type(int id, std::string_view text) {
  // A read-only field can take the focus but ignores typed text, so without this check the test
  // would go on as if it had typed.
  require(!isReadOnly(id), "control " + std::to_string(id) + " is read-only");
  setFocus(id);
  typeOver(control(id), text);
}

void Driver::enter(int id, std::string_view text) {
  type(id, text);
  press("Tab");
}

void Driver::choose(int comboId, std::string_view text) {
  choose(comboId, findEntry(entries(comboId), text));
}

void Driver::choose(int comboId, int index) {
  setFocus(comboId);
  activateEntry(as<QComboBox>(control(comboId)), index);
}

void Driver::setFocus(int id) { giveFocus(usable(control(id))); }

void Driver::press(std::string_view key) {
  pressKey(window_.focusWidget() ? *window_.focusWidget() : window_, key);
}

// window_ may be a page inside a window; the close goes to the top-level window around it.
void Driver::close() { window_.window()->close(); }

void Driver::chooseFile(std::string_view path) {
  auto& dialog = as<QFileDialog>(window_);
  // The name belongs to a child of Qt's own file dialog; a native dialog has no such widget.
  auto& field = *dialog.findChild<QLineEdit*>("fileNameEdit");
  giveFocus(field);
  // Only a cleared selection in the file list lets the typed name count.
  for (QAbstractItemView* list : dialog.findChildren<QAbstractItemView*>()) list->clearSelection();
  field.setText(toQt(path));
  // accept is protected in QFileDialog but public in QDialog. The call is virtual, so
  // QFileDialog's version still runs.
  static_cast<QDialog&>(dialog).accept();
}

GridDriver Driver::grid(int id) const { return GridDriver(as<QTableView>(control(id))); }

void Driver::screenshot(std::string_view name) const {
  const std::string folder = fromQt(qEnvironmentVariable("RAVO_SCREENSHOTS"));
  if (folder.empty()) return;
  // Runs pending layout and update events, so that the picture shows their result.
  processEvents();
  const std::string path = joinPath(folder, std::string(name) + ".png");
  require(createFolders(folder) && window_.grab().save(toQt(path)), "cannot write " + path);
}

}  // namespace ravo
