/*
 * Shows a page with one grid whose cells are filled by callback, then acts on it as a user would
 * with keys, clicks and typed text. The page answers from the row number and a few public fields;
 * a test changes a field, refreshes the grid and looks at what is shown. Notifications are written
 * to a log as column, row and count, and the tests compare that log as a whole. Since some effects
 * arrive later, events are processed before the log or the painted area is read.
 */
#include <gmock/gmock.h>

#include <QApplication>
#include <QLineEdit>
#include <QResizeEvent>
#include <QTableView>

#include "platform/common/Format.h"
#include "platform/ui/CListenGrid.h"
#include "platform/ui/CTelformView.h"
#include "support/ProjectTest.h"
#include "support/ui/Input.h"
#include "support/ui/PaintedRegion.h"
#include "support/ui/WindowSession.h"

namespace ravo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kForm = 902;
constexpr int kGrid = 1092;
constexpr int kDots = 901;
constexpr Color kGroupColor = 0xFC6C36;
// The values are column indexes and must follow the order in which the constructor adds the
// columns. They also appear as numbers in the log: "edit 2,3" is the flow in row 3.
enum Column { kStatus, kName, kFlow, kType, kSet, kLoss };

/// Row 0 is a group row; row 2 has its flow locked and its loss opened for editing.
class GridPage : public CTelformView {
 public:
  GridPage() : CTelformView(kForm) {
    grid.AddColumn(ColumnKind::Status, "!", 1);
    grid.AddColumn(ColumnKind::Text, "Ort", 7, ColumnFlag::Editable);
    grid.AddColumn(ColumnKind::Number, "V\r\nm³/h", 4, ColumnFlag::Editable);
    grid.AddColumn(ColumnKind::Text, "Typ", 12);
    grid.AddColumn(ColumnKind::Text, "Set", 2, ColumnFlag::Button);
    grid.AddColumn(ColumnKind::Number, "Pa", 4);
    grid.SetColumnImages(kStatus, kDots);
    // Cells name their colour by its index in this table, so the group row asks for entry 1.
    grid.SetColorTable({0xFFFFFF, kGroupColor});
    grid.SetNewRowText("Hier klicken\r\n(F5)");
    grid.onCellValue(this, &GridPage::OnCell);
    // Focus must be back in the grid before the owner hears of the edit, because the owner
    // refreshes it from here. The refresh asks for the values again and the page stores none, so
    // the old text returns after each edit.
    grid.on(GridEvent::EditEnd, [this](const GridNotification& edit) {
      EXPECT_EQ(widget().focusWidget(), GetDlgItem(kGrid)) << "the editor is still open";
      log.push_back(formatText("edit %d,%d %s", edit.column, edit.row,
                               edit.column == kFlow ? numberText(edit.number) : edit.text));
      grid.Refresh();
    });
  }

  // Registering again for an event takes the place of the earlier handler; a test uses this to
  // silence one.
  void record(GridEvent event, const char* name) {
    grid.on(event, [this, name](const GridNotification& notification) {
      log.push_back(
          formatText("%s %d,%d x%d", name, notification.column, notification.row, notification.count));
    });
  }

  CListenGrid grid{*this, kGrid};
  int rows = 4;
  /// Added to the flow of row 3.
  double change = 0.0;
  int requests = 0;
  std::vector<std::string> log;

 private:
  void DoDataExchange(CDataExchange& dx) override {
    if (dx.loading()) grid.Refresh();
  }

