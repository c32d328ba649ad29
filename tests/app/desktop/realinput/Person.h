#pragma once

#include <QMetaObject>
#include <QPoint>
#include <QRect>
#include <QWidget>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

class QTableView;

namespace ravo {

/// Works the program as a person does: with keys and clicks that go through the X server, at a person's pace,
/// while the program's event loop runs on its own thread.
///
/// Everything here is called from the test's thread. What touches a widget runs on the program's thread
/// through look(), and waits for it; modal windows do not get in the way, for their own event loops serve it.
class Person {
 public:
  /// Milliseconds between two keys.
  static constexpr int kKeyDelay = 120;

  /// Runs `question` on the program's thread and gives its answer.
  template <class Question>
  static auto look(Question question) -> std::invoke_result_t<Question> {
    using Answer = std::invoke_result_t<Question>;
    if constexpr (std::is_void_v<Answer>) {
      onProgramThread(question);
    } else {
      std::optional<Answer> answer;
      onProgramThread([&] { answer.emplace(question()); });
      return std::move(*answer);
    }
  }

  /// Waits, with the program running, until `condition` holds on the program's thread. Fails the test with
  /// `what` when it does not within a few seconds.
  static bool waitUntil(std::string_view what, const std::function<bool()>& condition);

  /// Types the text key by key.
  static void type(std::string_view text);
  /// Presses keys one after the other, as xdotool names them: "Return", "Tab", "ctrl+s".
  static void press(std::string_view keys);
  static void click(QPoint onScreen, int count = 1);
  static void doubleClick(QPoint onScreen) { click(onScreen, 2); }

  /// Waits for a visible window whose title starts with `title`, and gives it the keyboard, as a window
  /// manager would. Without one the X server leaves the keyboard where it was, also when that window closes.
  static void focusWindow(std::string_view title);
  /// The innermost modal window, else `main`.
  static void focusFrontWindow(QWidget& main);

  // Places on the screen, to be asked on the program's thread.
  static QPoint centreOf(const QWidget& widget, const QRect& area);
  static QPoint centreOf(const QWidget& widget) { return centreOf(widget, widget.rect()); }
  static QPoint centreOfCell(const QTableView& table, int row, int column);

 private:
  static void onProgramThread(const std::function<void()>& work);
  static void giveKeyboard(WId window);
  static void xdotool(std::vector<std::string> arguments);
};

}  // namespace ravo
