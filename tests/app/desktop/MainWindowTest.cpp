/*
 * Drives the main window as a user would and checks trees, lists, pages, saved files and messages
 * afterwards. The fixture owns a window session and one window; its helpers find widgets by object
 * name and commands by caption. A dialog blocks the command that opens it, so a test first queues
 * a handler with expectWindow() and then triggers the command, and the handler works the dialog
 * from inside. Yes-or-no questions are answered from user.answers instead, and what the program
 * said is collected in user.messages, user.failures and user.questions. Where a test needs the
 * module, it loads it first, then starts the window, then opens the project.
 */
#include "app/desktop/MainWindow.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <QAction>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

#include "app/desktop/DataDialogs.h"
#include "app/desktop/ModuleLoader.h"
#include "platform/common/Files.h"
#include "platform/common/Text.h"
#include "platform/host/Concept.h"
#include "platform/ui/CDialogExt.h"
#include "platform/ui/QtBridge.h"
#include "support/Process.h"
#include "support/ProjectTest.h"
#include "support/ScopedEnvironment.h"
#include "support/ui/Input.h"
#include "support/ui/WindowSession.h"

namespace ravo {
namespace {

using namespace DataControl;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using Texts = std::vector<std::string>;

// Global because the pages are created through their PageClass, where a test can hand them nothing
// of its own. All letters write to this one list, which so keeps the order of events across pages.
Texts pageLog;

// The letter does nothing but make each instance a class of its own, so the log tells which page
// class was at work even where title and element are the same.
template <char Letter>
class LoggingPage : public HostPage {
  // The same exchange runs in both directions: into the page's fields when loading, back to the
  // element when not.
  void DoDataExchange(CDataExchange& dx) override { note(dx.loading() ? "load" : "save"); }
  void OnHostRequest(const HostRequest& request) override {
    note(request.kind == HostRequest::Kind::GlobalSettings ? "settings" : "named");
  }
  // Writes entries such as "A load Küche": letter, event, and the name of the element the page
  // stands on at that moment.
  void note(const std::string& what) {
    // The inner parentheses matter: Letter + ' ' would add two chars as integers, whereas ' ' +
    // what is already a string.
    pageLog.push_back(Letter + (' ' + what + ' ' + getElement()->getName()));
  }
};

// Fixture with a window that is built but not started, so that a test can add pages, rooms or the
// module first.
class Desktop : public ProjectTest {
 protected:
  // The log outlives a single test, so each one starts by emptying it.
  Desktop() { pageLog.clear(); }

  // The name is the widget's object name. The result is dereferenced unchecked, so it must be one
  // the window has.
  QTreeWidget& tree(const char* name) { return *window.findChild<QTreeWidget*>(name); }

  // Captions in the iterator's order, each parent before its children, collapsed entries included.
  // select() relies on this order to turn an index into an item.
  Texts captions(const char* treeName) {
    Texts texts;
    for (QTreeWidgetItemIterator item(&tree(treeName)); *item; ++item)
      texts.push_back(fromQt((*item)->text(0)));
    return texts;
  }

  // A real mouse click, so that the view's own selection handling runs. Scrolling comes first
  // because visualRect() is in viewport coordinates and the click must land inside the visible
  // part. The events are processed last so that reactions posted by the click are done on return.
  static void click(QAbstractItemView& view, const QModelIndex& index) {
    giveFocus(view);
    view.scrollTo(index);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.visualRect(index).center());
    processEvents();
  }

  // Part of a caption is enough: "Küche" finds the entry that shows a room number before the name.
  // The index found in captions() is the number of steps the iterator advances, so both must walk
  // the tree alike.
  void select(const char* treeName, std::string_view caption) {
    QTreeWidgetItemIterator item(&tree(treeName));
    item += findEntry(captions(treeName), caption);
    click(tree(treeName), tree(treeName).indexFromItem(*item));
  }

