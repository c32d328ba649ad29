/*
 * Shows one element at a time as a row of tabs and puts the page of the current tab into the
 * content area. A switch leaves the old page first, since leaving may read input back and change
 * the project; then the element and its tabs are set, and the new page is entered. Page instances
 * are cached by class name and shared between elements, so page_ merely points into instances_.
 * path_ holds ids instead of pointers, which lets a refresh look up what survived.
 */
#include "app/desktop/PageTabs.h"

#include <QBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QTabBar>
#include <algorithm>
#include <utility>

#include "platform/host/CProjekt.h"
#include "platform/host/HostShell.h"
#include "platform/ui/QtBridge.h"
#include "platform/ui/UserAction.h"

namespace ravo {

PageTabs::PageTabs()
    : tabBar_(makeChild<QTabBar>()), heading_(makeChild<QLabel>()), content_(makeChild<QWidget>()) {
  tabBar_->setObjectName("pages");
  tabBar_->setExpanding(false);
  tabBar_->setDrawBase(false);
  tabBar_->setUsesScrollButtons(false);
  connect(tabBar_, &QTabBar::currentChanged, this,
          [this](int index) { runUserAction([&] { showTab(index); }); });

  QFont bold = heading_->font();
  bold.setBold(true);
  heading_->setFont(bold);
  heading_->setTextFormat(Qt::PlainText);
  heading_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // A long heading is cut off instead of widening the window.
  heading_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  heading_->setMargin(4);

  makeChild<QVBoxLayout>(content_)->setContentsMargins({});
  auto* scroller = makeChild<QScrollArea>();
  scroller->setWidget(content_);
  scroller->setWidgetResizable(true);
  scroller->setFocusPolicy(Qt::NoFocus);

  auto* top = makeChild<QHBoxLayout>();
  top->addWidget(tabBar_);
  top->addWidget(heading_, 1);
  auto* layout = makeChild<QVBoxLayout>(this);
  layout->setContentsMargins({});
  layout->setSpacing(0);
  layout->addLayout(top);
  layout->addWidget(scroller, 1);
}

void PageTabs::showElement(CProElement& element) {
  const ElementId id = element.getId();
  if (id == this->element()) return;
  leavePage();
  // Reading a page back may rebuild the network.
  CProElement* survivor = rkGetElementById(id);
  // The root element stands in when leaving the page has removed the wanted one.
  setElement(survivor ? *survivor : *rkGetAktProjekt()->getRootElement());
  enterCurrentTab();
}

void PageTabs::showTab(int index) {
  if (index < 0 || index >= std::ssize(pages_)) return;
  // Remembered for the next element, whose tab of this title is then opened.
  preferredTitle_ = pages_[index].title;
  const QSignalBlocker silent(tabBar_);
  tabBar_->setCurrentIndex(index);
  if (isCurrentTabShown()) return;
  leavePage();
  enterCurrentTab();
}

void PageTabs::refresh() {
  // The path runs upwards from the element, so the first id still found is its nearest survivor:
  // when A is gone from A, B, root, B is taken.
  const auto survivor = std::ranges::find_if(path_, [](ElementId id) { return rkGetElementById(id); });
  // The page below a page window is in the middle of a handler.
  if (survivor == path_.end() || isPageWindowOpen()) return refillVisiblePage();

  const bool sameElement = survivor == path_.begin();
  // The page's element no longer exists, and the page must learn this before leavePage() below
  // calls leave() on it.
  if (page_ && !sameElement) page_->abandon();
  setElement(*rkGetElementById(*survivor));
  if (sameElement && isCurrentTabShown()) return refillVisiblePage();
  leavePage();
  enterCurrentTab();
}

void PageTabs::commit() {
  if (!page_) return;
  page_->commitInput();
  page_->UpdatePage(Exchange::Save);
}

void PageTabs::closeAll() {
  // This comes before the instances are destroyed, because page_ points to one of them.
  leavePage();
  instances_.clear();
  path_.clear();
  preferredTitle_.clear();
  setTabs({});
  heading_->clear();
}

void PageTabs::leavePage() {
  if (!page_) return;
  HostPage& page = *page_;
  page.leave();
  page.widget().hide();
  page_ = nullptr;
}

void PageTabs::setElement(CProElement& element) {
  path_.clear();
  for (const CProElement* above = &element; above; above = above->getParent())
    path_.push_back(above->getId());
  heading_->setText(toQt(element.getDisplayName()).simplified());
  rkSetSeitenElement(&element);
  setTabs(rkGetPagesFor(element));
}

void PageTabs::setTabs(std::vector<CRkPageInfo> pages) {
  // Removing and adding tabs changes the current index; unblocked, that would run showTab()
  // halfway through and overwrite preferredTitle_.
  const QSignalBlocker silent(tabBar_);
  // Equal titles keep the tabs and the current index. After a rebuild the first tab is current
  // unless a title matches preferredTitle_. pages_ is replaced in both cases, as the page classes
  // may differ under the same titles.
  if (!std::ranges::equal(pages, pages_, {}, &CRkPageInfo::title, &CRkPageInfo::title)) {
    while (tabBar_->count() > 0) tabBar_->removeTab(0);
    for (const CRkPageInfo& page : pages) {
      const int index = tabBar_->addTab(captionText(page.title));
      if (page.title == preferredTitle_) tabBar_->setCurrentIndex(index);
    }
  }
  pages_ = std::move(pages);
}

void PageTabs::enterCurrentTab() {
  const CProElement* shown = rkGetElementById(element());
  if (pages_.empty() || !shown) return;
  const PageClass pageClass = pages_[tabBar_->currentIndex()].pageClass;
  std::unique_ptr<HostPage>& instance = instances_[std::string(pageClass.name)];
  if (!instance) {
    instance = pageClass.create();
    content_->layout()->addWidget(&instance->widget());
  }
  page_ = instance.get();
  page_->widget().show();
  // Runs the pending layout now, so that the page has its geometry when it is entered.
  content_->layout()->activate();
  page_->enter(shown);
}

bool PageTabs::isCurrentTabShown() const {
  // An element without pages counts as shown once no page is entered.
  if (pages_.empty()) return page_ == nullptr;
  const auto instance = instances_.find(pages_[tabBar_->currentIndex()].pageClass.name);
  return instance != instances_.end() && instance->second.get() == page_;
}

}  // namespace ravo
