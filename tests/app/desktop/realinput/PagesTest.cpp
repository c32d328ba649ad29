/*
 * Works on the pages of a designed house: one test changes a room's kind, the other enters flows
 * that must be refused. The helpers find widgets by control id or column header among those
 * visible at the moment, and return plain texts that the matchers can compare. Each test first
 * opens its element in a tree and waits for a known field value, so that nothing is read from the
 * page shown before.
 */
#include <gmock/gmock.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QTreeView>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "RealInputTest.h"
#include "app/desktop/MainWindow.h"
#include "platform/ui/QtBridge.h"
#include "ravo/ui/elements/Elementseite.h"
#include "ravo/ui/pages/CPageRaumRAVO.h"

namespace ravo {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::HasSubstr;
using testing::Not;

/// The example house, designed by the program, worked on the pages of its elements.
class RealInputPages : public RealInput {
 protected:
  RealInputPages() { designAllRooms("ML ", "Bad"); }

  /// Recalculates with F9, as a planner does to see the messages of what was changed.
  std::vector<std::string> messagesAfterF9() {
    Person::press("F9");
    // A fixed pause, because the callers expect certain messages to be absent, and an absence
    // gives no event to wait for.
    std::this_thread::sleep_for(std::chrono::seconds(1));
    return Person::look([this] {
      const QAbstractItemModel& lines = *window_->findChild<QTreeView*>("messages")->model();
      std::vector<std::string> texts;
      for (int row = 0; row < lines.rowCount(); ++row)
        texts.push_back(fromQt(lines.index(row, 2).data().toString()));
      return texts;
    });
  }

  // Hidden labels are passed over. Without a match the text is empty, so a caller can go on
  // polling until the label appears.
  std::string pageLabel(int id) {
    return Person::look([&] {
      for (const QLabel* label : window_->findChildren<QLabel*>()) {
        if (label->isVisible() && label->property("id").toInt() == id) return fromQt(label->text());
      }
      return std::string();
    });
  }

  /// The cells of the shown page's grid in the column of that header.
  std::vector<std::string> pageGridColumn(std::string_view header) {
    // Joins the matching columns of all visible grids. A header that is not found gives an empty
    // list, not a failure.
    return Person::look([&] {
      std::vector<std::string> cells;
      for (const QTableView* grid : window_->findChildren<QTableView*>()) {
        const QAbstractItemModel& model = *grid->model();
        for (int column = 0; grid->isVisible() && column < model.columnCount(); ++column) {
          if (model.headerData(column, Qt::Horizontal).toString() != toQt(header)) continue;
          for (int row = 0; row < model.rowCount(); ++row)
            cells.push_back(fromQt(model.index(row, column).data().toString()));
        }
      }
      return cells;
    });
  }

  /// Clicks the combo box with that id on the shown page and, should its list open, the entry.
  void tryToChoose(int id, std::string_view entry) {
    // The pointer is fetched on the program's thread and is used again only inside further looks.
    QComboBox* box = Person::look([&]() -> QComboBox* {
      for (QComboBox* each : window_->findChildren<QComboBox*>()) {
        if (each->isVisible() && each->property("id").toInt() == id) return each;
      }
      return nullptr;
    });
    ASSERT_NE(box, nullptr);
    Person::click(Person::look([box] { return Person::centreOf(*box); }));
    // A list that stays closed is an accepted outcome, so this pauses instead of waiting for it to
    // open, and then returns with nothing chosen.
    std::this_thread::sleep_for(std::chrono::milliseconds(800));
    if (!Person::look([box] { return box->view()->isVisible(); })) return;
    Person::click(Person::look([box, &entry] {
      // The entry is found by its text in the model but clicked in the list's viewport, as
      // visualRect() counts from there.
      const QModelIndex index = box->model()->index(box->findText(toQt(entry)), 0);
      return Person::centreOf(*box->view()->viewport(), box->view()->visualRect(index));
    }));
  }
};

TEST_F(RealInputPages, ARoomChangesItsKindWhereTheKindCounts) {
  clickInTree("building", "0.1");
  ASSERT_TRUE(Person::waitUntil("the room's page is shown",
                                [this] { return pageField(CPageRaumRAVO::kName) == "Wohnen"; }));

  // The combo box beside "Ändern" would move the terminals and leave the kind, which is the concept's.
  tryToChoose(CPageRaumRAVO::kRaumart, "Abluftraum");
  // Each() also holds for an empty list, so having no messages at all passes.
  EXPECT_THAT(messagesAfterF9(), Each(Not(HasSubstr("Abluftdurchlass in einem Zuluftraum"))));
  EXPECT_EQ(pageLabel(CPageRaumRAVO::kRaumartText), "Zuluftraum");
  // The first matcher also proves that the grid was found: on an empty list the second would hold
  // by itself.
  EXPECT_THAT(pageGridColumn("Typ"),
              AllOf(Contains(HasSubstr("Zuluftventil")), Not(Contains(HasSubstr("Abluft")))));

  // The kind is changed in the concept's window instead. The label and the terminals in the grid
  // must then both follow, from supply to extract.
  clickButton("Ändern");
  Person::focusWindow("Lüftungskonzept");
  choose("Abluftraum");
  clickButton("OK");
  Person::focusFrontWindow(*window_);
  ASSERT_TRUE(Person::waitUntil("the room is an extract room",
                                [this] { return pageLabel(CPageRaumRAVO::kRaumartText) == "Abluftraum"; }));
  EXPECT_THAT(pageGridColumn("Typ"),
              AllOf(Contains(HasSubstr("Abluftventil")), Not(Contains(HasSubstr("Zuluft")))));
  EXPECT_THAT(messagesAfterF9(), Each(Not(HasSubstr("Bitte alle Räume neuauslegen"))));
}

TEST_F(RealInputPages, ATerminalsFlowTakesWhatTheRoomListTakes) {
  chooseFlowBasis("manuell");
  clickInTree("network", "Bad (1.4-1)");
  ASSERT_TRUE(Person::waitUntil("the terminal's page is shown",
                                [this] { return pageField(Elementseite::kVolumenstrom) == "45"; }));
  // One value below the range of 0 to 100000 and one above it. Tab leaves the field, which brings
  // up the message.
  for (const char* flow : {"-50", "999999"}) {
    Person::click(pageFieldPlace(Elementseite::kVolumenstrom));
    // Selects the old text so that typing replaces it; otherwise the new digits would join the 45.
    Person::press("ctrl+a");
    Person::type(flow);
    Person::press("Tab");
    EXPECT_EQ(answerMessage(), "Bitte geben Sie eine Zahl von 0 bis 100000 ein.") << flow;
    // The refused entry gives way to the former 45, so the second round starts from the same state
    // as the first.
    EXPECT_EQ(pageField(Elementseite::kVolumenstrom), "45") << flow;
  }
}

}  // namespace
}  // namespace ravo
