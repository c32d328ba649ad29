/*
 * Builds the main window from two trees, page tabs and result panes, and runs the file, edit and
 * project commands. Commands made by addCommand first commit the open page, then act, then bring
 * the menu states and the title up to date. Trees, messages and pages are linked by element ids,
 * which are looked up again when needed. selected_ is the highlighted element, on which the edit
 * commands act; it can differ from the element whose pages are shown.
 */
#include "app/desktop/MainWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <algorithm>

#include "app/desktop/DataDialogs.h"
#include "app/desktop/ElementTree.h"
#include "app/desktop/PageTabs.h"
#include "app/desktop/PrintList.h"
#include "app/desktop/ResultPanes.h"
#include "platform/common/Files.h"
#include "platform/common/Format.h"
#include "platform/common/Prompts.h"
#include "platform/common/Text.h"
#include "platform/common/Translation.h"
#include "platform/host/Building.h"
#include "platform/host/CProjekt.h"
#include "platform/host/ProjectFile.h"
#include "platform/ui/CFileDialog.h"
#include "platform/ui/QtBridge.h"
#include "platform/ui/Resources.h"
#include "platform/ui/UserAction.h"

namespace ravo {
namespace {

constexpr QSize kStartSize(1440, 900);
constexpr int kTreeWidth = 290;
constexpr int kResultsHeight = 210;

// Looked up at each call, because opening or creating a project replaces the root.
CProElement& rootElement() { return *rkGetAktProjekt()->getRootElement(); }

std::string projectFilter() { return tr("RAVO-Projekte") + " (*.json)"; }

QSplitter* splitPanes(Qt::Orientation orientation, QWidget* first, QWidget* second) {
  auto* splitter = makeChild<QSplitter>(orientation);
  splitter->addWidget(first);
  splitter->addWidget(second);
  splitter->setChildrenCollapsible(false);
  return splitter;
}

}  // namespace

MainWindow::MainWindow() {
  // The panes come first: the edit menu adds its actions to the trees made here.
  createPanes();
  createFileMenu();
  createEditMenu();
  createProjectMenu();
  statusBar();
  resize(kStartSize.boundedTo(screen()->availableSize()));
  // Registered last, when the panes that the shell's methods use exist. The destructor takes the
  // registration back, so the host keeps no pointer to a destroyed window.
  setHostShell(this);
}

MainWindow::~MainWindow() { setHostShell(nullptr); }

void MainWindow::start() {
  if (!rkGetModules().empty()) {
    const CRkModuleItem& module = rkGetModules().front();
    QApplication::setWindowIcon(bitmapIcon(module.bitmapId));
    auto* caption = makeChild<QLabel>(toQt(module.longCaption).replace('\n', " – "));
    statusBar()->addPermanentWidget(caption);
  }
  updateTitle();
  show();
  buildingTree_->setFocus();
  runUserAction([this] { showProject({}); });
}

void MainWindow::showUnopenedFile(std::string_view path) {
  statusBar()->showMessage(toQt(formatText(ravo::tr("Kein Programm konnte die Datei öffnen: %s"), path)));
}

void MainWindow::createPanes() {
  const auto showAsAction = [this](ElementId id) { runUserAction([&] { showElement(id); }); };
  buildingTree_ = makeChild<ElementTree>(translated("Gebäude"), showAsAction);
  networkTree_ = makeChild<ElementTree>(translated("Netz"), showAsAction);
  buildingTree_->setObjectName("building");
  networkTree_->setObjectName("network");
  pages_ = makeChild<PageTabs>();
  results_ = makeChild<ResultPanes>(
      [showAsAction](const HostMessage& message) { showAsAction(message.element); },
      [this](const HostMessage& message) { runUserAction([&] { openSettingsOf(message); }); });

  QSplitter* work = splitPanes(Qt::Vertical, pages_, results_);
  work->setStretchFactor(0, 1);
  // At the start height of 900 the pages get 690 and the results 210. The stretch factor gives
  // later growth to the pages.
  work->setSizes({kStartSize.height() - kResultsHeight, kResultsHeight});
  QSplitter* all = splitPanes(Qt::Horizontal, splitPanes(Qt::Vertical, buildingTree_, networkTree_), work);
  all->setStretchFactor(1, 1);
  all->setSizes({kTreeWidth, kStartSize.width() - kTreeWidth});
  all->setContentsMargins(4, 4, 4, 0);
  setCentralWidget(all);
}

void MainWindow::createFileMenu() {
  QMenu& menu = *menuBar()->addMenu(translated("&Datei"));
  addCommand(menu, "&Neu", QKeySequence::New, [this] { newProject(); });
  addCommand(menu, "Ö&ffnen…", QKeySequence::Open, [this] { chooseAndOpenProject(); });
  addCommand(menu, "&Speichern", QKeySequence::Save, [this] { save(); });
  addCommand(menu, "Speichern &unter…", {"Ctrl+Shift+S"}, [this] { saveAs(); });
  menu.addSeparator();
  addCommand(menu, "&Drucken…", QKeySequence::Print, [] {
    PrintList list;
    runModal(list);
  });
  menu.addSeparator();
  // Quitting does not go through addCommand; closeEvent commits the page and asks about changes
  // itself.
  menu.addAction(translated("&Beenden"), {"Ctrl+Q"}, this, &QWidget::close);
}

void MainWindow::createEditMenu() {
  QMenu& menu = *menuBar()->addMenu(translated("&Bearbeiten"));
  const auto add = [&](HostCommand command, std::string_view caption, const QKeySequence& shortcut) {
    QAction* action = addCommand(menu, caption, shortcut, [this, command] { runElementCommand(command); });
    // In a page these keys belong to its fields.
    action->setShortcutContext(Qt::WidgetShortcut);
    elementActions_[command] = action;
  };
  add(HostCommand::Insert, "&Neues Element…", Qt::Key_Insert);
  add(HostCommand::Cut, "&Ausschneiden", QKeySequence::Cut);
  add(HostCommand::Copy, "&Kopieren", QKeySequence::Copy);
  add(HostCommand::Paste, "&Einfügen", QKeySequence::Paste);
  add(HostCommand::Delete, "&Löschen", Qt::Key_Delete);
  // A widget shortcut works only while a widget holding the action has the focus, so this is what
  // makes the keys work in the tree. It also fills the tree's context menu. The menu holds just
  // the five element commands at this point; actions added further down stay out of the network
  // tree.
  networkTree_->addActions(menu.actions());

  QAction* separator = menu.addSeparator();
  dataAction_ = addCommand(menu, "&Daten…", {"Alt+Return"}, [this] {
    if (selected()) editBuildingData(*selected());
  });
  conceptRoomAction_ = addCommand(menu, "&Raumart und Volumenstrom…", {}, [this] {
    if (selected()) editConceptRoomData(*selected());
  });
  // Cut, Copy and Paste are left out because isPossible allows cutting and copying only for
  // network elements.
  buildingTree_->addActions({elementActions_[HostCommand::Insert], elementActions_[HostCommand::Delete],
                             separator, dataAction_, conceptRoomAction_});
  // What is possible also depends on the focus, which can change without a command having run, so
  // the states are worked out again as the menu opens.
  connect(&menu, &QMenu::aboutToShow, this, &MainWindow::updateCommands);
}

void MainWindow::createProjectMenu() {
  QMenu& menu = *menuBar()->addMenu(translated("&Projekt"));
  addCommand(menu, "&Projektdaten…", {}, [] { editBuildingData(rootElement()); });
  addCommand(menu, "&Gebäudedaten…", {}, [] { editConceptSystemData(); });
  menu.addSeparator();
  QAction* action = addCommand(menu, "&Neu berechnen", {}, [this] { recalculate(); });
  action->setShortcuts({QKeySequence("F9"), QKeySequence("Ctrl+Shift+F9")});
  action->setStatusTip(translated("Mit Strg und Umschalt werden zuvor die Kataloge neu geladen."));
}

QAction* MainWindow::addCommand(QMenu& menu, std::string_view caption, const QKeySequence& shortcut,
                                std::function<void()> command) {
  return menu.addAction(translated(caption), shortcut, this, [this, command = std::move(command)] {
    // An entry still being edited must reach the project first, or the command would save or
    // calculate without it.
    runUserAction([this] { pages_->commit(); });
    runUserAction(command);
    updateCommands();
    updateTitle();
  });
}

void MainWindow::newProject() {
  if (!mayCloseProject()) return;
  // The pages show elements of the old project, so they are closed before it is replaced.
  pages_->closeAll();
  rkNewProject();
  showProject({});
}

void MainWindow::chooseAndOpenProject() {
  // Discarding drops nothing yet: if the file dialog is then cancelled, the changed project stays
  // open.
  if (!mayCloseProject()) return;
  const CFileDialog dialog{
      .title = ravo::tr("Projekt öffnen"), .initialName = path_, .filter = projectFilter()};
  if (const auto path = dialog.DoModal()) openProject(*path);
}

void MainWindow::openProject(const std::string& path) {
  runUserAction([&] {
    // Noted before the pages close, so that a failed load can bring back the pages the user was
    // on.
    const ElementId shown = pages_->element();
    pages_->closeAll();
    const WaitCursor waiting;
    const Status status = rkLoadProject(path);
    if (status) return showProject(path);
    showElement(shown);
    showFailure(formatText(ravo::tr("Das Projekt konnte nicht geöffnet werden.\n\n%s"), status.reason()));
  });
}

bool MainWindow::save() { return path_.empty() ? saveAs() : saveTo(path_); }

bool MainWindow::saveAs() {
  // A project without a file is offered under its root element's name, so one called Haus would be
  // suggested as Haus.json.
  const CFileDialog dialog{
      .mode = CFileDialog::Mode::Save,
      .title = ravo::tr("Projekt speichern"),
      .initialName = path_.empty() ? safeFileName(rootElement().getName()) + ".json" : path_,
      .filter = projectFilter(),
      .defaultExtension = "json"};
  const auto path = dialog.DoModal();
  // A cancelled dialog counts as not saved, which also stops mayCloseProject.
  return path && saveTo(*path);
}

bool MainWindow::saveTo(const std::string& path) {
  // Asked only when the project's own file would be overwritten. Saving under another name leaves
  // that file, with the content lost on opening, as it is.
  const bool overwritesWhatWasDropped = rkGetAktProjekt()->hasDroppedContent() && isSameFile(path, path_);
  if (overwritesWhatWasDropped &&
      !askYesNo(formatText(ravo::tr("%s enthält noch, was beim Öffnen verloren ging. Soll die Datei trotzdem "
                                    "überschrieben werden?"),
                           fileNameOf(path)))) {
    return false;
  }
  if (const Status status = rkSaveProject(path); !status) {
    showFailure(formatText(ravo::tr("Das Projekt konnte nicht gespeichert werden.\n\n%s"), status.reason()));
    return false;
  }
  // Set only after a successful save, so a failed one under a new name leaves the project tied to
  // its former file.
  path_ = path;
  return true;
}

bool MainWindow::mayCloseProject() {
  if (!rkGetAktProjekt()->isModified()) return true;
  QMessageBox box(QMessageBox::Warning, QApplication::applicationDisplayName(),
                  translated("Das Projekt wurde geändert. Möchten Sie die Änderungen speichern?"),
                  QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
  box.setDefaultButton(QMessageBox::Save);
  const int answer = runModal(box);
  // Choosing Save allows closing only if the save succeeds. Cancel, or leaving the box without a
  // choice, gives false.
  return answer == QMessageBox::Save ? save() : answer == QMessageBox::Discard;
}

void MainWindow::showProject(std::string path) {
  path_ = std::move(path);
  // The clipboard holds an id, which could belong to a different element in the new project.
  commands_.clearClipboard();
  // What was said of the project before no longer holds.
  statusBar()->clearMessage();
  // Without this, a new element with a known id would inherit the expanded state of the old one.
  buildingTree_->forget();
  networkTree_->forget();
  results_->showInfo({}, {});
  if (rkGetAktProjekt()->isOutOfDate()) {
    rkFlushUpdates();
  } else {
    refreshViews();
  }
  // Comes after the trees are filled: in an empty tree, highlight finds no item and selects
  // nothing.
  showElement(rootElement().getId());
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // Committing can itself change the project, so it has to precede the question about unsaved
  // changes.
  runUserAction([this] { pages_->commit(); });
  event->setAccepted(mayCloseProject());
  if (event->isAccepted()) pages_->closeAll();
}

CProElement* MainWindow::selected() const { return rkGetElementById(selected_); }

void MainWindow::showElement(ElementId id) {
  // The trees report a choice with a delay, and a message can outlive its element. If the id finds
  // nothing, the view stays as it is.
  CProElement* element = rkGetElementById(id);
  if (!element) return;
  // The information is that of the element shown; a page that has none for its element leaves it empty.
  if (id != pages_->element()) results_->showInfo({}, {});
  pages_->showElement(*element);
  // Uses the element the pages report rather than the id passed in, so the highlight follows what
  // is really shown.
  highlight(pages_->element());
  updateTitle();
}

void MainWindow::highlight(ElementId id) {
  selected_ = id;
  buildingTree_->highlight(id);
  networkTree_->highlight(id);
  updateCommands();
}

void MainWindow::runElementCommand(HostCommand command) {
  // The page with the focus gets the command first; if it handles it, the selected element is left
  // alone.
  if (HostPage* page = focusedPage(); page && page->OnHostCommand(command)) return;
  if (!selected()) return;
  const CProElement* inserted = commands_.run(command, *selected());
  // Copy, Cut and Delete end here, as do failed insertions: only a new or pasted element is shown
  // afterwards.
  if (!inserted) return;
  // The id is taken before the flush, after which the pointer is no longer used.
  const ElementId id = inserted->getId();
  rkFlushUpdates();
  showElement(id);
}

HostPage* MainWindow::focusedPage() const {
  HostPage* page = pages_->page();
  // An open page does not count while the focus is in a tree, or nowhere; commands then go to the
  // selected element.
  return page && page->widget().isAncestorOf(focusWidget()) ? page : nullptr;
}

void MainWindow::openSettingsOf(const HostMessage& message) {
  const std::string text = messageLocation(message) + ' ' + message.text;
  const bool namesNetwork = std::ranges::any_of(
      rkGetAktProjekt()->getAnlagenElement()->children(),
      [&](const CProElement& network) { return contains(text, network.getDisplayName()); });
  // A message that names no network leads to the settings only if it belongs to no element or to
  // the root. One about a room is ignored, unless its location or text contains a network's name.
  if (!namesNetwork && message.element != 0 && message.element != rootElement().getId()) return;

  showElement(rootElement().getId());
  pages_->showTab(0);
  const auto kind = namesNetwork ? HostRequest::Kind::NamedInText : HostRequest::Kind::GlobalSettings;
  if (HostPage* page = pages_->page()) page->OnHostRequest({kind, text});
}

void MainWindow::recalculate() {
  const WaitCursor waiting;
  // The modules check their catalogues before the calculation, so that it works with whatever they
  // reload.
  for (const CRkModuleItem& item : rkGetModules()) item.module->pruefeKatalogNeuladen();
  rkRecalculate();
}

void MainWindow::updateCommands() {
  const CProElement* element = selected();
  for (const auto& [command, action] : elementActions_) {
    // Delete stays enabled while a page has the focus, even if the selected element cannot be
    // deleted, because runElementCommand offers it to the page first. A disabled action would
    // never get that far.
    const bool offeredToPage = command == HostCommand::Delete && focusedPage();
    action->setEnabled(offeredToPage || (element && commands_.isPossible(command, *element)));
  }
  dataAction_->setEnabled(element && isBuildingLevel(element->getType()));
  conceptRoomAction_->setEnabled(element && element->getType() == ProType::Room);
}

void MainWindow::updateTitle() {
  // Qt shows the placeholder [*] as an asterisk while the window is marked modified and leaves it
  // out otherwise.
  setWindowTitle(toQt(path_.empty() ? ravo::tr("Unbenannt") : fileNameOf(path_)) + "[*]");
  setWindowModified(rkGetAktProjekt()->isModified());
}

void MainWindow::refreshViews() {
  buildingTree_->refresh(rootElement());
  networkTree_->refresh(*rkGetAktProjekt()->getAnlagenElement());
  pages_->refresh();
  results_->refresh();
  // The selected element may be gone after a change; the highlight then falls back to the element
  // of the pages. This follows the refresh of trees and pages, since it needs their new items and
  // element.
  highlight(selected() ? selected_ : pages_->element());
  updateTitle();
}

// Moves only the highlight and leaves the open pages, so the edit commands can act on an element
// other than the one shown.
void MainWindow::selectElement(CProElement& element) { highlight(element.getId()); }

void MainWindow::showInfoLists(std::span<const std::string> left, std::span<const std::string> right) {
  results_->showInfo(left, right);
}

int MainWindow::chooseChildClass(std::span<const ChildClass> classes) { return askForChildClass(classes); }

bool MainWindow::editElement(CProElement& element) { return editBuildingData(element); }

bool MainWindow::editConceptRoom(CProElement& room) { return editConceptRoomData(room); }

bool MainWindow::editConceptSystems() { return editConceptSystemData(); }

}  // namespace ravo
