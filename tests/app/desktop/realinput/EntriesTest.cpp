#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QStatusBar>
#include <QTabBar>
#include <QTableView>
#include <QTreeView>
#include <string>

#include "RealInputTest.h"
#include "app/desktop/MainWindow.h"
#include "platform/ui/QtBridge.h"
#include "ravo/plan/view/CRAVOLMPStranglaengenDialog.h"
#include "ravo/ui/pages/CPageGeschossRAVO.h"

namespace ravo {
namespace {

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

  void showPartsList() {
    const std::optional<QPoint> place = Person::look([this]() -> std::optional<QPoint> {
      for (const QTabBar* tabs : window_->findChildren<QTabBar*>()) {
        for (int index = 0; index < tabs->count(); ++index) {
          if (tabs->tabText(index) == "Stückliste") return Person::centreOf(*tabs, tabs->tabRect(index));
        }
      }
      return std::nullopt;
    });
    ASSERT_TRUE(place) << "No tab shows the parts list";
    Person::click(*place);
  }

  /// How many of the article the parts list orders, over all its headings.
  double ordered(std::string_view number) {
    return Person::look([&] {
      const QAbstractItemModel& rows = *window_->findChild<QTreeView*>("parts")->model();
      double sum = 0.0;
      for (int row = 0; row < rows.rowCount(); ++row) {
        if (rows.index(row, 2).data().toString() == toQt(number))
          sum += toNumber(fromQt(rows.index(row, 0).data().toString()));
      }
      return sum;
    });
  }

  /// As grids show a number; 0 for a text that is none.
  static double toNumber(const std::string& text) { return toQt(text).replace(',', '.').toDouble(); }

  /// The field of the window in front with that control id; null when it has none.
  const QLineEdit* frontField(int id) {
    return Person::look([&]() -> const QLineEdit* {
      for (const QLineEdit* field : frontWindow().findChildren<QLineEdit*>()) {
        if (field->isVisible() && field->property("id").toInt() == id) return field;
      }
      return nullptr;
    });
  }

  static bool messageIsShown() {
    return Person::look(
        [] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr; });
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

// A bend is not held to whole pieces on the element pages, nor in the plan's length window, and the parts
// list orders what was entered.
TEST_F(RealInputDesigned, ABendTakesAHalfAndIsOrderedAsEntered) {
  showPartsList();
  const struct {
    const char* element;
    const char* article;
    const char* number;
  } places[] = {{"Bad", "Bogen 90°", "ML-B75-90"}, {"ZVT", "Bogen 45°", "ML-B160-45"}};
  for (const auto& place : places) {
    SCOPED_TRACE(place.element);
    clickInTree("network", place.element);
    const QPoint quantity = quantityOf(place.article);
    const double before = ordered(place.number) - toNumber(cellText(quantity));
    Person::doubleClick(quantity);
    Person::type("2.5");
    Person::press("Return");
    EXPECT_TRUE(Person::waitUntil("the bend takes 2.5", [&] { return cellText(quantity) == "2,5"; }));
    EXPECT_FALSE(messageIsShown());
    EXPECT_TRUE(Person::waitUntil("the parts list orders the half",
                                  [&] { return ordered(place.number) == before + 2.5; }));
  }

  clickInTree("building", "Einfamilienhaus");
  clickTab("Luftmengenplan");
  const auto bends = [this] { return ordered("ML-B75-90") + ordered("ML-B75-45"); };
  double expected = bends();
  Person::click(planLink("Kanallaenge_" + std::to_string(networkElement("Kind 2"))));
  Person::focusWindow("Kanallänge");
  for (const int bend : {CRAVOLMPStranglaengenDialog::kBogenA, CRAVOLMPStranglaengenDialog::kBogenB}) {
    const QLineEdit* field = frontField(bend);
    ASSERT_TRUE(field) << "The lengths have no field " << bend;
    expected += 1.5 - toNumber(Person::look([field] { return fromQt(field->text()); }));
    Person::click(Person::look([field] { return Person::centreOf(*field); }));
    Person::press("ctrl+a");
    Person::type("1.5");
  }
  // Leaving the first field applies its rule; the click beside writes what the second one holds.
  Person::click(Person::look([this] { return Person::centreOf(*window_->statusBar()); }));
  ASSERT_TRUE(Person::waitUntil("the lengths are closed", [] { return !QApplication::activeModalWidget(); }));
  EXPECT_FALSE(messageIsShown());
  EXPECT_TRUE(Person::waitUntil("the parts list orders both halves", [&] { return bends() == expected; }));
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
