/*
 * Reads cells from the grid's model and works them with events sent to the view and its viewport.
 * Reading needs no visible view; a click on a cell first scrolls there and then takes its position
 * from where the cell lies. Editing and choosing go through a click, F2 and the editor that the
 * view opens. An insert row, where there is one, follows the data rows and is left out of
 * rowCount.
 */
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

#include "platform/ui/QtBridge.h"
#include "platform/ui/grid/GridParts.h"
#include "support/ui/Driver.h"
#include "support/ui/Input.h"

namespace ravo {
namespace {

std::string cellName(int column, int row) {
  return "the cell in column " + std::to_string(column) + " of row " + std::to_string(row);
}

// Column comes before row throughout the driver, but row before column in Qt's index(). A position
// outside the model gives an invalid index and throws.
QModelIndex cell(const QTableView& view, int column, int row) {
  const QModelIndex index = view.model()->index(row, column);
  require(index.isValid(), cellName(column, row) + " does not exist");
  return index;
}

/// Brings the cell into view, as the user must before a click.
QRect reach(QTableView& view, int column, int row) {
  require(view.isVisible() && view.isEnabled(), "the grid is hidden or disabled");
  giveFocus(view);
  view.scrollTo(cell(view, column, row));
  // Taken after the scrolling, since the rectangle is relative to the viewport and moves with it.
  return view.visualRect(cell(view, column, row));
}

// Near the left edge, well away from the right end, where clickButton aims.
QPoint leftEnd(const QRect& rect) { return {rect.left() + 2, rect.center().y()}; }

// The click makes the cell current, F2 asks the view to edit it, and indexWidget returns the open
// editor. No editor, or one of another class, throws. The reference holds only until the editor
// closes.
template <class Editor>
Editor& openEditor(QTableView& view, int column, int row) {
  const QPoint point = leftEnd(reach(view, column, row));
  QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, point);
  pressKey(view, "F2");
  auto* editor = qobject_cast<Editor*>(view.indexWidget(cell(view, column, row)));
  require(editor, cellName(column, row) + " opens no " + Editor::staticMetaObject.className());
  return *editor;
}

}  // namespace

int GridDriver::rowCount() const {
  const int rows = view_.model()->rowCount();
  // An insert row is known by its first cell, which has no look: of four model rows, the result is
  // 3 if the last one lacks it, else 4.
  const bool hasInsertRow = rows > 0 && !view_.model()->index(rows - 1, 0).data(kCellLookRole).isValid();
  return hasInsertRow ? rows - 1 : rows;
}

std::vector<std::string> GridDriver::headers() const {
  std::vector<std::string> texts;
  for (int index = 0; index < view_.model()->columnCount(); ++index) {
    texts.push_back(fromQt(view_.model()->headerData(index, Qt::Horizontal).toString()));
  }
  return texts;
}

std::string GridDriver::text(int column, int row) const {
  return fromQt(cell(view_, column, row).data().toString());
}

std::vector<std::string> GridDriver::column(int column) const {
  std::vector<std::string> texts;
  for (int row = 0; row < rowCount(); ++row) texts.push_back(text(column, row));
  return texts;
}

std::vector<std::string> GridDriver::row(int row) const {
  std::vector<std::string> texts;
  for (int column = 0; column < view_.model()->columnCount(); ++column) texts.push_back(text(column, row));
  return texts;
}

// An equal cell wins over an earlier one that merely contains the text. No match throws instead of
// giving -1, and the insert row is not searched.
int GridDriver::findRow(int index, std::string_view part) const { return findEntry(column(index), part); }

std::vector<std::string> GridDriver::choices(int column, int row) const {
  return lookOf(cell(view_, column, row)).choices;
}

int GridDriver::picture(int column, int row) const { return lookOf(cell(view_, column, row)).picture; }

Color GridDriver::color(int column, int row) const { return lookOf(cell(view_, column, row)).color; }

bool GridDriver::isEditable(int column, int row) const { return lookOf(cell(view_, column, row)).editable; }

bool GridDriver::isComputed(int column, int row) const { return lookOf(cell(view_, column, row)).computed; }

bool GridDriver::isLocked(int column, int row) const { return lookOf(cell(view_, column, row)).locked; }

bool GridDriver::hasButton(int column, int row) const { return lookOf(cell(view_, column, row)).button; }

// -1 when no cell is current.
int GridDriver::currentRow() const { return view_.currentIndex().row(); }

void GridDriver::select(int row, int count) {
  QTest::mouseClick(view_.viewport(), Qt::LeftButton, {}, leftEnd(reach(view_, 0, row)));
  if (count == 1) return;
  // A count of 3 from row 2 clicks row 2 and then row 4 with Shift. The position is worked out
  // after the first click, because reaching the last row may scroll the view.
  const QPoint last = leftEnd(reach(view_, 0, row + count - 1));
  QTest::mouseClick(view_.viewport(), Qt::LeftButton, Qt::ShiftModifier, last);
}

void GridDriver::edit(int column, int row, std::string_view text) {
  auto& editor = openEditor<QLineEdit>(view_, column, row);
  typeOver(editor, text);
  // Return commits the text and closes the editor, which must not be used afterwards.
  pressKey(editor, "Return");
}

void GridDriver::choose(int column, int row, std::string_view text) {
  // Looked up before the editor opens, so an unknown text throws without leaving one open. The
  // index fits the combo box as long as it lists the choices in the same order.
  const int index = findEntry(choices(column, row), text);
  activateEntry(openEditor<QComboBox>(view_, column, row), index);
}

void GridDriver::clickButton(int column, int row) {
  require(hasButton(column, row), cellName(column, row) + " has no button");
  const QRect rect = reach(view_, column, row);
  QTest::mouseClick(view_.viewport(), Qt::LeftButton, {}, {rect.right() - 4, rect.center().y()});
}

void GridDriver::doubleClick(int column, int row) {
  const QPoint point = leftEnd(reach(view_, column, row));
  // Qt's item views treat a double click on a cell that was not pressed before as a plain press,
  // so a click has to precede it.
  QTest::mouseClick(view_.viewport(), Qt::LeftButton, {}, point);
  QTest::mouseDClick(view_.viewport(), Qt::LeftButton, {}, point);
}

void GridDriver::rightClick(int row) {
  QPoint point(2, view_.viewport()->height() - 1);
  // The bound is the model's count, insert row included. With three data rows, row 3 means the
  // insert row if there is one, else the lowest pixel line of the viewport, which is free as long
  // as the rows do not fill it.
  if (row < view_.model()->rowCount()) point = leftEnd(reach(view_, 0, row));
  QTest::mouseClick(view_.viewport(), Qt::RightButton, {}, point);
  // QTest's right click sends only the mouse events; the context menu event normally comes from
  // the platform and is sent by hand here.
  QContextMenuEvent event(QContextMenuEvent::Mouse, point, view_.viewport()->mapToGlobal(point));
  QApplication::sendEvent(view_.viewport(), &event);
}

// As rowCount leaves the insert row out, its value is that row's index. In a grid without one, the
// cell does not exist and this throws.
void GridDriver::clickInsertRow() { select(rowCount()); }

void GridDriver::clickHeader(int column) {
  QHeaderView& header = *view_.horizontalHeader();
  // The middle of the section, away from the borders where a press would start resizing.
  const QPoint point(header.sectionViewportPosition(column) + header.sectionSize(column) / 2, 4);
  QTest::mouseClick(header.viewport(), Qt::LeftButton, {}, point);
}

void GridDriver::press(std::string_view key) {
  giveFocus(view_);
  pressKey(view_, key);
}

}  // namespace ravo
