/*
 * Drives dialogs, pages, combo boxes, menus and prompts as a user would and compares what the
 * widgets show with what the calling code gets back. Opening a window blocks the caller, so a test
 * first hands the host a script, then opens the window, and the script acts on it through a Driver
 * while the call is still running. SampleDialog and SamplePage share one form and write their
 * callbacks into logs, which lets the tests check the order of focus, load, save and close. The
 * page's log is static and shared by all its instances, so the fixture clears it before each test.
 */
#include <gmock/gmock.h>

#include <QLineEdit>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QHelpEvent>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QToolTip>
#include <QTreeView>

#include "platform/common/Files.h"
#include "platform/ui/CComboBox.h"
#include "platform/ui/CDialogExt.h"
#include "platform/ui/CDynContextMenu.h"
#include "platform/ui/CFileDialog.h"
#include "platform/ui/CTelformView.h"
#include "platform/ui/Controls.h"
#include "platform/ui/CtelImageWnd.h"
#include "platform/ui/QtBridge.h"
#include "platform/ui/Resources.h"
#include "platform/ui/WindowPrompts.h"
#include "support/ProjectTest.h"
#include "support/ui/WindowSession.h"

namespace ravo {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Log = std::vector<std::string>;

constexpr int kForm = 901;
// Ids of the controls on that form. Unnumbered entries count on from the one before, so kName is
// 11, kArea 14 and kEditable 22.
enum Control {
  kLabel = 10,
  kName,
  kLength,
  kCount,
  kArea,
  kList = 20,
  kSets,
  kEditable,
  kCheck = 30,
  kComment = 50,
  kPicture = 60,
  kButton = 70
};

class SampleDialog : public CDialogExt {
 public:
  explicit SampleDialog(DialogFrame frame = DialogFrame::Window) : CDialogExt(kForm, frame) {
    // Reads the control and not the member, so the log holds what was typed even when no data
    // exchange has taken place yet.
    onKillFocus(kName, [this] { log.push_back("left " + getControlText(*this, kName)); });
  }

  std::string name;
  std::string comment;
  // A third has no finite decimal form, so a value read back from the displayed text would differ
  // from the one stored here.
  double length = 1.0 / 3.0;
  int count = 2;
  std::optional<double> area;
  bool checked = false;
  Log log;

 private:
  // The same calls serve both directions, filling the controls from the members and the members
  // from the controls, so a field needs just one line here.
  void DoDataExchange(CDataExchange& dx) override {
    DDX_Text(dx, kName, name);
    DDX_Text(dx, kComment, comment);
    DDX_BFText(dx, kLength, length);
    DDX_Text(dx, kCount, count);
    // An empty field stands for nullopt, and the unit may be typed along with the number: "12,5
    // m²" gives 12.5.
    DDX_Einheit(dx, kArea, area, "m²", 1000.0);
    DDX_Check(dx, kCheck, checked);
  }

  // Logs after the base class has done its work, so the focus loss of the last field must already
  // be in the log by then.
  void OnOK() override {
    CDialogExt::OnOK();
    log.push_back("ok " + getControlText(*this, kName));
  }
};

/// Writes down what the host does to it, under the number of its instance.
class SamplePage : public CTelformView {
 public:
  // Static because the host and rkShowPage create the pages, and a test needs the entries after a
  // page has gone.
  static inline Log log;
  static inline int instances = 0;

  SamplePage() : CTelformView(kForm) {
    onKillFocus(kName, [this] { note("kill-focus"); });
    // Marks the project as changed from within a page, which is how the tests provoke a refill.
    onClicked(kCheck, [] { rkGetAktProjekt()->UpdateViews(); });
    onClicked(kButton, &SamplePage::OnButton);
  }

 private:
  void note(const std::string& what) { log.push_back(std::to_string(number_) + " " + what); }
  void DoDataExchange(CDataExchange& dx) override { note(dx.loading() ? "load" : "save"); }
  void OnShowWindow(bool shown) override { note(shown ? "show" : "hide"); }
  void OnButton() {
    // Returns only when the new page has been closed, so "back" comes after that page's "hide".
    rkShowPage(PageClass::of<SamplePage>("SamplePage"), "Unterseite");
    note("back");
  }