  // Works out the text, style and height of a cell anew at each request. An unhandled request
  // tells the grid that the list has ended, which is how it learns the number of rows. Refused
  // requests are counted too.
  void OnCell(CellRequest& request) {
    ++requests;
    const int row = request.row;
    request.handled = row < rows;
    if (!request.handled) return;
    if (row == 0) {
      grid.SetCellColor(request.column, row, 1);
      grid.AddCellStyle(request.column, row, CellStyle::NoButton);
      // Set as plain text, the bar stays part of the name. In the text of the type column below,
      // bars divide the shown value from the choices that follow it.
      if (request.column == kName) request.setPlainText("EG|Süd");
      return;
    }
    // Turns the column's rule round for single cells: the flow loses its editing here and the loss
    // gains it.
    if (row == 2) {
      grid.RemoveCellStyle(kFlow, row, CellStyle::Editable);
      grid.AddCellStyle(kLoss, row, CellStyle::Editable | CellStyle::Computed);
    }
    grid.SetRowLines(row, 2);
    switch (request.column) {
      case kStatus: return request.setPicture(row == 1 ? 1 : 0);
      case kName: return request.setText(formatText("Raum %d", row));
      // A third never ends, so 10.333... is shown as 10,33. Only the flow takes the change; the
      // loss in the same row keeps its number, which lets a test tell the two cells apart when
      // painting.
      case kFlow: return request.setNumber(row * 10 + 1.0 / 3.0 + (row == 3 ? change : 0.0));
      case kLoss: return request.setNumber(row * 10 + 1.0 / 3.0);
      case kType: return request.setText("Ventil\r\n100|Ventil\r\n100|Gitter\r\n125");
    }
  }
};

// The order of the members matters: the page lives in the host, and the drivers and the reference
// point into it.
class Grid : public ProjectTest {
 protected:
  WindowSession host;
  Driver window = host.showPage<GridPage>(&root());
  GridDriver grid = window.grid(kGrid);
  GridPage& page = static_cast<GridPage&>(host.page());
};

TEST_F(Grid, ShowsWhatItsOwnerAnswers) {
  window.screenshot("grid");
  EXPECT_EQ(grid.rowCount(), 4);
  EXPECT_THAT(grid.row(0), ElementsAre("", "EG|Süd", "", "", "", ""));
  EXPECT_THAT(grid.row(1), ElementsAre("", "Raum 1", "10,33", "Ventil\n100", "", "10,33"));
  EXPECT_EQ(grid.color(kFlow, 0), kGroupColor);
  EXPECT_EQ(grid.picture(kStatus, 1), 0);
  EXPECT_EQ(grid.picture(kStatus, 2), 1);
  EXPECT_TRUE(grid.isComputed(kLoss, 2));
  // Only rows below the group row ask for two lines.
  EXPECT_GT(grid.view().rowHeight(1), grid.view().rowHeight(0));

  page.rows = 1;
  page.grid.Refresh();
  EXPECT_THAT(grid.column(kName), ElementsAre("EG|Süd"));
}

TEST_F(Grid, CellIsEditableByColumnStyleOrChoices) {
  EXPECT_TRUE(grid.isEditable(kFlow, 1));
  EXPECT_FALSE(grid.isEditable(kFlow, 2)) << "style removed";
  EXPECT_FALSE(grid.isEditable(kFlow, 0)) << "no value";
  // This column was added without the flag for editing; its choices alone open the cell.
  EXPECT_TRUE(grid.isEditable(kType, 1));
  EXPECT_FALSE(grid.isEditable(kLoss, 1));
  EXPECT_TRUE(grid.isEditable(kLoss, 2));
  EXPECT_TRUE(grid.hasButton(kSet, 1));
  EXPECT_FALSE(grid.hasButton(kSet, 0));
}

// Locked is said only of a number that is there but cannot be changed. Texts and empty cells are
// not counted, even where they take no input.
TEST_F(Grid, ANumberThatTakesNoInputIsLocked) {
  EXPECT_FALSE(grid.isLocked(kFlow, 1));
  EXPECT_TRUE(grid.isLocked(kFlow, 2)) << "style removed";
  EXPECT_TRUE(grid.isLocked(kLoss, 1));
  EXPECT_FALSE(grid.isLocked(kLoss, 2)) << "style added";
  EXPECT_FALSE(grid.isLocked(kType, 1)) << "a text";
  EXPECT_FALSE(grid.isLocked(kFlow, 0)) << "no value";
}

