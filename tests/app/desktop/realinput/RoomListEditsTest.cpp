/*
 * Runs a table of edits on the room list, each as a test with its own window and its own copy of
 * the house. A case holds its steps as closures, which are built when the tests are registered,
 * long before a window exists; they store only texts and receive the fixture when they run. The
 * test body then compares the message and the cell, saves, opens the file again and compares once
 * more.
 */
#include <functional>
#include <string>
#include <vector>

#include "RealInputTest.h"

namespace ravo {
namespace {

using Step = std::function<void(RealInput&)>;

/// What a person does in the room list of the example house, and what the list and the saved file show then.
struct Edit {
  // Becomes part of the test's name, so it must be unique and made of letters and digits, without
  // spaces.
  std::string name;
  // Run in order, each relying on the focus and selection that the one before it left.
  std::vector<Step> steps;
  /// The room afterwards, by its "Ort", and what that column shows.
  std::string room;
  std::string column;
  // Compared as text, exactly as the list formats it: "13", not 13.0.
  std::string shown;
  /// The message that the program gives on the way, if any.
  std::string message;
};

// GoogleTest finds this by the argument's namespace and prints the name in its reports; otherwise
// it would dump the bytes of the struct.
void PrintTo(const Edit& edit, std::ostream* out) { *out << edit.name; }

// The steps.
Step doubleClick(std::string room, std::string column) {
  // Copies the texts, since the parameters are gone when the step runs. The cell is located only
  // then, because earlier steps may have moved it.
  return [=](RealInput& test) { Person::doubleClick(test.roomListCell(room, column)); };
}
Step click(std::string room, std::string column) {
  // While another cell is being edited, this click also takes the focus from its editor.
  return [=](RealInput& test) { Person::click(test.roomListCell(room, column)); };
}
Step type(std::string text) {
  return [=](RealInput&) { Person::type(text); };
}
Step press(std::string keys) {
  // Takes key names, not text: "Return" is one key here, but six letters in type().
  return [=](RealInput&) { Person::press(keys); };
}
Step flowBasis(std::string basis) {
  // Also answers the question that "manuell" brings up, so that text does not belong in
  // Edit::message.
  return [=](RealInput& test) { test.chooseFlowBasis(basis); };
}

class RoomListEdits : public RealInput, public testing::WithParamInterface<Edit> {};

TEST_P(RoomListEdits, ArriveWholeAndAreSaved) {
  const Edit& edit = GetParam();
  std::string message;
  for (const Step& step : edit.steps) step(*this);
  // Asked for only when expected, as waiting for a message that never comes fails the test.
  // Otherwise both sides of the comparison are empty.
  if (!edit.message.empty()) message = answerMessage();
  EXPECT_EQ(message, edit.message);
  // Looks for the name that the room should have by now, "Eltern Bad" after a renaming and "WC"
  // after Escape, and so gives the list time to take the edit over.
  Person::waitUntil("the room list shows " + edit.room + " again",
                    [&] { return !roomListText(edit.room, "Ort").empty(); });
  EXPECT_EQ(roomListText(edit.room, edit.column), edit.shown);

  save();
  reopen();
  // The value now comes from the file, so an edit that changed only the display would show here.
  EXPECT_EQ(roomListText(edit.room, edit.column), edit.shown) << "after reopening";
  // Checks the name alone; the edited value was compared through the list above.
  EXPECT_FALSE(savedRoom(edit.room).is_null()) << edit.room << " is not in the saved file";
}

// The last argument turns each case's name into the end of the test's name. In the final case 30
// goes into "V gesamt", Tab passes over the locked cell, and 7 must land in "Abstand".
INSTANTIATE_TEST_SUITE_P(
    RealInput, RoomListEdits,
    testing::Values(
        Edit{.name = "NameWithASpaceAndEnter",
             .steps = {doubleClick("WC", "Ort"), type("Eltern Bad"), press("Return")},
             .room = "Eltern Bad",
             .column = "Ort",
             .shown = "Eltern Bad"},
        Edit{.name = "NameHandedOverByTab",
             .steps = {doubleClick("WC", "Ort"), type("Eltern Bad"), press("Tab")},
             .room = "Eltern Bad",
             .column = "Ort",
             .shown = "Eltern Bad"},
        Edit{.name = "NameHandedOverByAClickElsewhere",
             .steps = {doubleClick("WC", "Ort"), type("Eltern Bad"), click("Küche", "Lüftungsart")},
             .room = "Eltern Bad",
             .column = "Ort",
             .shown = "Eltern Bad"},
        Edit{.name = "NameTypedOverTheSelectedCell",
             .steps = {click("WC", "Ort"), type("Eltern Bad"), press("Return")},
             .room = "Eltern Bad",
             .column = "Ort",
             .shown = "Eltern Bad"},
        Edit{.name = "EscapeKeepsTheOldName",
             .steps = {doubleClick("WC", "Ort"), type("Eltern Bad"), press("Escape")},
             .room = "WC",
             .column = "Ort",
             .shown = "WC"},
        Edit{.name = "LettersInAFlowAreRefused",
             .steps = {flowBasis("manuell"), doubleClick("WC", "V gesamt"), type("abc"), press("Return")},
             .room = "WC",
             .column = "V gesamt",
             .shown = "25",
             .message = "Bitte geben Sie eine Zahl ein."},
        // A number beyond what a room can have is refused, and the user is told what it takes.
        Edit{.name = "ANegativeAreaIsRefused",
             .steps = {doubleClick("Küche", "Fläche"), type("-5"), press("Return")},
             .room = "Küche",
             .column = "Fläche",
             .shown = "13",
             .message = "Bitte geben Sie eine Zahl von 0 bis 10000 ein."},
        Edit{.name = "AnAreaTooLargeIsRefused",
             .steps = {doubleClick("Küche", "Fläche"), type("1e9"), press("Return")},
             .room = "Küche",
             .column = "Fläche",
             .shown = "13",
             .message = "Bitte geben Sie eine Zahl von 0 bis 10000 ein."},
        Edit{
            .name = "AFlowTooLargeIsRefused",
            .steps = {flowBasis("manuell"), doubleClick("WC", "V gesamt"), type("99999999"), press("Return")},
            .room = "WC",
            .column = "V gesamt",
            .shown = "25",
            .message = "Bitte geben Sie eine Zahl von 0 bis 100000 ein."},
        Edit{.name = "ANegativeFlowIsRefused",
             .steps = {flowBasis("manuell"), doubleClick("WC", "V gesamt"), type("-5"), press("Return")},
             .room = "WC",
             .column = "V gesamt",
             .shown = "25",
             .message = "Bitte geben Sie eine Zahl von 0 bis 100000 ein."},
        // V Ventil, the next cell, is locked for a room without terminals.
        Edit{.name = "TabGoesOnToTheNextCellThatTakesInput",
             .steps = {flowBasis("manuell"), doubleClick("WC", "V gesamt"), type("30"), press("Tab"),
                       type("7"), press("Return")},
             .room = "WC",
             .column = "Abstand",
             .shown = "7"}),
    [](const testing::TestParamInfo<Edit>& info) { return info.param.name; });

}  // namespace
}  // namespace ravo
