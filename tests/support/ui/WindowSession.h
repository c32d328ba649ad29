#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/host/ProType.h"
#include "platform/ui/HostPage.h"
#include "support/ui/Driver.h"

class QMenu;

namespace ravo {

/// An open context menu. Items are named by their command, and found in submenus too.
class MenuDriver {
 public:
  explicit MenuDriver(QMenu& menu) : menu_(menu) {}

  std::vector<std::string> commands() const;
  std::vector<std::string> captions() const;
  bool isEnabled(std::string_view command) const;
  bool isChecked(std::string_view command) const;
  /// By command, else by caption.
  void pick(std::string_view item);

 private:
  QMenu& menu_;
};

/// Stands in for the host's window during a test. Make it the last member of the fixture.
///
/// Dialogs, page windows and menus block until they are closed, so the test says beforehand what the user
/// will do in each, in the order in which they open. A script may expect further windows itself. What a
/// script leaves open is closed; a window that nobody expects, and an expected one that never opens, fail the
/// test.
class WindowSession {
 public:
  WindowSession();
  ~WindowSession();

  /// Leaves the page that is shown and shows one for the element, as selecting it in the host's tree does.
  /// A page of the same class is used again.
  Driver showPage(const PageClass& pageClass, const CProElement* element);
  template <class Page>
  Driver showPage(const CProElement* element) {
    return showPage(PageClass::of<Page>(typeid(Page).name()), element);
  }
  void leavePage();
  HostPage& page() const;

  /// A dialog, or a page shown by rkShowPage().
  void expectWindow(std::function<void(Driver)> script);
  void expectMenu(std::function<void(MenuDriver)> script);
  /// Picks that item of the next menu.
  void expectMenu(std::string item);

  // What the module has asked of the host.
  std::vector<std::string> infoLeft;
  std::vector<std::string> infoRight;
  ElementId highlighted = 0;
  /// Stands for each of the host's data dialogs; its result says whether it changed something.
  std::function<bool(CProElement&)> editElement = [](CProElement&) { return false; };

 private:
  class Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace ravo
