#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/CWnd.h"

class QTableView;

// Works the real widgets as a user would, with mouse and key events. An action on a control that is missing,
// hidden or disabled throws, which fails the test.

namespace ravo {

class GridDriver {
 public:
  explicit GridDriver(QTableView& view) : view_(view) {}

  /// Without the insert row.
  int rowCount() const;
  std::vector<std::string> headers() const;
  /// As shown: numbers as the grid writes them, line breaks as "\n".
  std::string text(int column, int row) const;
  std::vector<std::string> column(int column) const;
  std::vector<std::string> row(int row) const;
  /// The first row whose cell contains the text.
  int findRow(int column, std::string_view part) const;
  std::vector<std::string> choices(int column, int row) const;
  /// The index of the picture that is drawn; -1 for none.
  int picture(int column, int row) const;
  Color color(int column, int row) const;
  bool isEditable(int column, int row) const;
  bool isComputed(int column, int row) const;
  bool isLocked(int column, int row) const;
  bool hasButton(int column, int row) const;
  int currentRow() const;

  void select(int row, int count = 1);
  /// Types into the cell and presses Enter.
  void edit(int column, int row, std::string_view text);
  /// Takes the choice that equals the text, else the first that contains it.
  void choose(int column, int row, std::string_view text);
  void clickButton(int column, int row);
  void doubleClick(int column, int row);
  /// rowCount() stands for the place below the last row.
  void rightClick(int row);
  void clickInsertRow();
  void clickHeader(int column);
  /// A key by its name: "F5", "Return", "Ctrl+-".
  void press(std::string_view key);

  QTableView& view() const { return view_; }

 private:
  QTableView& view_;
};

/// A page, a dialog or a message box.
class Driver {
 public:
  explicit Driver(QWidget& window) : window_(window) {}
  explicit Driver(const CWnd& window) : window_(window.widget()) {}

  std::string title() const;
  /// Of a field, label, button, group box or combo box.
  std::string text(int id) const;
  /// All texts of the labels; that of a message box is among them.
  std::vector<std::string> labels() const;
  std::vector<std::string> entries(int comboId) const;
  /// The path of what a picture window shows.
  std::string picture(int id) const;
  bool isEnabled(int id) const;
  bool isVisible(int id) const;
  bool isChecked(int id) const;
  bool isReadOnly(int id) const;
  bool isBold(int id) const;
  /// The id of the focused control.
  int focus() const;
  /// False once a dialog has ended.
  bool isOpen() const;

  void click(int id);
  /// For buttons without an id.
  void click(std::string_view caption);
  /// Replaces the text and stays in the field.
  void type(int id, std::string_view text);
  /// Replaces the text and leaves the field with Tab.
  void enter(int id, std::string_view text);
  /// Takes the entry that equals the text, else the first that contains it.
  void choose(int comboId, std::string_view text);
  void choose(int comboId, int index);
  void setFocus(int id);
  /// A key by its name, "F8" or "Return", to the focused control.
  void press(std::string_view key);
  /// The window's close button.
  void close();
  /// In a file dialog: enters the path and confirms.
  void chooseFile(std::string_view path);

  GridDriver grid(int id) const;

  /// Saves NAME.png in the folder that RAVO_SCREENSHOTS names; does nothing when that is not set.
  void screenshot(std::string_view name) const;

  QWidget& window() const { return window_; }
  QWidget& control(int id) const;

 private:
  QWidget& window_;
};

/// Lets posted events and zero timers run.
void processEvents();

}  // namespace ravo
