/*
 * Parses a menu text into a tree of items and shows that tree as a QMenu. The constructor reads
 * the text once by recursive descent; setMenuItemState() then changes the tree, and
 * getCommandFromContextMenu() builds a new QMenu from it at each showing, so a state has to be set
 * before the call.
 */
#include "platform/ui/CDynContextMenu.h"

#include <QMenu>

#include "platform/common/Text.h"
#include "platform/ui/QtBridge.h"
#include "platform/ui/UserAction.h"

namespace ravo {
namespace {

using Item = CDynContextMenu::Item;

constexpr std::string_view kSeparatorName = "SEPARATOR";
constexpr std::string_view kSpecial = "<>|\\";
constexpr char kEscape = '\\';

/// Reads a menu text from the front. A text that ends too early gives what it holds.
class MenuReader {
 public:
  explicit MenuReader(std::string_view text) : rest_(text) {}

  std::vector<Item> readItems() {
    std::vector<Item> items;
    while (take('<')) items.push_back(readItem());
    return items;
  }

 private:
  // Expects the opening "<" to be consumed already. In "<Sort<<a|a|A>>>" the second "<" makes
  // "Sort" a submenu caption, and the last two ">" close the list and the item. The last field is
  // the caption, so "<open>" uses "open" for both. A separator stays a default Item, whose empty
  // command fill() recognises.
  Item readItem() {
    Item item;
    const std::string first = readField();
    if (take('<')) {
      item = {.caption = first, .isSubmenu = true, .children = readItems()};
      take('>');
    } else if (first != kSeparatorName) {
      item = {.command = first, .caption = first};
      while (take('|')) item.caption = readField();
    }
    take('>');
    return item;
  }

  std::string readField() {
    std::string field;
    while (!rest_.empty() && !contains("<>|", rest_.substr(0, 1))) {
      // Drops the escape and takes the next character literally, so "a\|b" reads as "a|b". A
      // backslash at the very end stands for itself.
      if (rest_.front() == kEscape && rest_.size() > 1) rest_.remove_prefix(1);
      field += rest_.front();
      rest_.remove_prefix(1);
    }
    return field;
  }

  bool take(char expected) {
    if (!rest_.starts_with(expected)) return false;
    rest_.remove_prefix(1);
    return true;
  }

  std::string_view rest_;
};

// Replaces the whole state: a call that only sets greyed also takes away an earlier check mark.
void setState(std::vector<Item>& items, std::string_view command, MenuItemState state) {
  for (Item& item : items) {
    if (item.command == command) item.state = state;
    setState(item.children, command, state);
  }
}

void fill(QMenu& menu, const std::vector<Item>& items) {
  for (const Item& item : items) {
    if (item.isSubmenu) {
      QMenu* submenu = menu.addMenu(captionText(item.caption));
      submenu->setEnabled(!item.children.empty());
      fill(*submenu, item.children);
    } else if (item.command.empty()) {
      menu.addSeparator();
    } else {
      QAction* action = menu.addAction(captionText(item.caption));
      action->setData(toQt(item.command));
      action->setEnabled(!item.state.greyed);
      // Only a checked entry is checkable; the others show no empty box.
      action->setCheckable(item.state.checked);
      action->setChecked(item.state.checked);
    }
  }
}

}  // namespace

CDynContextMenu::CDynContextMenu(std::string_view text) {
  if (text.starts_with(kPrefix)) text.remove_prefix(kPrefix.size());
  items_ = MenuReader(text).readItems();
}

std::string CDynContextMenu::escape(std::string_view caption) {
  std::string escaped;
  for (const char character : caption) {
    if (kSpecial.find(character) != std::string_view::npos) escaped += kEscape;
    escaped += character;
  }
  return escaped;
}

void CDynContextMenu::setMenuItemState(std::string_view command, MenuItemState state) {
  setState(items_, command, state);
}

std::string CDynContextMenu::getCommandFromContextMenu(CPoint at) const {
  QMenu menu;
  fill(menu, items_);
  const ModalScope scope(menu);
  const QAction* chosen = menu.exec({at.x, at.y});
  // The action belongs to the local menu, so its command is copied out before the menu goes.
  return chosen ? fromQt(chosen->data().toString()) : std::string();
}

}  // namespace ravo
