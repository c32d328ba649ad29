/*
 * Sends keys, clicks and focus requests by running xdotool from the test's thread, and reads
 * widgets in closures that run on the program's thread. A typical step finds a place or window
 * there, sends the input, then polls for its effect with waitUntil(). Keys go to whichever window
 * has the keyboard, so a focus call has to come before type() or press().
 */
#include "Person.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTableView>
#include <QThread>
#include <chrono>
#include <thread>
#include <vector>

#include "platform/ui/QtBridge.h"
#include "support/Process.h"

namespace ravo {
namespace {

using namespace std::chrono_literals;

constexpr auto kPatience = 20s;
constexpr auto kPollInterval = 50ms;
/// What a person takes to look at the screen before going on.
constexpr auto kGlance = 300ms;

/// This xdotool waits half the delay that it is given after each key.
std::string delay() { return std::to_string(2 * Person::kKeyDelay); }

}  // namespace

void Person::onProgramThread(const std::function<void()>& work) {
  // A question may be asked within another one.
  if (QThread::currentThread() == qApp->thread()) return work();
  // Blocking keeps what `work` captures by reference alive until it has run. On the program's own
  // thread this call would wait for itself forever, hence the check above.
  QMetaObject::invokeMethod(qApp, work, Qt::BlockingQueuedConnection);
}

void Person::xdotool(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), "xdotool");
  const ProcessResult result = runProgram(arguments);
  EXPECT_EQ(result.status, 0) << arguments[1] << ": " << result.errors;
  // The program has the events now; let it act on them.
  std::this_thread::sleep_for(std::chrono::milliseconds(kKeyDelay));
}

bool Person::waitUntil(std::string_view what, const std::function<bool()>& condition) {
  for (const auto end = std::chrono::steady_clock::now() + kPatience;
       std::chrono::steady_clock::now() < end;) {
    // Asked before the first sleep, so a condition that already holds costs no pause.
    if (look(condition)) return true;
    std::this_thread::sleep_for(kPollInterval);
  }
  const std::string shown = look([] {
    std::string titles;
    for (const QWidget* each : QApplication::topLevelWidgets()) {
      if (each->isVisible())
        titles += " \"" + fromQt(each->windowTitle()) + "\" (" + each->metaObject()->className() + ")";
    }
    return titles;
  });
  ADD_FAILURE() << "Waited in vain until " << what << ". Shown:" << shown;
  return false;
}

void Person::type(std::string_view text) {
  // "--" lets a text begin with "-".
  xdotool({"type", "--delay", delay(), "--", std::string(text)});
}

void Person::press(std::string_view keys) {
  std::vector<std::string> arguments{"key", "--delay", delay()};
  for (std::size_t start = 0; start < keys.size();) {
    // "Tab Return" gives "Tab" from 0 to 3, then "Return" from 4 to the end, where min() replaces
    // npos. Two spaces in a row give end == start, and nothing is added.
    const std::size_t end = std::min(keys.find(' ', start), keys.size());
    if (end > start) arguments.emplace_back(keys.substr(start, end - start));
    start = end + 1;
  }
  xdotool(arguments);
}

void Person::click(QPoint onScreen, int count) {
  // The server takes the requests in order, so the click is where the pointer went.
  xdotool({"mousemove", std::to_string(onScreen.x()), std::to_string(onScreen.y()), "click", "--repeat",
           std::to_string(count), "--delay", "80", "1"});
  std::this_thread::sleep_for(kGlance);
}

void Person::focusWindow(std::string_view title) {
  const QString prefix = toQt(title);
  WId window = 0;
  waitUntil("a window \"" + std::string(title) + "\" is shown", [&] {
    for (QWidget* each : QApplication::topLevelWidgets()) {
      if (each->isVisible() && each->windowTitle().startsWith(prefix)) {
        window = each->winId();
        return true;
      }
    }
    return false;
  });
  // Still 0 when the wait failed; the failure is already recorded then.
  if (window != 0) giveKeyboard(window);
}

void Person::focusFrontWindow(QWidget& main) {
  giveKeyboard(look([&main] {
    const QWidget* modal = QApplication::activeModalWidget();
    return (modal ? modal : &main)->winId();
  }));
}

void Person::giveKeyboard(WId window) {
  xdotool({"windowfocus", "--sync", std::to_string(window)});
  // --sync waits for the X server only; Qt learns of the new focus later, through its own event
  // loop.
  waitUntil("the window has the keyboard", [&] {
    const QWidget* active = QApplication::activeWindow();
    return active && active->winId() == window;
  });
}

QPoint Person::centreOf(const QWidget& widget, const QRect& area) {
  return widget.mapToGlobal(area.center());
}

QPoint Person::centreOfCell(const QTableView& table, int row, int column) {
  const QModelIndex index = table.model()->index(row, column);
  const_cast<QTableView&>(table).scrollTo(index);
  // visualRect() counts from the viewport, not from the table with its headers, and is asked after
  // scrolling because scrolling moves it.
  return centreOf(*table.viewport(), table.visualRect(index));
}

}  // namespace ravo
