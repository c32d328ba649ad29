#include <QApplication>
#include <QTableView>
#include <string>

#include "RealInputTest.h"
#include "app/desktop/MainWindow.h"
#include "platform/ui/QtBridge.h"
#include "ravo/ui/pages/CPageGeschossRAVO.h"

namespace ravo {
namespace {

const std::string kWholePieces = "Es dürfen nur ganzzahlige Stückzahlen eingegeben werden!";

/// The room list of the floor EG, whose flows the user enters.
class RealInputFloor : public RealInput {
 protected:
  RealInputFloor() {
    clickInTree("building", "EG");
    Person::waitUntil("the floor's page is shown",
                      [this] { return pageField(CPageGeschossRAVO::kName) == "EG"; });
    chooseFlowBasis("manuell");
    // The grid's current cell is a flow, which a key typed into the grid would overwrite.
    Person::click(roomListCell("Wohnen", "V gesamt"));
    Person::press("Escape");
  }

  void renameTheFloor() {
    Person::click(pageFieldPlace(CPageGeschossRAVO::kName));
    Person::press("ctrl+a");
    Person::type("Erdgeschoss");
  }
};

TEST_F(RealInputFloor, WhatIsTypedAfterARenameGoesWhereTheUserPutIt) {
  renameTheFloor();
  Person::click(pageFieldPlace(CPageGeschossRAVO::kNummer));
  Person::type("1");
  EXPECT_EQ(pageField(CPageGeschossRAVO::kNummer), "1");

  renameTheFloor();
  Person::press("Tab");
  Person::type("20");
  Person::press("Return");

  EXPECT_EQ(pageField(CPageGeschossRAVO::kName), "Erdgeschoss");
  EXPECT_EQ(roomListText("Wohnen", "V gesamt"), "60");
  EXPECT_EQ(roomListText("Wohnen", "Bezeichnung"), "");
}

/// The example house, designed by the program.
class RealInputDesigned : public RealInput {
 protected:
  RealInputDesigned() { designAllRooms("ML ", "Bad"); }

  /// The grid of the window in front whose first column has that article.
  QPoint quantityOf(std::string_view article) {
    const std::optional<QPoint> place = Person::look([&]() -> std::optional<QPoint> {
      for (const QTableView* table : frontWindow().findChildren<QTableView*>()) {
        const QAbstractItemModel& cells = *table->model();
        for (int row = 0; table->isVisible() && row < cells.rowCount(); ++row) {
          for (int column = 0; column < cells.columnCount(); ++column) {
            if (cells.index(row, column).data().toString().contains(toQt(article)))
              return Person::centreOfCell(*table, row, 0);
          }
        }
      }
      return std::nullopt;
    });
    if (!place) ADD_FAILURE() << "No grid shows " << article;
    return place.value_or(QPoint());
  }

  std::string cellText(QPoint onScreen) {
    return Person::look([onScreen] {
      const QWidget* viewport = QApplication::widgetAt(onScreen);
      const auto* table = viewport ? qobject_cast<const QTableView*>(viewport->parentWidget()) : nullptr;
      return table ? fromQt(table->indexAt(viewport->mapFromGlobal(onScreen)).data().toString())
                   : std::string();
    });
  }
};

// Half a bend cannot be ordered, on whichever page its quantity is entered.
TEST_F(RealInputDesigned, APieceIsWhole) {
  const struct {
    const char* element;
    const char* article;
  } places[] = {{"Bad", "Bogen 90°"}, {"ZVT", "Bogen 45°"}};
  for (const auto& place : places) {
    SCOPED_TRACE(place.element);
    clickInTree("network", place.element);
    const QPoint quantity = quantityOf(place.article);
    const std::string before = cellText(quantity);
    ASSERT_FALSE(before.empty());
    Person::doubleClick(quantity);
    Person::type("1.5");
    Person::press("Return");
    EXPECT_EQ(answerMessage(), kWholePieces);
    EXPECT_EQ(cellText(quantityOf(place.article)), before);
  }
}

// A negative length lies within what the field's number could be, but is no length.
TEST_F(RealInputDesigned, ALengthBelowZeroInThePlanIsRefusedWithItsReason) {
  clickTab("Luftmengenplan");
  const std::int64_t terminal = networkElement("Bad");
  for (const char* leave : {"Tab", "Return"}) {
    SCOPED_TRACE(leave);
    Person::click(planLink("Kanallaenge_" + std::to_string(terminal)));
    Person::focusWindow("Kanallänge");
    Person::type("-5");
    Person::press(leave);
    EXPECT_EQ(answerMessage(), "Bitte geben Sie eine Zahl von 0 bis 1000 ein.");
    Person::focusWindow("Kanallänge");
    Person::press("Escape");
    ASSERT_TRUE(
        Person::waitUntil("the lengths are closed", [] { return !QApplication::activeModalWidget(); }));
    Person::focusFrontWindow(*window_);
  }
  clickTab("Raumliste");
  ASSERT_TRUE(Person::waitUntil("the room list is shown", [this] { return roomList() != nullptr; }));
  EXPECT_EQ(roomListText("Bad", "Abstand"), "9");
}

}  // namespace
}  // namespace ravo