  // Finds the element in the network by the id stored with its item, which stays unambiguous where
  // several entries have similar captions.
  void select(const CProElement& element) {
    for (QTreeWidgetItemIterator item(&tree("network")); *item; ++item) {
      if ((*item)->data(0, Qt::UserRole) != element.getId()) continue;
      return click(tree("network"), tree("network").indexFromItem(*item));
    }
    // FAIL() leaves this helper but not the test, which goes on with the former selection.
    FAIL() << element.getDisplayName() << " is not in the tree";
  }

  // Captions are compared without the '&' that marks the shortcut key; text() returns a copy, so
  // the action keeps its own. texts and actions run in parallel, which makes the index found in
  // one valid in the other.
  QAction& action(std::string_view caption) {
    const auto actions = window.findChildren<QAction*>();
    Texts texts;
    for (const QAction* each : actions) texts.push_back(fromQt(each->text().remove('&')));
    return *actions[findEntry(texts, caption)];
  }

  // trigger() returns nothing that would tell of a command that did not run, so a disabled one is
  // reported here by its caption. Handlers for the windows it opens must be queued before this
  // call.
  void run(std::string_view caption) {
    require(action(caption).isEnabled(), std::string(caption) + " is disabled");
    action(caption).trigger();
  }

  // Brings the list's tab to the front before returning it, so that a following click or
  // screenshot meets a visible view.
  QTreeView& showList(const char* name) {
    auto* list = window.findChild<QTreeView*>(name);
    window.findChild<QTabWidget*>()->setCurrentWidget(list);
    return *list;
  }

  // Reads the cells of all columns from the model, empty ones included, so an expected row must
  // name those as "".
  Texts listRow(const char* name, int row) {
    const QAbstractItemModel& model = *showList(name).model();
    Texts texts;
    for (int column = 0; column < model.columnCount(); ++column) {
      texts.push_back(fromQt(model.index(row, column).data().toString()));
    }
    return texts;
  }

  /// The house, as a copy that may be saved over.
  std::string openHouse() {
    const std::string path = scratchFolder() + "haus.json";
    require(static_cast<bool>(writeFile(path, fileContent(examplePath("einfamilienhaus.json")))), path);
    window.start();
    window.openProject(path);
    return path;
  }

  // Has the command line design the example house and opens the resulting project.json. That file
  // holds elements of the module's classes, hence the module is loaded before it is opened. An
  // ASSERT failing here ends this helper only.
  void openDesignedHouse() {
    const std::string folder = scratchFolder();
    ASSERT_EQ(runCli({"design", examplePath("einfamilienhaus.json"), "-o", folder}).status, 0);
    ASSERT_TRUE(loadModule(installedModulePath()));
    window.start();
    window.openProject(folder + "project.json");
  }

  // Also the tests' way to make a project modified: a new name, confirmed with OK.
  void renameProject(const char* name) {
    host.expectWindow([name](Driver dialog) {
      dialog.type(kName, name);
      dialog.click(kOkButton);
    });
    run("Projektdaten");
  }

  // The handler runs after this function has returned, so it copies the pointer, and the text
  // behind it must live on, as a literal does.
  void answer(const char* button) {
    host.expectWindow([button](Driver box) { box.click(button); });
  }

