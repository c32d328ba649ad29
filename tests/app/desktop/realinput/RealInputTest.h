#pragma once

#include <gtest/gtest.h>

#include <QPoint>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "Person.h"

class QTableView;

namespace ravo {

class MainWindow;
class ScopedPrompts;
class WindowPrompts;

/// The program's window with a copy of the example house, which a Person works.
class RealInput : public testing::Test {
 public:
  RealInput();
  ~RealInput() override;

  // From the test's thread; the steps of a table of cases use them too.

  /// Where the room list shows that room's cell; the room is found by the text of its "Ort".
  QPoint roomListCell(std::string_view room, std::string_view column);
  /// The text of that cell; empty when the room list has no such room.
  std::string roomListText(std::string_view room, std::string_view column);
  /// Picks "manuell" or "DIN 1946-6" as the flow basis of the room list, and answers a question with Enter.
  void chooseFlowBasis(std::string_view basis);
  /// Opens the list of the visible combo box that offers `item` and clicks the item, found by its start.
  void choose(std::string_view item);
  /// A visible button of the window in front, by its text without the "&".
  void clickButton(std::string_view text);
  /// An item of the open menu, by its text; "Wohnen" also finds "2x Wohnen".
  void pickFromMenu(std::string_view text);
  void clickTab(std::string_view title);
  /// Clicks the first item of the "building" or "network" tree whose caption starts so.
  void clickInTree(std::string_view tree, std::string_view caption);
  /// The text of the shown page's field with that control id; nothing while no page shows it.
  std::optional<std::string> pageField(int id);
  /// Where that field of the shown page is.
  QPoint pageFieldPlace(int id);
  /// The id of the first element in the network tree whose caption starts so; 0 when there is none.
  std::int64_t networkElement(std::string_view caption);
  /// Where the plan that is shown has that link, scrolled into view.
  QPoint planLink(const std::string& anchor);
  /// Designs all rooms with the first central unit whose name starts so. The first design of a project shows
  /// the global settings first. Done when `room` has its terminal.
  void designAllRooms(std::string_view device, std::string_view room);
  /// Clicks the length of the terminal's duct in the plan that is shown, types the new one and closes the
  /// lengths that follow.
  void changeLengthInPlan(std::int64_t terminal, std::string_view metres);
  /// Waits for a message box, gives the keyboard to it, and closes it with Enter. Gives its text.
  std::string answerMessage();
  /// With Ctrl+S; waits until the window no longer shows unsaved changes.
  void save();
  /// Types the path into the file dialog of that title, which must be open or about to open, and presses
  /// Enter.
  void enterFileName(std::string_view dialogTitle, const std::string& path);
  /// Opens the saved file again in the same window.
  void reopen();
  /// The room of that name in the saved file; null when there is none.
  nlohmann::json savedRoom(std::string_view name) const { return savedRoom(path_, name); }
  static nlohmann::json savedRoom(const std::string& path, std::string_view name);

  /// On the program's thread. Null while none is shown.
  QTableView* roomList() const;
  /// The innermost modal window, else the program's window.
  QWidget& frontWindow() const;

 protected:
  std::string path_;
  std::unique_ptr<MainWindow> window_;

 private:
  std::unique_ptr<WindowPrompts> prompts_;
  std::unique_ptr<ScopedPrompts> installed_;
};

}  // namespace ravo
