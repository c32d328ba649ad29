/*
 * Plays the host program for window tests: it shows one page at a time and answers the dialogs and
 * menus that open. A test queues a script before the action that opens something. An event filter
 * on the application notices the opening and, from a timer, passes the window to the script at the
 * front of the queue. What goes wrong in a script is recorded as a test failure, and so are
 * scripts still waiting when the session ends.
 */
#include "support/ui/WindowSession.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>
#include <deque>
#include <map>

#include "platform/common/ScopedValue.h"
#include "platform/host/CProjekt.h"
#include "platform/host/HostShell.h"
#include "platform/ui/QtBridge.h"
#include "platform/ui/UserAction.h"
#include "support/ui/Input.h"

namespace ravo {
namespace {

constexpr QSize kPageSize(1100, 640);

/// The actions that have a command, with those of the submenus in their place.
std::vector<QAction*> commandsOf(const QMenu& menu) {
  std::vector<QAction*> actions;
  for (QAction* action : menu.actions()) {
    if (action->menu()) {
      std::ranges::copy(commandsOf(*action->menu()), std::back_inserter(actions));
    } else if (!action->isSeparator()) {
      actions.push_back(action);
    }
  }
  return actions;
}

// A command equal to the item wins; otherwise the captions are searched, and findEntry throws if
// none fits. Both lists come from commandsOf in the same order, so an index into either one picks
// the right action.
QAction& actionOf(QMenu& menu, std::string_view item) {
  const MenuDriver driver(menu);
  const std::vector<std::string> commands = driver.commands();
  const auto found = std::ranges::find(commands, item);
  return *commandsOf(
      menu)[found != commands.end() ? found - commands.begin() : findEntry(driver.captions(), item)];
}

}  // namespace

std::vector<std::string> MenuDriver::commands() const {
  std::vector<std::string> texts;
  for (const QAction* action : commandsOf(menu_)) texts.push_back(fromQt(action->data().toString()));
  return texts;
}

std::vector<std::string> MenuDriver::captions() const {
  std::vector<std::string> texts;
  // Menu texts double an ampersand that is to be shown: "A && B" is read as "A & B".
  for (const QAction* action : commandsOf(menu_)) texts.push_back(fromQt(action->text().replace("&&", "&")));
  return texts;
}

bool MenuDriver::isEnabled(std::string_view command) const { return actionOf(menu_, command).isEnabled(); }

bool MenuDriver::isChecked(std::string_view command) const { return actionOf(menu_, command).isChecked(); }

void MenuDriver::pick(std::string_view item) {
  QAction& action = actionOf(menu_, item);
  require(action.isEnabled(), std::string(item) + " is greyed");
  auto* holder = qobject_cast<QMenu*>(action.parent());
  // An action in a submenu can be triggered by key only once that submenu is open, so its entry in
  // the main menu is made active and Right pressed first. Return then goes to the menu that holds
  // the action.
  if (holder && holder != &menu_) {
    menu_.setActiveAction(holder->menuAction());
    pressKey(menu_, "Right");
  } else {
    holder = &menu_;
  }
  holder->setActiveAction(&action);
  pressKey(*holder, "Return");
}

class WindowSession::Impl : public QObject, public HostShell {
 public:
  // One expected opening. The function that is set tells whether a window or a menu is due, and
  // runScript checks that against what has opened.
  struct Script {
    std::function<void(Driver)> forWindow;
    std::function<void(MenuDriver)> forMenu;
  };

  explicit Impl(WindowSession& session) : session_(session) {
    makeChild<QVBoxLayout>(&window)->setContentsMargins({});
    window.resize(kPageSize);
    // On the application, the filter sees the events of all its widgets, including dialogs that
    // the tested code creates itself.
    qApp->installEventFilter(this);
    setHostShell(this);
  }

  ~Impl() override { setHostShell(nullptr); }

  /// What a script expects comes before what the test has queued for later.
  void expect(Script script) {
    // While a script runs with B and C still waiting, queuedBehind_ is 2, so X and then Y expected
    // by it give X, Y, B, C. Outside a script it is 0 and new ones go to the end. The minimum
    // keeps the position within the queue when nested openings have used up some of the waiting
    // scripts.
    scripts.insert(scripts.end() - std::min(queuedBehind_, std::ssize(scripts)), std::move(script));
  }

  QWidget window;
  // The key is a view, so the characters of a page class's name must outlive the session. Declared
  // after window, the pages are destroyed before the widget that is the parent of theirs.
  std::map<std::string_view, std::unique_ptr<HostPage>> pages;
  HostPage* shown = nullptr;
  std::deque<Script> scripts;

