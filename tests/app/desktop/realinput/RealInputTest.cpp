/*
 * Opens a scratch copy of the example house in a real main window and turns captions, field ids
 * and link names into clicks and keys. A step looks up its target on the program's thread, brings
 * back a screen position, and clicks only after that closure has returned, so that the event loop
 * is free to handle the click. Steps that open or close a window also move the keyboard, because
 * later keys depend on it. The destructor closes what is still open before the window goes.
 */
#include "RealInputTest.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QTabBar>
#include <QTableView>
#include <QTreeWidget>

#include "app/desktop/MainWindow.h"
#include "app/desktop/PageTabs.h"
#include "platform/common/Files.h"
#include "platform/common/Prompts.h"
#include "platform/ui/CSvgView.h"
#include "platform/ui/QtBridge.h"
#include "platform/ui/WindowPrompts.h"
#include "support/ProjectTest.h"

namespace ravo {
namespace {

/// The first line of a column's header.
int columnOf(const QTableView& table, std::string_view header) {
  const QAbstractItemModel& model = *table.model();
  for (int column = 0; column < model.columnCount(); ++column) {
    const QString text = model.headerData(column, Qt::Horizontal).toString();
    // Only the text before the first line break is compared, and it must match whole: "Ort" does
    // not find a header that merely begins with it.
    if (text.section('\n', 0, 0) == toQt(header)) return column;
  }
  return -1;
}

// The first match wins when two rooms share a name. The heading row of a floor is found the same
// way, by its text under "Ort".
int rowOf(const QTableView& table, std::string_view room) {
  const int place = columnOf(table, "Ort");
  for (int row = 0; row < table.model()->rowCount(); ++row) {
    if (table.model()->index(row, place).data().toString() == toQt(room)) return row;
  }
  return -1;
}

const QLineEdit* visibleField(const QWidget& window, int id) {
  for (const QLineEdit* field : window.findChildren<QLineEdit*>()) {
    // A field without the property reads as id 0, so 0 is no usable id to search for.
    if (field->isVisible() && field->property("id").toInt() == id) return field;
  }
  return nullptr;
}

const QMessageBox* openMessage() {
  for (QWidget* each : QApplication::topLevelWidgets()) {
    if (auto* box = qobject_cast<QMessageBox*>(each); box && box->isVisible()) return box;
  }
  return nullptr;
}

nlohmann::json findRoom(const nlohmann::json& node, std::string_view name) {
  // The "use" key tells a room from other named objects. A node is tested before its children, so
  // the outermost match in file order is the one returned.
  if (node.is_object() && node.contains("use") && node.value("name", "") == name) return node;
  if (node.is_structured()) {
    for (const nlohmann::json& child : node) {
      if (nlohmann::json found = findRoom(child, name); !found.is_null()) return found;
    }
  }
  // Becomes a JSON null, which the loop above takes as "not in this branch" and goes on with the
  // next child.
  return nullptr;
}

}  // namespace

RealInput::RealInput() {
  // The tests save to this path, so they work on a copy and leave the example as it is.
  path_ = scratchFolder() + "haus.json";
  EXPECT_TRUE(writeFile(path_, fileContent(examplePath("einfamilienhaus.json"))));
  Person::look([this] {
    // Widgets have to be created on the program's thread. The prompts are installed before start()
    // and openProject(), so they are in place for whatever these two ask.
    window_ = std::make_unique<MainWindow>();
    prompts_ =
        std::make_unique<WindowPrompts>([this](std::string_view file) { window_->showUnopenedFile(file); });
    installed_ = std::make_unique<ScopedPrompts>(*prompts_);
    window_->start();
    window_->openProject(path_);
  });
  // The title starts with the file's name once the project is open; from here on keys reach the
  // main window.
  Person::focusWindow("haus.json");
  Person::waitUntil("the room list is shown", [this] { return roomList() != nullptr; });
}

RealInput::~RealInput() {
  // What a failed test leaves open would block the next one. Each window's own event loop must end before the
  // window that opened it goes.
  const auto open = []() -> QWidget* {
    // A popup, such as an open menu or combo box list, lies over the modal window and has to close
    // first.
    QWidget* popup = QApplication::activePopupWidget();
    return popup ? popup : QApplication::activeModalWidget();
  };
  for (QWidget* window = Person::look(open); window; window = Person::look(open)) {
    Person::look([window] { window->close(); });
    // Only the pointer is compared here, for the window may be gone by now. When nothing closes in
    // time, the loop ends instead of asking the same window forever.
    if (!Person::waitUntil("a window closes", [&] { return open() != window; })) break;
  }
  Person::look([this] {
    // Reset here rather than left to the members' own destructors, which would run on the test's
    // thread. The order matters: installed_ was made from *prompts_ and goes before it.
    installed_.reset();
    window_.reset();
    prompts_.reset();
  });
}

QTableView* RealInput::roomList() const {
  for (QTableView* table : window_->findChildren<QTableView*>()) {
    // A table on a hidden page does not count, so waiting for a non-null result also waits until
    // the list is really on screen.
    if (table->isVisible() && columnOf(*table, "Ort") >= 0) return table;
  }
  return nullptr;
}

QPoint RealInput::roomListCell(std::string_view room, std::string_view column) {
  const std::optional<QPoint> place = Person::look([&]() -> std::optional<QPoint> {
    const QTableView* table = roomList();
    const int row = table ? rowOf(*table, room) : -1;
    if (row < 0) return std::nullopt;
    return Person::centreOfCell(*table, row, columnOf(*table, column));
  });
  if (!place) ADD_FAILURE() << "The room list shows no " << room;
  // ADD_FAILURE() does not stop the test, so the caller goes on with the point (0, 0).
  return place.value_or(QPoint());
}

std::string RealInput::roomListText(std::string_view room, std::string_view column) {
  return Person::look([&] {
    const QTableView* table = roomList();
    const int row = table ? rowOf(*table, room) : -1;
    // A missing room and an empty cell both give "". To ask whether a room exists, read its "Ort",
    // which cannot be empty for a room found by its name.
    return row < 0 ? std::string()
                   : fromQt(table->model()->index(row, columnOf(*table, column)).data().toString());
  });
}

void RealInput::chooseFlowBasis(std::string_view basis) {
  choose(basis);
  // Only this choice brings up a message. Waiting for one after another basis would use up the
  // whole patience and fail the test.
  if (basis == "manuell") answerMessage();
}

void RealInput::choose(std::string_view item) {
  const QString text = toQt(item);
  QComboBox* box = Person::look([&]() -> QComboBox* {
    for (QComboBox* each : frontWindow().findChildren<QComboBox*>()) {
      // Compares the start without regard to case, and the first visible box with such an entry is
      // taken. The same search below finds the entry again within that box.
      if (each->isVisible() && each->findText(text, Qt::MatchStartsWith) >= 0) return each;
    }
    return nullptr;
  });
  // A failed ASSERT leaves only this method; the calling test goes on unless it checks for the
  // failure.
  ASSERT_NE(box, nullptr) << "no choice offers " << item;
  Person::click(Person::look([box] { return Person::centreOf(*box); }));
  ASSERT_TRUE(Person::waitUntil("the list opens", [box] { return box->view()->isVisible(); }));
  // Asked only now, because the entry has its place on the screen once the list is open.
  Person::click(Person::look([box, &text] {
    const QModelIndex index = box->model()->index(box->findText(text, Qt::MatchStartsWith), 0);
    return Person::centreOf(*box->view()->viewport(), box->view()->visualRect(index));
  }));
  Person::waitUntil("the list closes", [box] { return !box->view()->isVisible(); });
}

void RealInput::clickButton(std::string_view text) {
  const std::optional<QPoint> place = Person::look([&]() -> std::optional<QPoint> {
    // Buttons behind a modal window are not searched, so an "OK" there cannot be mistaken for the
    // one in front. A caption "&OK" matches "OK".
    for (const QAbstractButton* button : frontWindow().findChildren<QAbstractButton*>()) {
      if (button->isVisible() && button->text().remove('&') == toQt(text)) return Person::centreOf(*button);
    }
    return std::nullopt;
  });
  ASSERT_TRUE(place) << "no button " << text;
  Person::click(*place);
}

void RealInput::pickFromMenu(std::string_view text) {
  const QString caption = toQt(text);
  std::optional<QPoint> place;
  // Polled rather than looked up once, since the menu may still be opening after the click that
  // asked for it.
  Person::waitUntil("the menu offers " + std::string(text), [&] {
    const auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    for (QAction* action : menu ? menu->actions() : QList<QAction*>()) {
      const QString shown = action->text().remove('&');
      // The "x " keeps the match to counted entries: "2x Wohnen" fits "Wohnen", while a longer
      // name that just ends in "Wohnen" does not.
      if (shown == caption || shown.endsWith("x " + caption)) {
        place = Person::centreOf(*menu, menu->actionGeometry(action));
        return true;
      }
    }
    return false;
  });
  if (place) Person::click(*place);
}

void RealInput::clickTab(std::string_view title) {
  const std::optional<QPoint> place = Person::look([&]() -> std::optional<QPoint> {
    const auto* tabs = window_->findChild<QTabBar*>("pages");
    for (int index = 0; index < tabs->count(); ++index) {
      if (tabs->tabText(index).remove('&') == toQt(title))
        return Person::centreOf(*tabs, tabs->tabRect(index));
    }
    return std::nullopt;
  });
  ASSERT_TRUE(place) << "no tab " << title;
  Person::click(*place);
}

void RealInput::clickInTree(std::string_view tree, std::string_view caption) {
  const std::optional<QPoint> place = Person::look([&]() -> std::optional<QPoint> {
    auto& items = *window_->findChild<QTreeWidget*>(toQt(tree));
    // Walks parents before their children. The item is neither expanded nor scrolled to, so it has
    // to be in view already.
    for (QTreeWidgetItemIterator item(&items); *item; ++item) {
      if ((*item)->text(0).startsWith(toQt(caption)))
        return Person::centreOf(*items.viewport(), items.visualItemRect(*item));
    }
    return std::nullopt;
  });
  ASSERT_TRUE(place) << "The " << tree << " tree has no " << caption;
  Person::click(*place);
}

std::optional<std::string> RealInput::pageField(int id) {
  return Person::look([&]() -> std::optional<std::string> {
    const QLineEdit* field = visibleField(*window_, id);
    // No value means that no such field is visible, while an empty string means a visible field
    // without text; tests wait for a page by this difference.
    return field ? std::optional(fromQt(field->text())) : std::nullopt;
  });
}

QPoint RealInput::pageFieldPlace(int id) {
  const std::optional<QPoint> place = Person::look([&]() -> std::optional<QPoint> {
    const QLineEdit* field = visibleField(*window_, id);
    return field ? std::optional(Person::centreOf(*field)) : std::nullopt;
  });
  if (!place) ADD_FAILURE() << "The page shows no field " << id;
  return place.value_or(QPoint());
}

std::int64_t RealInput::networkElement(std::string_view caption) {
  return Person::look([&]() -> std::int64_t {
    for (QTreeWidgetItemIterator item(window_->findChild<QTreeWidget*>("network")); *item; ++item) {
      // The id is kept in the item's user data, and is the number that changeLengthInPlan() puts
      // into the link's name.
      if ((*item)->text(0).startsWith(toQt(caption))) return (*item)->data(0, Qt::UserRole).toLongLong();
    }
    return 0;
  });
}

QPoint RealInput::planLink(const std::string& anchor) {
  const std::optional<QPoint> place = Person::look([&]() -> std::optional<QPoint> {
    CSvgView* plan = nullptr;
    // The tabs have no meta-object of their own, so findChild() cannot tell them from other widgets.
    for (QWidget* each : window_->findChildren<QWidget*>()) {
      // Stays null when the page is something other than a drawing.
      if (auto* tabs = dynamic_cast<PageTabs*>(each)) plan = dynamic_cast<CSvgView*>(tabs->page());
    }
    if (!plan) return std::nullopt;
    const SvgDocument& drawing = plan->document();
    const auto hits = [&](int x, int y) { return drawing.linkAt({x, y}) == anchor; };
    // A point well inside the link, so that a pixel more or less does not matter.
    for (int y = 0; y < drawing.size().height; y += 4) {
      for (int x = 0; x < drawing.size().width; x += 4) {
        // All four corners of an 8 by 8 square must hit the link, and its middle is clicked. For a
        // link from 10 to 30 in both directions the first such corner is (12, 12), which gives
        // (16, 16). A link narrower than 8 is not found.
        if (!hits(x, y) || !hits(x + 8, y) || !hits(x, y + 8) || !hits(x + 8, y + 8)) continue;
        // Scrolls before converting, as the position on the screen depends on it. The 100 leaves
        // room to the left and above.
        plan->ScrollTo({x - 100, y - 100});
        const CPoint onScreen = plan->DocumentToScreen({x + 4, y + 4});
        return QPoint(onScreen.x, onScreen.y);
      }
    }
    return std::nullopt;
  });
  if (!place) ADD_FAILURE() << "The plan has no link " << anchor;
  return place.value_or(QPoint());
}

void RealInput::designAllRooms(std::string_view device, std::string_view room) {
  clickButton("Alle Räume auslegen!");
  // Expects the settings to appear, so this suits only the first design of a project; later the
  // wait would fail.
  Person::focusWindow("Allgemeine Einstellungen");
  clickButton("Schließen");
  Person::focusFrontWindow(*window_);
  choose(device);
  clickButton("OK");
  ASSERT_TRUE(Person::waitUntil("the terminals are chosen",
                                [&] { return !roomListText(room, "Bezeichnung").empty(); }));
  Person::focusFrontWindow(*window_);
}

void RealInput::changeLengthInPlan(std::int64_t terminal, std::string_view metres) {
  // Terminal 42 has the link "Kanallaenge_42". The plan must be the page in front.
  Person::click(planLink("Kanallaenge_" + std::to_string(terminal)));
  Person::focusWindow("Kanallänge");
  Person::type(metres);
  Person::press("Return");
  // Enter goes on to the next strand's length.
  Person::focusWindow("Kanallänge");
  Person::press("Escape");
  ASSERT_TRUE(Person::waitUntil("the lengths are closed", [] { return !QApplication::activeModalWidget(); }));
  Person::focusFrontWindow(*window_);
}

QWidget& RealInput::frontWindow() const {
  QWidget* modal = QApplication::activeModalWidget();
  return modal ? *modal : *window_;
}

std::string RealInput::answerMessage() {
  std::string text;
  if (!Person::waitUntil("a message is shown", [] { return openMessage() != nullptr; })) return text;
  // Read before Return is pressed, because the box and its text are gone afterwards.
  text = Person::look([] { return fromQt(openMessage()->text()); });
  Person::focusWindow(Person::look([] { return fromQt(openMessage()->windowTitle()); }));
  Person::press("Return");
  Person::waitUntil("the message is closed", [] { return openMessage() == nullptr; });
  Person::focusFrontWindow(*window_);
  return text;
}

void RealInput::save() {
  Person::press("ctrl+s");
  // Holds at once when nothing was changed. The main window must have the keyboard, or the
  // shortcut goes elsewhere.
  Person::waitUntil("the project is saved", [this] { return !window_->isWindowModified(); });
}

void RealInput::enterFileName(std::string_view dialogTitle, const std::string& path) {
  Person::focusWindow(dialogTitle);
  // The field of the name has the keyboard, and what it holds is selected.
  Person::type(path);
  Person::press("Return");
  // Waits until no modal window is left at all, so a further question after Enter would make this
  // fail.
  Person::waitUntil("the file dialog closes", [] { return QApplication::activeModalWidget() == nullptr; });
  Person::focusFrontWindow(*window_);
}

void RealInput::reopen() {
  Person::look([this] { window_->openProject(path_); });
  Person::waitUntil("the room list is shown", [this] { return roomList() != nullptr; });
}

nlohmann::json RealInput::savedRoom(const std::string& path, std::string_view name) {
  // Reads the disk and touches no widget, so it runs on the test's thread. A file that is not
  // valid JSON throws.
  return findRoom(nlohmann::json::parse(fileContent(path)), name);
}

}  // namespace ravo
