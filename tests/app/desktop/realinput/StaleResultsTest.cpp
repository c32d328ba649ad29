#include <QTreeView>
#include <string>

#include "RealInputTest.h"
#include "app/desktop/MainWindow.h"
#include "platform/ui/QtBridge.h"
#include "ravo/ui/elements/CRAVOZentralgeraetPage.h"

namespace ravo {
namespace {

/// The example house, designed by the program, and the places where its results are shown.
class RealInputDesignedHouse : public RealInput {
 protected:
  RealInputDesignedHouse() { designAllRooms("ML ", "Bad"); }

  /// Deletes a floor from the building's room list, as its heading row offers.
  void deleteFloor(std::string_view floor) {
    Person::click(roomListCell(floor, "Ort"));
    Person::press("F6");
    answerMessage();
    Person::waitUntil("the floor is gone", [&] { return roomListText(floor, "Ort").empty(); });
  }

  /// The value beside the first line of the information pane that starts so.
  std::string information(std::string_view label) {
    return Person::look([&] {
      const QAbstractItemModel& lines = *window_->findChild<QTreeView*>("info")->model();
      for (int row = 0; row < lines.rowCount(); ++row) {
        if (lines.index(row, 0).data().toString() == toQt(label))
          return fromQt(lines.index(row, 1).data().toString());
      }
      return std::string();
    });
  }
};

TEST_F(RealInputDesignedHouse, CentralUnitShowsNoStrandLossesOnceAllRoomsAreGone) {
  deleteFloor("EG");
  deleteFloor("OG");
  clickInTree("network", "Zentralgerät");
  ASSERT_TRUE(Person::waitUntil("the central unit's page is shown", [this] {
    return pageField(CRAVOZentralgeraetPage::kErforderlicherDruck).has_value();
  }));
  for (const int field : {CRAVOZentralgeraetPage::kStrangZuluft, CRAVOZentralgeraetPage::kStrangAbluft,
                          CRAVOZentralgeraetPage::kStrangAussenluft, CRAVOZentralgeraetPage::kStrangFortluft,
                          CRAVOZentralgeraetPage::kErforderlicherDruck}) {
    EXPECT_EQ(pageField(field), "0.0") << field;
  }
}

TEST_F(RealInputDesignedHouse, InformationFollowsALengthChangedInThePlan) {
  const std::string feedLoss = "Druckverlust Zuleitung, Drosseln offen:";
  Person::click(roomListCell("Bad", "Lüftungsart"));
  ASSERT_TRUE(
      Person::waitUntil("the room's report is shown", [&] { return !information(feedLoss).empty(); }));
  const std::string before = information(feedLoss);

  clickTab("Luftmengenplan");
  changeLengthInPlan(networkElement("Bad"), "15");
  const std::string after = information(feedLoss);
  EXPECT_NE(after, before);

  // The room list builds the report anew.
  clickTab("Raumliste");
  ASSERT_TRUE(Person::waitUntil("the room list is shown", [this] { return roomList() != nullptr; }));
  Person::click(roomListCell("Bad", "Lüftungsart"));
  EXPECT_EQ(information(feedLoss), after);
}

}  // namespace
}  // namespace ravo
