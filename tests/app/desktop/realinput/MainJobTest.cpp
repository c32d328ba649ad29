/*
 * Takes one project through a whole job with mouse and keys: adding and renaming rooms, entering
 * flows, designing, changing a duct length in the plan, then saving and opening it again. The
 * steps build on each other, so the ones that later steps rely on are asserted and end the test
 * when they fail. Widget state is read inside Person::look, because the tests run on a thread
 * other than the one that owns the widgets.
 */
#include <QTableView>

#include "RealInputTest.h"
#include "app/desktop/MainWindow.h"
#include "platform/common/Files.h"
#include "platform/ui/QtBridge.h"
#include "support/ProjectTest.h"

namespace ravo {
namespace {

class RealInputMainJob : public RealInput {
 protected:
  /// The insert row below the rooms.
  QPoint insertRow() {
    // Worked out anew at each call, since the last row moves down as rooms are added; with two
    // rooms above it, it is row 2.
    return Person::look([this] {
      const QTableView& list = *roomList();
      return Person::centreOfCell(list, list.model()->rowCount() - 1, 2);
    });
  }

  std::string title() {
    return Person::look([this] { return fromQt(window_->windowTitle()); });
  }
};

// The way from an empty project to a designed one, saved and opened again.
TEST_F(RealInputMainJob, APlannerDesignsANewHouse) {
  Person::press("ctrl+n");
  // windowTitle() returns Qt's "[*]" placeholder as it was set, so the comparison holds whether or
  // not there are unsaved changes.
  ASSERT_TRUE(Person::waitUntil("a new project is shown", [this] { return title() == "Unbenannt[*]"; }));

  Person::click(insertRow());
  for (const char* room : {"Wohnen", "Bad", "Fertig"}) pickFromMenu(room);
  ASSERT_TRUE(
      Person::waitUntil("the rooms are listed", [this] { return !roomListText("Bad", "Ort").empty(); }));

  // One name is finished with Return and the other with Tab, so both ways of leaving the cell are
  // covered. From here on the rows are found by their new names.
  Person::doubleClick(roomListCell("Bad", "Ort"));
  Person::type("Eltern Bad");
  Person::press("Return");
  Person::doubleClick(roomListCell("Wohnen", "Ort"));
  Person::type("Wohnen Ost");
  Person::press("Tab");
  EXPECT_EQ(roomListText("Eltern Bad", "Ort"), "Eltern Bad");
  EXPECT_EQ(roomListText("Wohnen Ost", "Ort"), "Wohnen Ost");

  chooseFlowBasis("manuell");
  // Escape drops the 70 and leaves 45; the same entry ended with Return keeps its 55.
  Person::doubleClick(roomListCell("Eltern Bad", "V gesamt"));
  Person::type("70");
  Person::press("Escape");
  EXPECT_EQ(roomListText("Eltern Bad", "V gesamt"), "45");
  Person::doubleClick(roomListCell("Eltern Bad", "V gesamt"));
  Person::type("55");
  Person::press("Return");
  EXPECT_EQ(roomListText("Eltern Bad", "V gesamt"), "55");

  // A new project asks for its catalog first, then for the central unit.
  designAllRooms("ML 200", "Eltern Bad");

  clickTab("Luftmengenplan");
  const std::int64_t terminal = networkElement("Wohnen Ost");
  ASSERT_NE(terminal, 0);
  changeLengthInPlan(terminal, "15");

  // The symbol opens the terminal's page, whose duct is as long now.
  Person::click(planLink(std::to_string(terminal)));
  Person::focusWindow("Wohnen Ost (0.1-1)");
  EXPECT_TRUE(Person::look([this] {
    for (const QTableView* table : frontWindow().findChildren<QTableView*>()) {
      const QAbstractItemModel& cells = *table->model();
      for (int row = 0; row < cells.rowCount(); ++row) {
        if (cells.index(row, 0).data() == "15" && cells.index(row, 1).data() == "m") return true;
      }
    }
    return false;
  })) << "the terminal's page shows no duct of 15 m";
  clickButton("Schließen");
  Person::focusFrontWindow(*window_);

  const std::string path = scratchFolder() + "neubau.json";
  Person::press("ctrl+s");
  enterFileName("Projekt speichern", path);
  ASSERT_TRUE(Person::waitUntil("the project is saved", [this] { return title() == "neubau.json[*]"; }));

  // Without a new project in between, the title left by saving would already satisfy the wait
  // after opening.
  Person::press("ctrl+n");
  Person::waitUntil("a new project is shown", [this] { return title() == "Unbenannt[*]"; });
  Person::press("ctrl+o");
  enterFileName("Projekt öffnen", path);
  ASSERT_TRUE(Person::waitUntil("the project is open again", [this] { return title() == "neubau.json[*]"; }));
  clickTab("Raumliste");
  EXPECT_EQ(roomListText("Eltern Bad", "V gesamt"), "55");
  // The 15 entered in the plan comes back as the room's distance in the list.
  EXPECT_EQ(roomListText("Wohnen Ost", "Abstand"), "15");
  EXPECT_FALSE(savedRoom(path, "Eltern Bad").is_null());
  EXPECT_FALSE(savedRoom(path, "Wohnen Ost").is_null());
}

}  // namespace
}  // namespace ravo
