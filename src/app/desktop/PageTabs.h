#pragma once

#include <QWidget>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/host/Registry.h"
#include "platform/ui/HostPage.h"

class QLabel;
class QTabBar;

namespace ravo {

/// The pages of one element, as tabs. It keeps one instance of each page class until the project closes.
class PageTabs : public QWidget {
 public:
  PageTabs();

  /// 0 when nothing is shown.
  ElementId element() const { return path_.empty() ? 0 : path_.front(); }
  /// Null when the element has no page.
  HostPage* page() const { return page_; }

  /// Stays on the tab of the same title where the element has one.
  void showElement(CProElement& element);
  void showTab(int index);
  /// After a recalculation. When the element is gone, its nearest surviving ancestor takes its place.
  void refresh();
  /// Takes over what the user has entered, and stays on the page.
  void commit();
  /// Leaves the page and destroys all instances.
  void closeAll();

 private:
  void leavePage();
  void setElement(CProElement& element);
  void setTabs(std::vector<CRkPageInfo> pages);
  void enterCurrentTab();
  bool isCurrentTabShown() const;

  QTabBar* tabBar_;
  QLabel* heading_;
  QWidget* content_;
  std::map<std::string, std::unique_ptr<HostPage>, std::less<>> instances_;
  std::vector<CRkPageInfo> pages_;
  /// The element, then its ancestors.
  std::vector<ElementId> path_;
  std::string preferredTitle_;
  HostPage* page_ = nullptr;
};

}  // namespace ravo
