#pragma once

#include <QMainWindow>
#include <functional>
#include <map>
#include <string>

#include "app/desktop/ElementCommands.h"
#include "platform/host/HostShell.h"
#include "platform/host/Messages.h"

namespace ravo {

class ElementTree;
class PageTabs;
class ResultPanes;

/// The host's window: the two trees, the pages of the selected element, and the results below them.
class MainWindow : public QMainWindow, private HostShell {
 public:
  MainWindow();
  ~MainWindow() override;

  /// Shows the window with the current project. The modules must be registered by now.
  void start();
  /// Tells the user when the file is refused; the open project then stays as it was.
  void openProject(const std::string& path);
  void showUnopenedFile(std::string_view path);

 private:
  void createPanes();
  void createFileMenu();
  void createEditMenu();
  void createProjectMenu();
  /// What is entered on the page is taken over before the command runs, and the updates are flushed after it.
  QAction* addCommand(QMenu& menu, std::string_view caption, const QKeySequence& shortcut,
                      std::function<void()> command);

  // The project file.
  void newProject();
  void chooseAndOpenProject();
  bool save();
  bool saveAs();
  bool saveTo(const std::string& path);
  /// Offers to save. False when the user would rather keep the project open.
  bool mayCloseProject();
  void showProject(std::string path);
  void closeEvent(QCloseEvent* event) override;

  // The selected element.
  CProElement* selected() const;
  void showElement(ElementId id);
  void highlight(ElementId id);
  void runElementCommand(HostCommand command);
  /// The visible page, while the user works in it.
  HostPage* focusedPage() const;
  void openSettingsOf(const HostMessage& message);
  void recalculate();
  void updateCommands();
  void updateTitle();

  void refreshViews() override;
  void selectElement(CProElement& element) override;
  void showInfoLists(std::span<const std::string> left, std::span<const std::string> right) override;
  int chooseChildClass(std::span<const ChildClass> classes) override;
  bool editElement(CProElement& element) override;
  bool editConceptRoom(CProElement& room) override;
  bool editConceptSystems() override;

  ElementTree* buildingTree_ = nullptr;
  ElementTree* networkTree_ = nullptr;
  PageTabs* pages_ = nullptr;
  ResultPanes* results_ = nullptr;
  std::map<HostCommand, QAction*> elementActions_;
  QAction* dataAction_ = nullptr;
  QAction* conceptRoomAction_ = nullptr;

  ElementCommands commands_;
  /// The highlighted element, to which the commands apply.
  ElementId selected_ = 0;
  /// Empty until the project is saved.
  std::string path_;
};

}  // namespace ravo
