#include <functional>
#include <string>
#include <vector>

#include "RealInputTest.h"

namespace ravo {
namespace {

using Step = std::function<void(RealInput&)>;

/// What a person does in the room list of the example house, and what the list and the saved file show then.
struct Edit {
  std::string name;
  std::vector<Step> steps;
  /// The room afterwards, by its "Ort", and what that column shows.
  std::string room;
  std::string column;
  std::string shown;
  /// The message that the program gives on the way, if any.
  std::string message;
};

void PrintTo(const Edit& edit, std::ostream* out) { *out << edit.name; }

// The steps.
Step doubleClick(std::string room, std::string column) {
  return [=](RealInput& test) { Person::doubleClick(test.roomListCell(room, column)); };
}
Step click(std::string room, std::string column) {
  return [=](RealInput& test) { Person::click(test.roomListCell(room, column)); };
}
Step type(std::string text) {
  return [=](RealInput&) { Person::type(text); };
}
Step press(std::string keys) {
  return [=](RealInput&) { Person::press(keys); };
}
Step flowBasis(std::string basis) {
  return [=](RealInput& test) { test.chooseFlowBasis(basis); };
}

class RoomListEdits : public RealInput, public testing::WithParamInterface<Edit> {};

TEST_P(RoomListEdits, ArriveWholeAndAreSaved) {
  const Edit& edit = GetParam();
  std::string message;
  for (const Step& step : edit.steps) step(*this);
  if (!edit.message.empty()) message = answerMessage();
  EXPECT_EQ(message, edit.message);
  Person::waitUntil("the room list shows " + edit.room + " again",
                    [&] { return !roomListText(edit.room, "Ort").empty(); });
  EXPECT_EQ(roomListText(edit.room, edit.column), edit.shown);

  save();
  reopen();
  EXPECT_EQ(roomListText(edit.room, edit.column), edit.shown) << "after reopening";
  EXPECT_FALSE(savedRoom(edit.room).is_null()) << edit.room << " is not in the saved file";
}

INSTANTIATE_TEST_SUITE_P(
    RealInput, RoomListEdits,
    testing::Values(Edit{"NameWithASpaceAndEnter",
                         {doubleClick("WC", "Ort"), type("Eltern Bad"), press("Return")},
                         "Eltern Bad",
                         "Ort",
                         "Eltern Bad"},
                    Edit{"NameHandedOverByTab",
                         {doubleClick("WC", "Ort"), type("Eltern Bad"), press("Tab")},
                         "Eltern Bad",
                         "Ort",
                         "Eltern Bad"},
                    Edit{"NameHandedOverByAClickElsewhere",
                         {doubleClick("WC", "Ort"), type("Eltern Bad"), click("Küche", "Lüftungsart")},
                         "Eltern Bad",
                         "Ort",
                         "Eltern Bad"},
                    Edit{"NameTypedOverTheSelectedCell",
                         {click("WC", "Ort"), type("Eltern Bad"), press("Return")},
                         "Eltern Bad",
                         "Ort",
                         "Eltern Bad"},
                    Edit{"EscapeKeepsTheOldName",
                         {doubleClick("WC", "Ort"), type("Eltern Bad"), press("Escape")},
                         "WC",
                         "Ort",
                         "WC"},
                    Edit{"LettersInAFlowAreRefused",
                         {flowBasis("manuell"), doubleClick("WC", "V gesamt"), type("abc"), press("Return")},
                         "WC",
                         "V gesamt",
                         "25",
                         "Bitte geben Sie eine Zahl ein."},
                    // The next cell, V Ventil, is locked for a room without terminals.
                    Edit{"TabGoesOnToTheNextCellThatTakesInput",
                         {flowBasis("manuell"), doubleClick("WC", "V gesamt"), type("30"), press("Tab"),
                          type("7"), press("Return")},
                         "WC",
                         "Abstand",
                         "7"}),
    [](const testing::TestParamInfo<Edit>& info) { return info.param.name; });

}  // namespace
}  // namespace ravo