TEST_F(Grid, TextColumnsGiveUpRoomSoThatEveryColumnIsInView) {
  const auto sum = [this] {
    int width = 0;
    for (int column = 0; column < grid.view().model()->columnCount(); ++column)
      width += grid.view().columnWidth(column);
    return width;
  };
  // The resize events are also sent by hand, so that the columns are laid out before the next line
  // measures them.
  const auto narrowTo = [this](int width) {
    grid.view().resize(width, 300);
    for (QWidget* each : {static_cast<QWidget*>(&grid.view()), grid.view().viewport()}) {
      QResizeEvent resized(each->size(), each->size());
      QApplication::sendEvent(each, &resized);
    }
  };
  narrowTo(1000);
  const int wide = grid.view().columnWidth(kType);
  narrowTo(330);
  // Nothing may be left to scroll sideways: the text columns shrink, while the two number columns
  // of equal nominal width stay equal.
  EXPECT_LE(sum(), grid.view().viewport()->width());
  EXPECT_LT(grid.view().columnWidth(kType), wide);
  EXPECT_EQ(grid.view().columnWidth(kFlow), grid.view().columnWidth(kLoss)) << "numbers keep their room";
}

TEST_F(Grid, EndOfEditComesOnceAndOnlyForARealChange) {
  // The cell holds 10.333..., yet typing what it shows is no change. The other three are the same
  // name, the choice already shown, and a word where a number belongs, which brings the message
  // instead of an event.
  grid.edit(kFlow, 1, "10,33");
  grid.edit(kName, 1, "Raum 1");
  grid.choose(kType, 1, "Ventil");
  grid.edit(kFlow, 1, "viel");
  processEvents();
  EXPECT_THAT(page.log, IsEmpty());
  EXPECT_THAT(user.messages, ElementsAre("Bitte geben Sie eine Zahl ein."));

  grid.edit(kFlow, 3, "12,5");
  grid.edit(kName, 1, "Bad");
  grid.choose(kType, 2, "Gitter");
  processEvents();
  EXPECT_THAT(page.log, ElementsAre("edit 2,3 12,5", "edit 1,1 Bad", "edit 3,2 Gitter\r\n125"));
}

TEST_F(Grid, OpenEditorIsDroppedByEscapeAndHandedOverWhenThePageIsLeft) {
  const auto startTyping = [&](const char* text) {
    page.grid.SetCurCell(kName, 1);
    grid.press("Return");
    typeOver(*window.window().focusWidget(), text);
  };
  startTyping("verworfen");
  // Escape throws the typed text away, while leaving the page hands it over, so only the second
  // word may reach the log.
  window.press("Esc");
  startTyping("Flur");
  host.leavePage();
  processEvents();
  EXPECT_THAT(page.log, ElementsAre("edit 1,1 Flur"));
}

TEST_F(Grid, TellsOfKeysAndClicksButNotOfWhatItsOwnerDoes) {
  page.record(GridEvent::RowSelected, "select");
  // Moving the cursor and dropping its row are the program's own doing and stay silent; the
  // selection by the user is the one entry.
  page.grid.SetCurCell(kName, 3);
  page.rows = 3;
  page.grid.Refresh();
  grid.select(1);
  EXPECT_THAT(page.log, ElementsAre("select 0,1 x0"));

  page.log.clear();
  page.grid.on(GridEvent::RowSelected, [](const GridNotification&) {});
  page.record(GridEvent::Insert, "insert");
  page.record(GridEvent::Delete, "delete");
  page.record(GridEvent::RightClick, "menu");
  page.record(GridEvent::CellAction, "button");
  page.record(GridEvent::DoubleClick, "open");
  page.record(GridEvent::HeaderClick, "sort");
  grid.press("F5");
  grid.select(1, 2);
  grid.press("F6");
  // With three rows the line for a new row has index 3. A click there inserts, and so does F5, but
  // F6 on it deletes nothing, so the log holds a single delete.
  grid.clickInsertRow();
  grid.press("F6");
  grid.rightClick(2);
  grid.rightClick(3);
  grid.clickButton(kSet, 1);
  grid.doubleClick(kLoss, 1);
  grid.clickHeader(kFlow);
  EXPECT_THAT(page.log, ElementsAre("insert 0,1 x0", "delete 0,1 x2", "insert 0,3 x0", "menu 0,2 x0",
                                    "menu 0,3 x0", "button 4,1 x0", "open 5,1 x0", "sort 2,0 x0"));
}