 private:
  void refreshViews() override { refillVisiblePage(); }
  void selectElement(CProElement& element) override { session_.highlighted = element.getId(); }
  void showInfoLists(std::span<const std::string> left, std::span<const std::string> right) override {
    session_.infoLeft.assign(left.begin(), left.end());
    session_.infoRight.assign(right.begin(), right.end());
  }
  bool editElement(CProElement& element) override { return session_.editElement(element); }
  bool editConceptRoom(CProElement& room) override { return session_.editElement(room); }
  bool editConceptSystems() override { return session_.editElement(*rkGetAktProjekt()->getRootElement()); }

  bool eventFilter(QObject* watched, QEvent* event) override {
    // A spontaneous show comes from the window system, as when a window is restored, and is no new
    // opening.
    if (event->type() != QEvent::Show || event->spontaneous()) return false;
    // A submenu has a menu as its parent and is left to the script of its main menu.
    const bool isMenu = qobject_cast<QMenu*>(watched) && !qobject_cast<QMenu*>(watched->parent());
    if (isMenu || qobject_cast<QDialog*>(watched)) {
      // The show event arrives before the dialog or menu waits in its own event loop; the timer
      // lets the script start inside that loop. With watched as context, the call is dropped if
      // the window is gone by then.
      QTimer::singleShot(0, watched, [this, watched] { attend(*static_cast<QWidget*>(watched)); });
    }
    return false;
  }

  void attend(QWidget& opened) {
    // The script may end and delete the window.
    const QPointer alive(&opened);
    try {
      runScript(opened);
    } catch (const std::exception& error) {
      ADD_FAILURE() << "in \"" << fromQt(opened.windowTitle()) << "\": " << error.what();
    }
    // Also closes a window that nobody expected or whose script failed; left open, a modal one
    // would block the test.
    if (alive && alive->isVisible()) alive->close();
  }

  void runScript(QWidget& opened) {
    require(!scripts.empty(), "nobody expects this window or menu");
    const Script script = std::move(scripts.front());
    // Removed before it runs, so that a window opened by the script finds its own script at the
    // front.
    scripts.pop_front();
    // Restored when the script ends, so that nested scripts each get their own count.
    const ScopedValue later(queuedBehind_, std::ssize(scripts));
    if (auto* menu = qobject_cast<QMenu*>(&opened)) {
      require(script.forMenu != nullptr, "a menu has opened in place of a window");
      script.forMenu(MenuDriver(*menu));
    } else {
      require(script.forWindow != nullptr, "a window has opened in place of a menu");
      script.forWindow(Driver(opened));
    }
  }

  WindowSession& session_;
  std::ptrdiff_t queuedBehind_ = 0;
};

WindowSession::WindowSession() : impl_(std::make_unique<Impl>(*this)) {}

WindowSession::~WindowSession() {
  EXPECT_EQ(impl_->scripts.size(), 0U) << "expected windows or menus have not opened";
  if (impl_->shown) impl_->shown->abandon();
}

Driver WindowSession::showPage(const PageClass& pageClass, const CProElement* element) {
  // Applies to the same page too: showing it again leaves it and enters it anew.
  leavePage();
  std::unique_ptr<HostPage>& page = impl_->pages[pageClass.name];
  // A page is created the first time its name is shown and then kept, hidden, for later calls.
  if (!page) {
    page = pageClass.create();
    impl_->window.layout()->addWidget(&page->widget());
  }
  impl_->shown = page.get();
  page->widget().show();
  impl_->window.show();
  rkFlushUpdates();
  rkSetSeitenElement(element);
  runUserAction([&] { page->enter(element); });
  processEvents();
  return Driver(*page);
}

void WindowSession::leavePage() {
  // Cleared before leave runs, so page() throws from then on and a second leavePage does nothing.
  HostPage* page = std::exchange(impl_->shown, nullptr);
  if (!page) return;
  runUserAction([&] { page->leave(); });
  page->widget().hide();
}

HostPage& WindowSession::page() const {
  require(impl_->shown, "no page is shown");
  return *impl_->shown;
}

void WindowSession::expectWindow(std::function<void(Driver)> script) {
  impl_->expect({.forWindow = std::move(script)});
}

void WindowSession::expectMenu(std::function<void(MenuDriver)> script) {
  impl_->expect({.forMenu = std::move(script)});
}

void WindowSession::expectMenu(std::string item) {
  // The lambda owns the text, because it runs only when the menu opens.
  expectMenu([item = std::move(item)](MenuDriver menu) { menu.pick(item); });
}

}  // namespace ravo
