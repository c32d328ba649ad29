#include "RealInputTest.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QMessageBox>
#include <QTableView>

#include "app/desktop/MainWindow.h"
#include "platform/common/Files.h"
#include "platform/common/Prompts.h"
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
    if (text.section('\n', 0, 0) == toQt(header)) return column;
  }
  return -1;
}

int rowOf(const QTableView& table, std::string_view room) {
  const int place = columnOf(table, "Ort");
  for (int row = 0; row < table.model()->rowCount(); ++row) {
    if (table.model()->index(row, place).data().toString() == toQt(room)) return row;
  }
  return -1;
}

const QMessageBox* openMessage() {
  for (QWidget* each : QApplication::topLevelWidgets()) {
    if (auto* box = qobject_cast<QMessageBox*>(each); box && box->isVisible()) return box;
  }
  return nullptr;
}

nlohmann::json findRoom(const nlohmann::json& node, std::string_view name) {
  if (node.is_object() && node.contains("use") && node.value("name", "") == name) return node;
  if (node.is_structured()) {
    for (const nlohmann::json& child : node) {
      if (nlohmann::json found = findRoom(child, name); !found.is_null()) return found;
    }
  }
  return nullptr;
}

}  // namespace

RealInput::RealInput() {
  path_ = scratchFolder() + "haus.json";
  EXPECT_TRUE(writeFile(path_, fileContent(examplePath("einfamilienhaus.json"))));
  Person::look([this] {
    window_ = std::make_unique<MainWindow>();
    prompts_ =
        std::make_unique<WindowPrompts>([this](std::string_view file) { window_->showUnopenedFile(file); });
    installed_ = std::make_unique<ScopedPrompts>(*prompts_);
    window_->start();
    window_->openProject(path_);
  });
  Person::focusWindow("haus.json");
  Person::waitUntil("the room list is shown", [this] { return roomList() != nullptr; });
}

RealInput::~RealInput() {
  Person::look([this] {
    // What a failed test leaves open would block the next one.
    while (QWidget* modal = QApplication::activeModalWidget()) modal->close();
    installed_.reset();
    window_.reset();
    prompts_.reset();
  });
}

QTableView* RealInput::roomList() const {
  for (QTableView* table : window_->findChildren<QTableView*>()) {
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
  return place.value_or(QPoint());
}

std::string RealInput::roomListText(std::string_view room, std::string_view column) {
  return Person::look([&] {
    const QTableView* table = roomList();
    const int row = table ? rowOf(*table, room) : -1;
    return row < 0 ? std::string()
                   : fromQt(table->model()->index(row, columnOf(*table, column)).data().toString());
  });
}

void RealInput::chooseFlowBasis(std::string_view basis) {
  QComboBox* box = Person::look([this]() -> QComboBox* {
    for (QComboBox* each : window_->findChildren<QComboBox*>()) {
      if (each->isVisible() && each->findText("manuell") >= 0) return each;
    }
    return nullptr;
  });
  ASSERT_NE(box, nullptr) << "no choice of the flow basis";
  Person::click(Person::look([box] { return Person::centreOf(*box); }));
  ASSERT_TRUE(Person::waitUntil("the list of bases opens", [box] { return box->view()->isVisible(); }));
  Person::click(Person::look([box, basis] {
    const QModelIndex item = box->model()->index(box->findText(toQt(basis)), 0);
    return Person::centreOf(*box->view()->viewport(), box->view()->visualRect(item));
  }));
  if (basis == "manuell") answerMessage();
}

std::string RealInput::answerMessage() {
  std::string text;
  if (!Person::waitUntil("a message is shown", [] { return openMessage() != nullptr; })) return text;
  text = Person::look([] { return fromQt(openMessage()->text()); });
  Person::focusWindow(Person::look([] { return fromQt(openMessage()->windowTitle()); }));
  Person::press("Return");
  Person::waitUntil("the message is closed", [] { return openMessage() == nullptr; });
  Person::focusFrontWindow(*window_);
  return text;
}

void RealInput::save() {
  Person::press("ctrl+s");
  Person::waitUntil("the project is saved", [this] { return !window_->isWindowModified(); });
}

void RealInput::reopen() {
  Person::look([this] { window_->openProject(path_); });
  Person::waitUntil("the room list is shown", [this] { return roomList() != nullptr; });
}

nlohmann::json RealInput::savedRoom(std::string_view name) const {
  return findRoom(nlohmann::json::parse(fileContent(path_)), name);
}

}  // namespace ravo