TEST_F(Grid, AsksOnlyForTheRowsInViewAndNeverWhilePainting) {
  page.rows = 2000;
  page.requests = 0;
  page.grid.Refresh();
  // About one question for each row to find the end, plus six columns for at most 50 rows in view.
  // Asking for every cell would take 12,000.
  EXPECT_LT(page.requests, 2000 + 50 * 6);

  page.grid.SetCurCell(kName, 1500);
  processEvents();
  // The rows scrolled into view have been fetched by now, so painting has to manage with what the
  // grid already holds.
  page.requests = 0;
  window.window().grab();
  processEvents();
  EXPECT_EQ(page.requests, 0);

  page.grid.Refresh();
  // A refresh keeps both the current row and the place to which the list was scrolled.
  EXPECT_EQ(page.grid.GetCurRow(), 1500);
  EXPECT_GT(grid.view().rowAt(0), 1400);
}

TEST_F(Grid, RefreshPaintsTheCellsThatChangedAndTheWholeListWhenRowsComeOrGo) {
  QTableView& view = grid.view();
  // Paints everything once, so that what is recorded afterwards comes from the refresh alone.
  window.window().grab();
  const auto rectOf = [&](int column, int row) { return view.visualRect(view.model()->index(row, column)); };
  const auto paintAfterRefresh = [&] {
    const PaintedRegion painted(*view.viewport());
    page.grid.Refresh();
    processEvents();
    return painted.region;
  };

  page.change = 1.0;
  const QRegion changed = paintAfterRefresh();
  EXPECT_EQ(grid.text(kFlow, 3), "31,33");
  EXPECT_TRUE(changed.contains(rectOf(kFlow, 3)));
  EXPECT_FALSE(changed.intersects(rectOf(kName, 1)));
  EXPECT_FALSE(changed.intersects(rectOf(kLoss, 3)));

  // The same answers a second time must not repaint a single pixel.
  EXPECT_TRUE(paintAfterRefresh().isEmpty());

  // With a row gone even a cell whose content stayed the same is painted again.
  page.rows = 3;
  EXPECT_TRUE(paintAfterRefresh().contains(rectOf(kName, 1)));
}

TEST_F(Grid, AnEditPaintsTheEditedCellButNotTheRestOfTheGrid) {
  QTableView& view = grid.view();
  window.window().grab();
  const auto rectOf = [&](int column, int row) { return view.visualRect(view.model()->index(row, column)); };
  // Selects the row beforehand, so that painting the selection does not count towards the edit.
  grid.select(1);
  processEvents();

  const PaintedRegion painted(*view.viewport());
  grid.edit(kName, 1, "Bad");
  processEvents();
  EXPECT_THAT(page.log, ElementsAre("edit 1,1 Bad"));
  EXPECT_TRUE(painted.region.contains(rectOf(kName, 1)));
  EXPECT_FALSE(painted.region.intersects(rectOf(kLoss, 3)));
  EXPECT_EQ(QApplication::focusWidget(), &view);
}

TEST_F(Grid, KeepsTheUsersColumnWidthsPerLayoutKey) {
  page.grid.SetLayoutKey("first");
  grid.view().setColumnWidth(kName, 123);

  // Builds a fresh page for each key, so the width can only come from what was stored under that
  // key. Another key must not see it.
  const auto widthUnder = [](const char* key) {
    GridPage other;
    other.grid.SetLayoutKey(key);
    return Driver(other).grid(kGrid).view().columnWidth(kName);
  };
  EXPECT_EQ(widthUnder("first"), 123);
  EXPECT_NE(widthUnder("second"), 123);
}

}  // namespace
}  // namespace ravo
