/*
 * Brings pages into view and out again, moving their data between widgets and project. Entering a
 * page appends it to a shared list and loads it; leaving saves it and then takes the same way out
 * as abandoning it. A page can open another in a modal window; while that is open a refill reaches
 * only the last page in the list, and a shared flag makes the project update its views afterwards.
 * The element is held by id and looked up at each use, so no pointer to it is kept.
 */
#include "platform/ui/HostPage.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <set>
#include <utility>
#include <vector>

#include "platform/common/ScopedValue.h"
#include "platform/host/CProjekt.h"
#include "platform/host/HostShell.h"
#include "platform/ui/QtBridge.h"
#include "platform/ui/UserAction.h"

namespace ravo {
namespace {

std::set<HostCommand> disabledCommands;
/// From the back to the front.
std::vector<HostPage*> visiblePages;
bool pageWindowOpen = false;
bool coveredPageIsStale = false;

/// The window around a page that another page has opened.
class PageWindow : public QDialog {
 public:
  PageWindow(HostPage& page, std::string_view title) : page_(page) {
    setWindowTitle(toQt(title).simplified());
    setSizeGripEnabled(true);
    auto* buttons = makeChild<QDialogButtonBox>();
    buttons->addButton(translated("Schließen"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = makeChild<QVBoxLayout>(this);
    layout->addWidget(&page.widget(), 1);
    layout->addWidget(buttons);
    // Takes the larger of page and hint in each direction, then cuts it to the screen: a page 900
    // wide with a hint of 400 on a screen with 800 available opens 800 wide.
    resize(page.widget().size().expandedTo(sizeHint()).boundedTo(screen()->availableSize()));
  }

  // The page owns its widget, so it is taken out before the window's destructor would delete it as
  // a child.
  ~PageWindow() override { page_.widget().setParent(nullptr); }

 private:
  void reject() override {
    // What the page marks while it goes is flushed with the action that opened it.
    tryUserAction([this] {
      page_.leave();
      QDialog::reject();
      return false;
    });
  }

  HostPage& page_;
};

}  // namespace

void rkEnableCommand(HostCommand command, bool enabled) {
  if (enabled) {
    disabledCommands.erase(command);
  } else {
    disabledCommands.insert(command);
  }
}

// Only disabled commands are stored, so one that was never set counts as enabled.
bool rkIsCommandEnabled(HostCommand command) { return !disabledCommands.contains(command); }

HostPage::HostPage(int formId) : CWnd(std::make_unique<QWidget>(), formId) {}

// A page may be destroyed while still listed; refillVisiblePage() would then follow a dangling
// pointer.
HostPage::~HostPage() { std::erase(visiblePages, this); }

CProElement* HostPage::getElement() const { return rkGetElementById(element_); }

void HostPage::setElement(const CProElement* element) { element_ = element ? element->getId() : 0; }

void HostPage::enter(const CProElement* element) {
  setElement(element);
  visiblePages.push_back(this);
  OnShowWindow(true);
  if (std::exchange(initialised_, true)) {
    UpdatePage(Exchange::Load);
  } else {
    OnInitialUpdate();
  }
  setOpen(true);
}

void HostPage::leave() {
  if (!isOpen()) return;
  commitInput();
  UpdatePage(Exchange::Save);
  // Must follow the save, because it clears the element that getElement() looks up.
  abandon();
}

void HostPage::abandon() {
  if (!isOpen()) return;
  // Cleared first, so that a call to leave() or abandon() from OnShowWindow() returns at once.
  setOpen(false);
  std::erase(visiblePages, this);
  OnShowWindow(false);
  setElement(nullptr);
}

void HostPage::OnInitialUpdate() { UpdatePage(Exchange::Load); }

void rkShowPage(const PageClass& pageClass, std::string_view title) {
  const std::unique_ptr<HostPage> page = pageClass.create();
  // Declared after the page and therefore destroyed before it, while the page's widget still
  // exists to be detached.
  PageWindow window(*page, title);
  {
    const ScopedValue open(pageWindowOpen, true);
    page->enter(rkGetSeitenElement());
    const ModalScope scope(window, ModalScope::Kind::Page);
    window.exec();
    // Does nothing if reject() has already left the page; otherwise it takes the page off the list
    // without saving.
    page->abandon();
  }
  // The flag is cleared before the update, so a mark set during UpdateViews() is not lost.
  if (std::exchange(coveredPageIsStale, false)) rkGetAktProjekt()->UpdateViews();
}

bool isPageWindowOpen() { return pageWindowOpen; }

void refillVisiblePage() {
  // A covered page is in the middle of a handler, and what it handed to the page in front is still set.
  if (pageWindowOpen) coveredPageIsStale = true;
  if (!visiblePages.empty()) visiblePages.back()->UpdatePage(Exchange::Load);
}

}  // namespace ravo
