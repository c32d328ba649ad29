#pragma once

#include <gtest/gtest.h>

#include <QPoint>
#include <memory>
#include <nlohmann/json.hpp>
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
  /// Waits for a message box, gives the keyboard to it, and closes it with Enter. Gives its text.
  std::string answerMessage();
  /// With Ctrl+S; waits until the window no longer shows unsaved changes.
  void save();
  /// Opens the saved file again in the same window.
  void reopen();
  /// The room of that name in the saved file; null when there is none.
  nlohmann::json savedRoom(std::string_view name) const;

  /// On the program's thread. Null while none is shown.
  QTableView* roomList() const;

 protected:
  std::string path_;
  std::unique_ptr<MainWindow> window_;

 private:
  std::unique_ptr<WindowPrompts> prompts_;
  std::unique_ptr<ScopedPrompts> installed_;
};

}  // namespace ravo