  // Set before the constructor body runs, so the handlers registered there can use it. The first
  // page of a test is number 1.
  int number_ = ++instances;
};

class Windows : public ProjectTest {
 protected:
  // Statics outlive a test, and without this reset the numbers and entries would depend on the
  // tests run before.
  Windows() {
    SamplePage::log.clear();
    SamplePage::instances = 0;
  }

  // The script has to be registered before DoModal, which does not return until the dialog has
  // ended.
  DialogResult run(CDialogExt& dialog, std::function<void(Driver)> script) {
    host.expectWindow(std::move(script));
    return dialog.DoModal();
  }

  WindowSession host;
};

TEST_F(Windows, DialogExchangesEveryKindOfControl) {
  SampleDialog dialog;
  // Line ends are "\r\n" in the member and "\n" in the control. The exchange converts both ways,
  // so the typed "a\nb" comes back as "a\r\nb".
  dialog.comment = "eins\r\nzwei";
  const DialogResult result = run(dialog, [](Driver window) {
    EXPECT_EQ(window.title(), "Probe");
    // Shown with a decimal comma and rounded to two places, while the member keeps the full value.
    EXPECT_EQ(window.text(kLength), "0,33");
    EXPECT_EQ(window.text(kArea), "");
    EXPECT_EQ(window.text(kComment), "eins\nzwei");
    window.enter(kName, "Küche");
    window.enter(kCount, "7");
    window.enter(kArea, "12,5 m²");
    window.type(kComment, "a\nb");
    window.click(kCheck);
    window.screenshot("sample-dialog");
    window.click(kOkButton);
  });
  EXPECT_EQ(result, DialogResult::Ok);
  EXPECT_EQ(dialog.name, "Küche");
  EXPECT_EQ(dialog.length, 1.0 / 3.0) << "an untouched field keeps its exact value";
  EXPECT_EQ(dialog.count, 7);
  EXPECT_EQ(dialog.area, 12.5);
  EXPECT_EQ(dialog.comment, "a\r\nb");
  EXPECT_TRUE(dialog.checked);
}

TEST_F(Windows, BadNumberIsRefusedAndKeepsTheDialogOpen) {
  // Covers text that is no number, values too large for double or int, a fraction for an int and a
  // negative area. An empty length is refused, although an empty area is allowed.
  const std::pair<int, const char*> entries[] = {{kLength, "abc"}, {kLength, "1e999"}, {kLength, "nan"},
                                                 {kLength, ""},    {kLength, "1,2,3"}, {kCount, "2,5"},
                                                 {kCount, "1e12"}, {kArea, "-1"}};
  SampleDialog dialog;
  run(dialog, [&](Driver window) {
    for (const auto& [id, text] : entries) {
      const std::string before = window.text(id);
      window.type(id, text);
      window.press("Return");
      // A failed ASSERT leaves just this lambda, which is enough here, since the remaining entries
      // need an open window.
      ASSERT_TRUE(window.isOpen()) << text;
      EXPECT_EQ(window.text(id), before);
    }
  });
  // One message for each refused entry, eight in all.
  EXPECT_EQ(user.messages.size(), std::size(entries));
  EXPECT_EQ(dialog.length, 1.0 / 3.0);
  EXPECT_EQ(dialog.count, 2);
  EXPECT_EQ(dialog.area, std::nullopt);
}

TEST_F(Windows, AReadOnlyFieldLooksLockedAndTabPassesItBy) {
  SampleDialog dialog;
  run(dialog, [&](Driver) {
    const auto& length = *qobject_cast<QLineEdit*>(dialog.GetDlgItem(kLength));
    // Copied by value, so it still holds the colour of the editable field after the palette has
    // changed.
    const QColor editable = length.palette().color(QPalette::Base);
    dialog.SetReadOnly(kLength, true);
    EXPECT_NE(length.palette().color(QPalette::Base), editable);
    EXPECT_FALSE(length.focusPolicy() & Qt::TabFocus);
    dialog.SetReadOnly(kLength, false);
    EXPECT_EQ(length.palette().color(QPalette::Base), editable);
    EXPECT_TRUE(length.focusPolicy() & Qt::TabFocus);
  });
}

TEST_F(Windows, OkAndEnterHandOverTheFieldFirstButEscapeDoesNot) {
  SampleDialog dialog;
  // Runs the same dialog object again each time, so its log and name carry over from one run to
  // the next.
  const auto typeThen = [&](const char* text, const std::function<void(Driver)>& end) {
    return run(dialog, [&](Driver window) {
      window.type(kName, text);
      end(window);
    });
  };
  EXPECT_EQ(typeThen("a", [](Driver window) { window.click(kOkButton); }), DialogResult::Ok);
  EXPECT_EQ(typeThen("b", [](Driver window) { window.press("Return"); }), DialogResult::Ok);
  EXPECT_EQ(typeThen("c", [](Driver window) { window.press("Esc"); }), DialogResult::Cancel);
  // The third run adds nothing: Escape reports no focus loss for "c", and the name stays at "b"
  // from the run before.
  EXPECT_THAT(dialog.log, ElementsAre("left a", "ok a", "left b", "ok b"));
  EXPECT_EQ(dialog.name, "b");
}

TEST_F(Windows, PopupEndsOnAClickBesideItWhichGoesNowhere) {
  Driver page = host.showPage<SamplePage>(&root());
  SampleDialog dialog(DialogFrame::Popup);
  const DialogResult result = run(dialog, [&](Driver window) {
    window.click(kCheck);
    EXPECT_TRUE(window.isOpen());
    // Aimed at the page's own check box, so a click that were passed on would tick it and fail the
    // last check. The first click, inside the popup, must leave it open.
    QTest::mouseClick(&page.control(kCheck), Qt::LeftButton, {}, {8, 8});
    EXPECT_FALSE(window.isOpen());
  });
  EXPECT_EQ(result, DialogResult::Cancel);
  EXPECT_FALSE(page.isChecked(kCheck));
}

TEST_F(Windows, ComboBoxTellsOnlyOfTheUsersChangesAndCanBeRefilledMeanwhile) {
  SampleDialog dialog;
  CDblComboBox box(dialog, kSets);
  // The second value has its top bit set and would turn negative in a signed 32-bit type.
  const auto fill = [&] {
    box.ResetContent();
    box.AddString("Rund\r\n75 mm", 75);
    box.AddString("Flach\r\n50 x 100 mm", 0x80000001);
  };
  std::vector<CComboBox::ItemData> chosen;
  // Refills the box in the middle of its own notification. Neither the refill nor the new
  // selection may call this handler again, or chosen would grow beyond the user's changes.
  dialog.onSelChange(kSets, [&] {
    chosen.push_back(box.GetCurData());
    fill();
    selectItemInComboBoxWithItemData(box, chosen.back());
  });
  fill();
  EXPECT_EQ(box.GetCurSel(), CComboBox::kNone);
  EXPECT_EQ(box.GetCurData(), 0);
  EXPECT_EQ(box.GetLBText(7), "");
  EXPECT_FALSE(selectItemInComboBoxWithItemData(box, 5));
  // Selected by code, so nothing is reported. Choosing "Rund" afterwards changes nothing either,
  // which leaves "Flach" and the step back up as the two entries in chosen.
  box.SetCurSel(0);

  run(dialog, [](Driver window) {
    window.choose(kSets, "Rund");
    window.choose(kSets, "Flach");
    window.screenshot("two-line-combo");
    window.press("Up");
  });
  EXPECT_THAT(chosen, ElementsAre(0x80000001, 75));
  EXPECT_EQ(box.GetLBText(box.GetCurSel()), "Rund\r\n75 mm");
}

TEST_F(Windows, ComboBoxComesSortedAndEditable) {
  SampleDialog dialog;
  CComboBox sorted(dialog, kList, CComboBox::Order::Sorted);
  sorted.SetCurSel(sorted.AddString("Wohnen", 1));
  // Sorting ignores case, as "bad" goes before "Wohnen". The selection follows its item: "Wohnen"
  // moves from position 0 to 2 and GetCurData still gives 1.
  EXPECT_EQ(sorted.AddString("bad", 2), 0);
  EXPECT_EQ(sorted.AddString("Flur", 3), 1);
  EXPECT_EQ(sorted.GetCurData(), 1);

  CComboBox editable(dialog, kEditable);
  // The text is set before the list has entries, and adding the first one must not overwrite it.
  setzeControlText(dialog, kEditable, "4");
  editable.AddString("1");
  EXPECT_EQ(getControlText(dialog, kEditable), "4");
}

TEST_F(Windows, ComboBoxTooNarrowForItsTextShowsItAsATip) {
  SampleDialog dialog;
  CComboBox box(dialog, kList);
  const int kurz = box.AddString("DN 160", 1);
  const int lang = box.AddString("Isolierrohr DN 160 zum Erdwärmeübertrager mit Kondensatablauf <Sole>", 2);
  run(dialog, [&](Driver window) {
    QWidget& feld = window.control(kList);
    // Sends the tip event directly, so the test needs no resting mouse pointer, and returns an
    // empty string when no tip is up.
    const auto tipp = [&](int eintrag) {
      box.SetCurSel(eintrag);
      QHelpEvent verweilen(QEvent::ToolTip, feld.rect().center(), feld.mapToGlobal(feld.rect().center()));
      QApplication::sendEvent(&feld, &verweilen);
      // The tip keeps its line whole with non-breaking spaces.
      return QToolTip::isVisible() ? fromQt(QToolTip::text().replace(QChar::Nbsp, ' ')) : std::string();
    };
    ASSERT_LT(feld.width(), 300);
    // The short entry goes first, because QToolTip::isVisible answers for the whole application
    // and would also see a tip left by the long one.
    EXPECT_EQ(tipp(kurz), "");
    // The tip is rich text, so the angle brackets of the entry must arrive escaped to be shown as
    // typed.
    EXPECT_THAT(tipp(lang), HasSubstr("Erdwärmeübertrager mit Kondensatablauf &lt;Sole&gt;"));
    EXPECT_GT(static_cast<QComboBox&>(feld).view()->minimumWidth(), feld.width()) << "the list is wider";
    window.close();
  });
}

TEST_F(Windows, ControlFunctionsShowPlainTextAndTolerateMissingControls) {
  SampleDialog dialog;
  setzeControlText(dialog, kLabel, "<b>Bad</b>");
  // Qt takes a single & in a button's text as the mark of a shortcut key, so the text must read
  // back unchanged and leave the shortcut empty.
  setzeControlText(dialog, kButton, "Bad & WC");
  // Leading blanks are lost on the way through the control, while the trailing one stays.
  setzeControlText(dialog, kName, "  Bad ");
  setzeControlText(dialog, 999, "x");
  EXPECT_EQ(requireControl<QLabel>(dialog, kLabel).textFormat(), Qt::PlainText);
  EXPECT_TRUE(dialog.GetDlgItem(kButton)->property("shortcut").value<QKeySequence>().isEmpty());
  EXPECT_EQ(getControlText(dialog, kButton), "Bad & WC");
  EXPECT_EQ(getControlText(dialog, kName), "Bad ");
  EXPECT_EQ(getControlText(dialog, 999), "");
  EXPECT_FALSE(istGecheckt(dialog, 999));

  dialog.widget().move(0, 0);
  dialog.GetDlgItem(kButton)->setGeometry(10, 10, 11, 21);
  // The centre is 10 + 11 / 2 = 15 and 10 + 21 / 2 = 20 in whole numbers. The bottom is 10 + 21 =
  // 31, one more than QRect::bottom() would give.
  EXPECT_EQ(getControlAnkerpunkt(dialog, kButton, Anchor::Centre), (CPoint{15, 20}));
  EXPECT_EQ(getControlAnkerpunkt(dialog, kButton, Anchor::BottomLeft), (CPoint{10, 31}));
  EXPECT_EQ(getControlAnkerpunkt(dialog, 999, Anchor::Centre), CPoint());
}

TEST_F(Windows, PictureStaysForABadFileAndGoesForAnEmptyName) {
  SampleDialog dialog;
  CtelImageWnd picture(dialog, kPicture);
  const std::string folder = scratchFolder();
  ASSERT_TRUE(bitmapIcon(kForm, 1).pixmap(16).save(toQt(folder + "dot.png")));
  ASSERT_TRUE(writeFile(folder + "broken.png", "no picture"));
  // Looks at the control as painted, not at the loaded file, so it shows what really stays on
  // screen.
  const auto centre = [&] {
    const QImage image = dialog.GetDlgItem(kPicture)->grab().toImage();
    return image.pixelColor(image.rect().center());
  };

  EXPECT_TRUE(picture.Load(folder + "dot.png"));
  EXPECT_FALSE(picture.Load(folder + "broken.png"));
  EXPECT_FALSE(picture.Load(folder + "missing.png"));
  EXPECT_EQ(centre(), Qt::red);
  // The folder alone carries no file name, and that clears the picture, unlike the two failed
  // loads before.
  picture.Load(folder);
  EXPECT_EQ(centre(), Qt::white);
}

TEST_F(Windows, EnterActsAsTabOnAPageAndLeavingHandsOverTheField) {
  Driver page = host.showPage<SamplePage>(&root());
  // Return moves the focus on to kLength, which gives the first kill-focus. Typing into kName
  // again and leaving the page gives the second, and it has to come before the save.
  page.type(kName, "a");
  page.press("Return");
  EXPECT_EQ(page.focus(), kLength);
  page.type(kName, "b");
  host.leavePage();
  EXPECT_THAT(SamplePage::log,
              ElementsAre("1 show", "1 load", "1 kill-focus", "1 kill-focus", "1 save", "1 hide"));
}

TEST_F(Windows, ShownPagesNestAndOnlyTheFrontOneIsRefilled) {
  Driver page = host.showPage<SamplePage>(&root());
  SamplePage::log.clear();
  host.expectWindow([&](Driver second) {
    EXPECT_EQ(second.title(), "Unterseite");
    EXPECT_TRUE(page.isOpen());
    // Registered before the click on kButton, since that click runs the third page to its end
    // before it returns.
    host.expectWindow([](Driver third) {
      third.click(kCheck);
      third.type(kName, "a");
      third.press("Esc");
    });
    second.click(kButton);
    second.click("Schließen");
  });
  page.click(kButton);
  // The tick on page 3 reloads page 3 alone. Pages 2 and 1 load again only when each comes back to
  // the front. Escape on a page saves, unlike in a dialog.
  EXPECT_THAT(SamplePage::log,
              ElementsAre("2 show", "2 load", "3 show", "3 load", "3 load", "3 kill-focus", "3 save",
                          "3 hide", "2 back", "2 load", "2 save", "2 hide", "1 back", "1 load"));
}

TEST_F(Windows, NothingIsFlushedWhileADialogIsOpen) {
  host.showPage<SamplePage>(&root());
  SamplePage::log.clear();
  SampleDialog dialog;
  dialog.onClicked(kButton, [] { rkGetAktProjekt()->UpdateViews(); });
  run(dialog, [](Driver window) { window.click(kButton); });
  EXPECT_THAT(SamplePage::log, IsEmpty());
  // The page behind the dialog has seen no load, and the project still counts as changed after the
  // dialog has closed.
  EXPECT_TRUE(rkGetAktProjekt()->isOutOfDate());
}

TEST_F(Windows, ContextMenuShowsItsTextAndGivesTheCommand) {
  // Holds the characters that structure the menu text, so it only survives as a caption when
  // escaped.
  const std::string name = "Bad <1|2> & \\WC";
  CDynContextMenu menu("|CMD|<Neu|Neu|Neu (F5)><SEPARATOR><Raum<<7|7|" + CDynContextMenu::escape(name) +
                       "><8|8|Flur>>><Weg|Weg|Löschen>");
  menu.setMenuItemState("8", {.checked = true});
  menu.setMenuItemState("Weg", {.greyed = true});
  // The separator counts as an item and the two rooms sit below theirs, which makes Neu,
  // separator, Raum and Weg.
  ASSERT_EQ(menu.items().size(), 4U);
  EXPECT_EQ(menu.items()[2].children.size(), 2U);

  host.expectMenu([&](MenuDriver shown) {
    EXPECT_THAT(shown.captions(), ElementsAre("Neu (F5)", name, "Flur", "Löschen"));
    EXPECT_TRUE(shown.isChecked("8"));
    EXPECT_FALSE(shown.isEnabled("Weg"));
    shown.pick("7");
  });
  EXPECT_EQ(menu.getCommandFromContextMenu({20, 20}), "7");
  host.expectMenu([](MenuDriver) {});
  EXPECT_EQ(menu.getCommandFromContextMenu({20, 20}), "");

  // An empty submenu and an entry cut off before its closing bracket still count as items.
  EXPECT_EQ(CDynContextMenu("|CMD|<a|a|A><Leer<>><b|b|abgeschnit").items().size(), 3U);
}

TEST_F(Windows, FileDialogShowsFilesInFullAndGivesThePathOrNothing) {
  const std::string folder = scratchFolder();
  const CFileDialog dialog{
      .mode = CFileDialog::Mode::Save, .initialName = folder, .defaultExtension = "json"};
  ASSERT_TRUE(createFolders(folder + "Einfamilienhaus mit Einliegerwohnung und Garage"));
  ASSERT_TRUE(writeFile(folder + "Entwurf.json", std::string(20000, ' ')));
  host.expectWindow([&](Driver window) {
    // The list shows each file's size, type and date in full.
    auto* files = window.window().findChild<QTreeView*>();
    // Qt's file system model reads folders in the background, so the two entries appear some time
    // after the dialog does.
    ASSERT_TRUE(QTest::qWaitFor([&] { return files->model()->rowCount(files->rootIndex()) == 2; }));
    processEvents();
    for (int column = 1; column < files->model()->columnCount(); ++column) {
      // Starts after the name column. The cast is needed because sizeHintForColumn is public in
      // QAbstractItemView but protected in QTreeView.
      EXPECT_GE(files->header()->sectionSize(column),
                static_cast<const QAbstractItemView*>(files)->sizeHintForColumn(column))
          << column;
    }
    window.screenshot("file-dialog");
    window.chooseFile(folder + "Haus");
  });
  // The default extension is appended, as the chosen name has none.
  EXPECT_EQ(dialog.DoModal(), folder + "Haus.json");
  host.expectWindow([](Driver window) { window.close(); });
  EXPECT_EQ(dialog.DoModal(), std::nullopt);
}

TEST_F(Windows, PromptsShowPlainTextAndReportAFileThatNothingOpensWhenAsked) {
  Log unopened;
  WindowPrompts windows([&](std::string_view path) { unopened.emplace_back(path); });
  host.expectWindow([](Driver box) {
    EXPECT_THAT(box.labels(), Contains("<i>Bad</i>\nlöschen?"));
    EXPECT_EQ(static_cast<QMessageBox&>(box.window()).textFormat(), Qt::PlainText);
    box.click("Yes");
  });
  EXPECT_TRUE(windows.askYesNo("<i>Bad</i>\r\nlöschen?", QuestionIcon::Shown));
  host.expectWindow([](Driver box) { box.press("Esc"); });
  EXPECT_FALSE(windows.askYesNo("?", QuestionIcon::None));

  const QByteArray searchPath = qgetenv("PATH");
  // With an empty folder as the search path, no program for opening files can be found.
  qputenv("PATH", scratchFolder().c_str());
  windows.openFile("/tmp/protokoll.txt", WhenUnopened::Ignore);
  windows.openFile("/tmp/a; b.csv", WhenUnopened::Report);
  // Restored before the ASSERT below, which could otherwise leave the test with the changed path.
  qputenv("PATH", searchPath);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !unopened.empty(); }));
  EXPECT_THAT(unopened, ElementsAre("/tmp/a; b.csv"));
}

}  // namespace
}  // namespace ravo
