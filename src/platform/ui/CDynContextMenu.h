#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/Geometry.h"

namespace ravo {

struct MenuItemState {
  bool checked = false;
  bool greyed = false;
};

/// A pop-up menu described by a text: "|CMD|", then items "<command|command|caption>", "<SEPARATOR>" and
/// submenus "<caption<items>>".
class CDynContextMenu {
 public:
  /// Without a command it is a submenu or a separator.
  struct Item {
    std::string command;
    std::string caption;
    MenuItemState state;
    bool isSubmenu = false;
    std::vector<Item> children;
  };

  static constexpr std::string_view kPrefix = "|CMD|";
  static constexpr std::string_view kSeparator = "<SEPARATOR>";

  explicit CDynContextMenu(std::string_view text);

  /// Makes a name safe to stand in a menu text.
  static std::string escape(std::string_view caption);

  /// Applies to every item of that command, also in submenus.
  void setMenuItemState(std::string_view command, MenuItemState state);
  /// Shows the menu at a screen point and waits. Empty when the user dismisses it.
  std::string getCommandFromContextMenu(CPoint at) const;

  const std::vector<Item>& items() const { return items_; }

 private:
  std::vector<Item> items_;
};

}  // namespace ravo