  // Declared before the window, so the session is set up first and torn down last; the window
  // lives entirely within it.
  WindowSession host;
  MainWindow window;
};

// The iterator would also visit hidden items, so a level missing from captions() has no entry in
// the tree at all. Choosing "Wohnung" as zone level adds that level, and the sections add "Haus".
TEST_F(Desktop, TreeHidesUnusedLevelsUntilTheProjectDialogAsksForThem) {
  addRoom("Bad", RoomUse::Bath);
  window.start();
  EXPECT_THAT(captions("building"), ElementsAre("Neues Projekt", "EG", "0.1  Bad"));

  host.expectWindow([](Driver dialog) {
    dialog.choose(kZoneLevel, "Wohnung");
    // With the dwelling as zone level, the separate choice to show dwellings is no longer open to
    // the user.
    EXPECT_FALSE(dialog.isEnabled(kWithDwellings));
    dialog.click(kWithSections);
    dialog.screenshot("project-data");
    dialog.click(kOkButton);
  });
  run("Projektdaten");
  EXPECT_THAT(captions("building"), ElementsAre("Neues Projekt", "Haus", "EG", "Wohnung", "0.1  Bad"));
  EXPECT_EQ(rkGetAktProjekt()->getAllgProdaten().getLueftungszonenEinstellung(), ProType::Dwelling);
}

// Both levels get the same two tabs, so the tab chosen on the project stays in front when a floor
// is selected.
TEST_F(Desktop, PagesFollowTheSelectionButNotTheHighlight) {
  for (const enProType level : {ProType::Any, ProType::Floor}) {
    rkAddPage({.type = level, .title = "Liste", .pageClass = PageClass::of<LoggingPage<'A'>>("A")});
    rkAddPage({.type = level, .title = "Plan", .pageClass = PageClass::of<LoggingPage<'B'>>("B")});
  }
  openHouse();
  // Drops what opening the project logged, so that the list below starts with the change of tab.
  pageLog.clear();

  window.findChild<QTabBar*>("pages")->setCurrentIndex(1);
  select("building", "OG");
  // Moves the highlight to EG while the page stays on OG: the log gets no entry for it.
  rkSelectElement(elementNamed("EG"));
  processEvents();
  EXPECT_EQ(tree("building").currentItem()->text(0), "EG");
  EXPECT_THAT(pageLog, ElementsAre("A save Einfamilienhaus", "B load Einfamilienhaus",
                                   "B save Einfamilienhaus", "B load OG"));

  pageLog.clear();
  // EG is highlighted already, yet the click must still move the page from OG to it.
  select("building", "EG");
  // Swaps the class behind the floor's "Plan" tab. The first recalculation saves the old page and
  // loads a C; the second finds the class unchanged and just loads C again, without saving.
  rkGetPageGroups().back().pages.back().pageClass = PageClass::of<LoggingPage<'C'>>("C");
  rkRecalculate();
  rkRecalculate();
  EXPECT_THAT(pageLog, ElementsAre("B save OG", "B load EG", "B save EG", "C load EG", "C load EG"));
}

// Leaving a page normally saves it, but here the log must lack "A save Küche": the fields of a
// removed room have no element to go to. The page of the parent takes over.
TEST_F(Desktop, PageOfADeletedElementIsNotReadBack) {
  rkAddPage({.type = ProType::Room, .title = "Raum", .pageClass = PageClass::of<LoggingPage<'A'>>("A")});
  rkAddPage({.type = ProType::Dwelling, .title = "Liste", .pageClass = PageClass::of<LoggingPage<'B'>>("B")});
  openHouse();
  select("building", "Küche");
  elementNamed("Wohnbereich").RemoveChild(elementNamed("Küche"));
  rkFlushUpdates();
  EXPECT_THAT(pageLog, ElementsAre("A load Küche", "B load Wohnbereich"));
}

TEST_F(Desktop, AsksBeforeChangesAreLost) {
  const std::string path = openHouse();
  EXPECT_FALSE(window.isWindowModified());
  renameProject("Neubau");
  EXPECT_TRUE(window.isWindowModified());

  answer("Cancel");
  EXPECT_FALSE(window.close());
  // The project came from a file, so saving needs no chooser and overwrites that file before the
  // new project replaces it.
  answer("Save");
  run("Neu");
  EXPECT_THAT(fileContent(path), HasSubstr("Neubau"));
  EXPECT_THAT(captions("building"), ElementsAre("Neues Projekt"));
  EXPECT_FALSE(window.isWindowModified());

  renameProject("Entwurf");
  answer("Save");
  // The new project has no file yet, so "Save" leads on to a file chooser. Closing that without a
  // choice must count as a cancel, or the changes would be lost with the window.
  host.expectWindow([](Driver chooser) { chooser.close(); });
  EXPECT_FALSE(window.close()) << "nothing was saved";
  answer("Discard");
  EXPECT_TRUE(window.close());
}

TEST_F(Desktop, BadFileAndFailedSaveAreReportedAndChangeNothing) {
  const std::string path = openHouse();
  const Texts before = captions("building");
  const std::string broken = scratchFolder() + "kaputt.json";
  // Cutting the text after 400 bytes leaves JSON that breaks off in the middle.
  ASSERT_TRUE(writeFile(broken, fileContent(path).substr(0, 400)));
  host.expectWindow([&](Driver chooser) { chooser.chooseFile(broken); });
  run("Öffnen");
  EXPECT_THAT(user.failures, ElementsAre(HasSubstr("kaputt.json")));
  EXPECT_EQ(captions("building"), before);
  EXPECT_EQ(window.windowTitle(), "haus.json[*]");
  const std::string pipe = scratchFolder() + "pipe.json";
  // Opening a named pipe for reading would wait for a writer and hang the window, so it has to be
  // turned down by its file type.
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  window.openProject(pipe);
  EXPECT_THAT(user.failures.back(),
              HasSubstr("pipe.json kann nicht gelesen werden: keine gewöhnliche Datei"));
  EXPECT_EQ(captions("building"), before);

  renameProject("Neubau");
  // A folder now stands where the file was, so writing must fail whatever rights the test runs
  // with.
  ASSERT_TRUE(removeFile(path) && createFolders(path));
  run("Speichern");
  // One each for the broken file, the pipe and the failed save. The project stays marked as
  // modified because its changes are still not on disk.
  EXPECT_EQ(user.failures.size(), 3U);
  EXPECT_TRUE(window.isWindowModified());
}

TEST_F(Desktop, ADesignLostOnOpeningIsNotSavedOverUnasked) {
  // A designed project whose catalog is gone: opening it undoes the design.
  const std::string folder = scratchFolder();
  ASSERT_EQ(runCli({"design", examplePath("einfamilienhaus.json"), "-o", folder}).status, 0);
  const std::string path = folder + "project.json";
  // Renames the manufacturer throughout the file, so that the design refers to a catalog that
  // cannot be found.
  const std::string designed = replaceAll(fileContent(path), "Musterluft", "Verschollen");
  ASSERT_TRUE(writeFile(path, designed));
  ASSERT_TRUE(loadModule(installedModulePath()));
  window.start();
  window.openProject(path);
  EXPECT_THAT(user.failures, ElementsAre(HasSubstr("rückgängig gemacht")));
  EXPECT_TRUE(window.isWindowModified());

  // The first save is declined: the file must remain byte for byte as it was, and the mark must
  // stay.
  user.answers = {false};
  run("Speichern");
  EXPECT_THAT(user.questions,
              ElementsAre(HasSubstr("project.json enthält noch, was beim Öffnen verloren ging")));
  EXPECT_EQ(fileContent(path), designed);
  EXPECT_TRUE(window.isWindowModified());

  // Declining settled nothing, so the question comes a second time. Now the save goes through, and
  // the file loses the terminals that opening had removed.
  run("Speichern");
  EXPECT_EQ(user.questions.size(), 2U);
  EXPECT_THAT(fileContent(path), Not(HasSubstr("RAVODURCHLASS")));
  EXPECT_FALSE(window.isWindowModified());
}

TEST_F(Desktop, ATerminalWhoseRoomIsAnElementOfAnotherKindIsRemovedSaidAndMarked) {
  const std::string folder = scratchFolder();
  ASSERT_EQ(runCli({"design", examplePath("einfamilienhaus.json"), "-o", folder}).status, 0);
  const std::string path = folder + "project.json";
  const std::string designed = fileContent(path);
  // The room of the terminal becomes the central unit.
  const std::size_t unit = designed.find("\"id\": ", designed.find("\"class\": \"RAVOZENTRALGERAET\""));
  // Skips the six characters of "id":  with its blank and reads up to the comma. With the key at
  // 100 and the comma at 108, the id is the 108 - 100 - 6 = 2 characters from 106.
  const std::string unitId = designed.substr(unit + 6, designed.find(',', unit) - unit - 6);
  const std::string changed = replaceAll(designed, "\"0\", \"8\", \"Wohnen (0.1-1)\"",
                                         "\"0\", \"" + unitId + "\", \"Wohnen (0.1-1)\"");
  // Had the terminal's text not been found, the file would be unchanged and the test would prove
  // nothing.
  ASSERT_NE(changed, designed);
  ASSERT_TRUE(writeFile(path, changed));
  ASSERT_TRUE(loadModule(installedModulePath()));
  window.start();
  window.openProject(path);
  EXPECT_THAT(user.failures, ElementsAre(AllOf(HasSubstr("wurden entfernt"), HasSubstr("Wohnen (0.1-1)"),
                                               HasSubstr("ist kein Raum, sondern Zentralgerät"))));
  EXPECT_TRUE(window.isWindowModified());
}

// The counterpart to the tests above: where opening has nothing to repair, it must neither report
// anything nor mark the project as modified.
TEST_F(Desktop, AProjectSavedAfterAFloorWasDeletedOpensWithoutAWord) {
  ASSERT_TRUE(loadModule(installedModulePath()));
  window.start();
  window.openProject(testFilePath("floor-deleted-dezentral.json"));
  EXPECT_THAT(user.failures, IsEmpty());
  EXPECT_FALSE(window.isWindowModified());
}

// Confirming a dialog without an entry must not count as a change, not even through rounding or
// reformatting of the values shown.
TEST_F(Desktop, RoomDialogRefusesATakenNumberAndUntouchedDialogsChangeNothing) {
  openHouse();
  for (const char* name : {"Einfamilienhaus", "EG", "Wohnbereich", "Küche"}) {
    host.expectWindow([name](Driver dialog) {
      dialog.screenshot(std::string("data-") + name);
      dialog.click(kOkButton);
    });
    EXPECT_FALSE(rkEditDaten(name == root().getName() ? root() : elementNamed(name))) << name;
  }
  EXPECT_FALSE(rkGetAktProjekt()->isModified());

  select("building", "Küche");
  host.expectWindow([](Driver dialog) {
    // The number belongs to another room, so OK leaves the dialog open and puts the focus back on
    // the field at fault.
    dialog.enter(kNumber, "0.1");
    dialog.click(kOkButton);
    EXPECT_EQ(dialog.focus(), kNumber);
    dialog.enter(kNumber, "0.9");
    dialog.enter(kLength, "4");
    dialog.enter(kWidth, "2,5");
    // With the area left empty it is worked out from the sides: 4 × 2,5 gives the 10.0 expected
    // below.
    dialog.enter(kArea, "");
    dialog.click(kOkButton);
  });
  run("Daten…");
  EXPECT_THAT(user.messages, ElementsAre("Die Nummer 0.1 ist bereits vergeben."));
  EXPECT_THAT(captions("building"), Contains("0.9  Küche"));
  EXPECT_EQ(elementCast<Raum>(&elementNamed("Küche"))->getFlaeche(), 10.0);
}

TEST_F(Desktop, ConceptDialogsSetKindFlowAndSystem) {
  openHouse();
  // One zone per floor, so that the system can be chosen for EG and OG separately.
  rkGetAktProjekt()->getAllgProdaten().setLueftungszonenEinstellung(ProType::Floor);
  select("building", "Diele");
  host.expectWindow([](Driver dialog) {
    dialog.choose(kRoomKind, "Abluftraum");
    dialog.enter(kFlow, "17,5");
    dialog.screenshot("concept-room");
    dialog.click(kOkButton);
  });
  run("Raumart");
  const ConceptRoom& hall = *elementNamed("Diele").getElex<ConceptRoom>();
  EXPECT_EQ(hall.kind(), ConceptRoomKind::Extract);
  EXPECT_EQ(hall.flow(), 17.5);

  host.expectWindow([](Driver dialog) {
    // This cell belongs to OG; EG must keep its supply and extract system, which shows that the
    // choice does not spill over.
    dialog.grid(kSystemGrid).choose(1, 1, "Freie Lüftung");
    dialog.screenshot("concept-systems");
    dialog.click(kOkButton);
  });
  run("Gebäudedaten");
  EXPECT_EQ(elementNamed("EG").getElex<ConceptUnit>()->system(), ConceptSystem::SupplyAndExtract);
  EXPECT_EQ(elementNamed("OG").getElex<ConceptUnit>()->system(), ConceptSystem::Natural);
}

// 1e308 still fits a double, so reading the number succeeds and it is the range that refuses it.
// The field is emptied and the dialog stays open, hence the Cancel; the room's flow remains 0.
TEST_F(Desktop, AnEntryBeyondWhatABuildingHasIsRefused) {
  openHouse();
  select("building", "Diele");
  host.expectWindow([](Driver dialog) {
    dialog.enter(kFlow, "1e308");
    dialog.click(kOkButton);
    EXPECT_EQ(dialog.text(kFlow), "");
    dialog.click(kCancelButton);
  });
  run("Raumart");
  EXPECT_THAT(user.messages, ElementsAre("Bitte geben Sie eine Zahl von 0 bis 100000 ein."));
  EXPECT_EQ(elementNamed("Diele").getElex<ConceptRoom>()->flow(), 0.0);
}

// Only the project level has a page here. The second message names no element, so it must lead
// from Küche back to the project's page and ask that for the settings.
TEST_F(Desktop, MessageLeadsToItsElementOrToTheSettings) {
  rkAddPage({.type = ProType::Any, .title = "Liste", .pageClass = PageClass::of<LoggingPage<'A'>>("A")});
  openHouse();
  rkAddFehler(&elementNamed("Küche"), 0, "Zu wenig\r\nLuft");
  rkAddHinweis(nullptr, 0, "Kein Hersteller");
  hostShell().refreshViews();
  // The line break inside the message has become a single blank, so that it fits one row.
  EXPECT_THAT(listRow("messages", 0), ElementsAre("Fehler", "0.3 Küche", "Zu wenig Luft"));

  QTreeView& list = showList("messages");
  click(list, list.model()->index(0, 0));
  EXPECT_EQ(rkGetSeitenElement(), &elementNamed("Küche"));
  emit list.doubleClicked(list.model()->index(1, 0));
  EXPECT_EQ(pageLog.back(), "A settings Einfamilienhaus");
}

// Each list takes two columns, name and value, split at the tab; the "$" before the unit is
// dropped. The shorter list is filled up with empty cells.
TEST_F(Desktop, InformationLinesStandSideBySideAndFollowEachRecalculation) {
  window.start();
  std::string verlust = "3.50";
  // The lambda is kept and called again, and it captures by reference, so the recalculation below
  // picks up 4.25 without registering anew.
  rkShowInfoListe([&] {
    return InfoLists{{"Zuluft", "Volumenstrom:\t 45.00 $ m³/h"}, {"Druckverlust:\t " + verlust + " $ Pa"}};
  });
  EXPECT_THAT(listRow("info", 0), ElementsAre("Zuluft", "", "Druckverlust:", "3.50 Pa"));
  EXPECT_THAT(listRow("info", 1), ElementsAre("Volumenstrom:", "45.00 m³/h", "", ""));

  verlust = "4.25";
  rkRecalculate();
  EXPECT_THAT(listRow("info", 0), ElementsAre("Zuluft", "", "Druckverlust:", "4.25 Pa"));
  run("Neu");
  EXPECT_EQ(showList("info").model()->rowCount(), 0);
}

TEST_F(Desktop, MissingModuleIsReported) {
  EXPECT_THAT(loadModule(scratchFolder() + "RAVO.so").reason(), HasSubstr("RAVO.so"));
}

TEST_F(Desktop, NetworkIsEditedThroughTheModulesRules) {
  constexpr enProType kTerminal{4607};
  constexpr enProType kDistributor{4608};
  openDesignedHouse();
  EXPECT_GT(showList("parts").model()->rowCount(), 10);
  Driver(window).screenshot("main-window");

  const std::vector<CProElement*> distributors = plant().getElementList(kDistributor);
  ASSERT_GE(distributors.size(), 2U);
  CProElement& home = *distributors.front();
  CProElement& otherSide = *distributors.back();
  // Counts afresh at each call, over the whole plant and not just one distributor.
  const auto terminals = [] { return plant().descendants(kTerminal).count(); };
  const int designed = terminals();

  select(*home.getNextChild(kTerminal));
  run("Ausschneiden");
  select(otherSide);
  EXPECT_FALSE(action("Einfügen").isEnabled()) << "a terminal stays on its side";

  // The cut terminal was never pasted and is still in place: copying and pasting another one gives
  // designed + 1, not designed.
  select(*home.getNextChild(kTerminal));
  run("Kopieren");
  select(home);
  run("Einfügen");
  EXPECT_EQ(terminals(), designed + 1);

  // No to the first question, yes to the second. Pasting has selected the new copy, so that is
  // what gets deleted, and the selection falls back to its parent.
  user.answers = {false, true};
  run("Löschen");
  EXPECT_EQ(terminals(), designed + 1);
  run("Löschen");
  EXPECT_EQ(terminals(), designed);
  EXPECT_EQ(rkGetSeitenElement(), &home);

  select(*home.getParent());
  host.expectWindow([](Driver dialog) {
    EXPECT_THAT(dialog.entries(kChildClass), ElementsAre("Verteiler"));
    dialog.screenshot("child-choice");
    dialog.click(kOkButton);
  });
  run("Neues Element");
  EXPECT_EQ(plant().getElementList(kDistributor).size(), distributors.size() + 1);
  EXPECT_TRUE(window.isWindowModified());
  showList("messages");
  Driver(window).screenshot("main-window-errors");

  // A new element is selected at once. It hangs under the same parent as home and so is on the
  // same side, which is why the terminal may move there.
  CProElement& added = *rkGetSeitenElement();
  CProElement& terminal = *home.getNextChild(kTerminal);
  select(terminal);
  run("Ausschneiden");
  select(added);
  run("Einfügen");
  // Comparing the address shows that the very same object was moved, not a copy of it.
  EXPECT_EQ(terminal.getParent(), &added);
  EXPECT_THAT(user.failures, IsEmpty());
}

TEST_F(Desktop, NetworkCommandsThatCannotActAreGreyed) {
  constexpr enProType kTerminal{4607};
  constexpr enProType kDistributor{4608};
  openDesignedHouse();
  CProElement& distributor = *plant().getElementList(kDistributor).front();
  CProElement& outlet = *distributor.getParent();

  // Only a terminal or a sub-distributor can be hung elsewhere, and an outlet goes with its unit only.
  for (const CProElement* element : {&distributor, &outlet}) {
    select(*element);
    EXPECT_FALSE(action("Ausschneiden").isEnabled()) << element->getDisplayName();
  }
  // The loop ended on the outlet, so this is about the outlet alone.
  EXPECT_FALSE(action("Löschen").isEnabled());
  select(*distributor.getNextChild(kTerminal));
  EXPECT_TRUE(action("Ausschneiden").isEnabled());

  // The zone's sets have no sub-distributor: the distributor takes a blanking cover, and nothing else.
  select(distributor);
  const int terminals = distributor.children(kTerminal).count();
  host.expectWindow([](Driver dialog) {
    EXPECT_THAT(dialog.entries(kChildClass), ElementsAre("Blinddeckel"));
    dialog.click(kOkButton);
  });
  run("Neues Element");
  // A blanking cover has the type of a terminal and therefore raises this count.
  EXPECT_EQ(distributor.children(kTerminal).count(), terminals + 1);

  // An outdoor outlet is offered a distributor only, which it never takes; and no unit takes a fifth outlet,
  // so neither is it copied. A terminal's copy goes to a distributor, a unit's to the plant.
  select(*plant().getNextElement(enProType{4609}));
  EXPECT_FALSE(action("Neues Element").isEnabled());
  EXPECT_FALSE(action("Kopieren").isEnabled());
  for (const CProElement* element : {distributor.getNextChild(kTerminal), outlet.getParent()}) {
    select(*element);
    EXPECT_TRUE(action("Kopieren").isEnabled()) << element->getDisplayName();
  }
}

TEST_F(Desktop, InformationAndStatusAreOnlyOfWhatIsShown) {
  openDesignedHouse();
  select("building", "Wohnen");
  ASSERT_GT(showList("info").model()->rowCount(), 0);
  // The central unit's page has no information of its own.
  select(*plant().getNextChild(enProType{4606}));
  EXPECT_EQ(showList("info").model()->rowCount(), 0);

  window.showUnopenedFile("plan.pdf");
  EXPECT_THAT(fromQt(window.statusBar()->currentMessage()), HasSubstr("plan.pdf"));
  const std::string other = scratchFolder() + "anderes.json";
  ASSERT_TRUE(writeFile(other, fileContent(examplePath("einfamilienhaus.json"))));
  // The note about the unopened file must not outlast the next project that is opened.
  window.openProject(other);
  EXPECT_THAT(fromQt(window.statusBar()->currentMessage()), IsEmpty());
}

// The handler of the print list queues one for each further window just before the click that
// opens it, since that click does not return until the window is closed.
TEST_F(Desktop, ThePrintListGreysWhatTheProjectLacksAndPrintsTheRest) {
  openDesignedHouse();
  const std::string path = scratchFolder() + "plan";
  host.expectWindow([&](Driver list) {
    list.screenshot("print-list");
    host.expectWindow([](Driver preview) {
      EXPECT_EQ(preview.window().findChild<QPrintPreviewWidget*>()->pageCount(), 1);
      preview.screenshot("print-preview");
    });
    list.click("Vorschau");
    host.expectWindow([&](Driver files) { files.chooseFile(path); });
    list.click("PDF");
    host.expectWindow([&](Driver printer) {
      auto& dialog = dynamic_cast<QPrintDialog&>(printer.window());
      // Printing goes to a file, so the test needs no printer.
      dialog.printer()->setOutputFileName(toQt(path + "-printer.pdf"));
      // The qualified call passes over QPrintDialog's own accept() and just closes the dialog as
      // accepted, so the file name set above stands.
      dialog.QDialog::accept();
    });
    list.click("Drucken");
  });
  run("Drucken");
  EXPECT_THAT(pdfText(path + ".pdf"), HasSubstr("Luftmengenplan"));
  EXPECT_THAT(pdfText(path + "-printer.pdf"), HasSubstr("Luftmengenplan"));
  EXPECT_THAT(user.messages, IsEmpty());

  run("Neu");
  host.expectWindow([](Driver list) {
    Texts printable;
    for (QTreeWidgetItemIterator row(list.window().findChild<QTreeWidget*>()); *row; ++row) {
      // Rows without a parent are the headings of groups; of the others, those not greyed are what
      // a new, empty project can print.
      if ((*row)->parent() && !(*row)->isDisabled()) printable.push_back(fromQt((*row)->text(0)));
    }
    EXPECT_THAT(printable, ElementsAre("Luftmengenpläne", "Drosseleinstellungen Durchlässe"));
  });
  run("Drucken");
}

TEST_F(Desktop, APrintWhoseLayoutIsMissingSaysSoWhenItIsChosen) {
  openDesignedHouse();
  const std::string data = scratchFolder();
  // -L copies what links point to, so the layout removed below is a file of the copy and the
  // original data stay whole.
  ASSERT_EQ(runProgram({"cp", "-rL", dataFolder() + ".", data}).status, 0);
  const std::string layout = data + "Lueftung/User-Standards/PrintLayouts/Luftmengenplan_V2.prx";
  ASSERT_TRUE(removeFile(layout));
  // Set after the project has been opened with complete data, so that the missing layout is first
  // met when the print is chosen.
  const ScopedEnvironment damaged("RAVO_DATA", data);

  host.expectWindow([](Driver list) { list.click("Vorschau"); });
  run("Drucken");
  EXPECT_THAT(user.failures, ElementsAre(AllOf(HasSubstr(layout), HasSubstr("kann nicht gelesen werden"))));
}

}  // namespace
}  // namespace ravo
