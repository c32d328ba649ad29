/*
 * Shows one branch of the project as a tree and reports the user's choice as an element id.
 * refresh lists the shown elements with their parents, rebuilds the items only when that list has
 * changed, and then updates captions and icons. silent_ keeps the tree's own changes of selection
 * from being reported as choices.
 */
#include "app/desktop/ElementTree.h"

#include <QScrollBar>
#include <QTimer>

#include "platform/common/ScopedValue.h"
#include "platform/host/Building.h"
#include "platform/host/CProjekt.h"
#include "platform/host/Registry.h"
#include "platform/ui/QtBridge.h"
#include "platform/ui/Resources.h"

namespace ravo {
namespace {

constexpr int kHostBitmap = 101;
constexpr int kPlantPicture = 10;
constexpr int kIdRole = Qt::UserRole;
/// A larger tree starts with only its root expanded.
constexpr std::size_t kLargestExpandedTree = 200;

// Hiding an element does not hide what is below it: collect hangs the children on the nearest
// shown ancestor.
bool isShown(const CProElement& element) {
  const CProjekt& project = *rkGetAktProjekt();
  const enProType type = element.getType();
  // A zone has pages of its own, so it must be within reach.
  if (type == project.getAllgProdaten().getLueftungszonenEinstellung()) return true;
  if (type == ProType::Section) return project.mitBauabschnitten();
  return type != ProType::Dwelling || project.mitNutzungseinheiten();
}

/// The bitmap and the index in it. In every strip, a picture is followed by its version with the error mark.
std::pair<int, int> pictureOf(const CProElement& element) {
  const int mark = element.getErrorCount() > 0 ? 1 : 0;
  for (const TreeImageStrip& strip : rkGetTreeImageStrips()) {
    const int index = element.getImageIndex() - strip.firstIndex;
    if (index >= 0 && index < strip.count) return {strip.bitmapId, index + mark};
  }
  const int level = static_cast<int>(element.getType()) - static_cast<int>(ProType::Project);
  // Building levels use pairs counted from the project: level 2 has picture 4, or 5 with errors.
  // Anything else gets 10 or 11.
  return {kHostBitmap, (isBuildingLevel(element.getType()) ? 2 * level : kPlantPicture) + mark};
}

QString captionOf(const CProElement& element) {
  const QString name = toQt(element.getDisplayName()).simplified();
  if (element.getType() == ProType::Room) return toQt(element.getTypBezeichnung()) + "  " + name;
  return name.isEmpty() ? toQt(element.getTypBezeichnung()) : name;
}

}  // namespace

ElementTree::ElementTree(const QString& title, std::function<void(ElementId)> chosen) {
  setHeaderLabel(title);
  setAccessibleName(title);
  setUniformRowHeights(true);
  setIndentation(16);
  setContextMenuPolicy(Qt::ActionsContextMenu);

  const auto choose = [this, chosen = std::move(chosen)](const QTreeWidgetItem* item) {
    if (silent_ || !item) return;
    // The item may be deleted by a rebuild before the timer fires, so the id is read now and the
    // item is not captured. With this as context, a pending call lapses when the tree is
    // destroyed.
    QTimer::singleShot(0, this, [chosen, id = item->data(0, kIdRole).toInt()] { chosen(id); });
  };
  connect(this, &QTreeWidget::itemSelectionChanged, this,
          [this, choose] { choose(selectedItems().value(0)); });
  // The highlighted element need not be the one whose pages are shown.
  connect(this, &QTreeWidget::itemPressed, this, choose);
  // One click can report the same element twice, through the changed selection and the press, so
  // the callback must bear repetition.
  connect(this, &QTreeWidget::itemActivated, this, choose);
}

void ElementTree::refresh(const CProElement& root) {
  std::vector<Node> nodes;
  collect(root, 0, nodes);
  // Order and parents count too, so an element moved within the tree causes a rebuild although the
  // ids are the same.
  if (nodes != nodes_) {
    nodes_ = std::move(nodes);
    rebuild();
  }
  for (const auto& [id, item] : items_) updateItem(*item, *rkGetElementById(id));
}

void ElementTree::forget() {
  const ScopedValue guard(silent_, true);
  nodes_.clear();
  items_.clear();
  clear();
}

void ElementTree::highlight(ElementId id) {
  const ScopedValue guard(silent_, true);
  const CProElement* element = rkGetElementById(id);
  while (element && !items_.contains(element->getId())) element = element->getParent();
  if (!element) return clearSelection();
  QTreeWidgetItem* item = items_.at(element->getId());
  if (!item->isSelected()) setCurrentItem(item);
}

void ElementTree::collect(const CProElement& element, ElementId parent, std::vector<Node>& nodes) {
  // A parent is listed before its children, which rebuild relies on when it looks up the parent's
  // item.
  if (isShown(element)) {
    nodes.push_back({element.getId(), parent});
    parent = element.getId();
  }
  for (const CProElement& child : element.children()) collect(child, parent, nodes);
}

void ElementTree::rebuild() {
  const ScopedValue guard(silent_, true);
  // Scroll position and expansion must be read before clear() deletes the items.
  const int scrolledTo = verticalScrollBar()->value();
  std::unordered_map<ElementId, bool> wasExpanded;
  for (const auto& [id, item] : items_) wasExpanded[id] = item->isExpanded();
  items_.clear();
  clear();

  for (const Node& node : nodes_) {
    auto* item = makeChild<QTreeWidgetItem>(node.parent ? items_.at(node.parent) : invisibleRootItem());
    item->setData(0, kIdRole, node.id);
    items_[node.id] = item;
  }
  for (const Node& node : nodes_) {
    const auto known = wasExpanded.find(node.id);
    // With 201 nodes, a new item starts collapsed unless it is at the top; with 200 it starts
    // expanded.
    const bool byDefault = node.parent == 0 || nodes_.size() <= kLargestExpandedTree;
    items_.at(node.id)->setExpanded(known != wasExpanded.end() ? known->second : byDefault);
  }
  // Qt puts off the layout after insertions. Until it is done, the scroll bar has no valid range
  // and would cut the restored value short.
  executeDelayedItemsLayout();
  verticalScrollBar()->setValue(scrolledTo);
}

void ElementTree::updateItem(QTreeWidgetItem& item, const CProElement& element) {
  item.setText(0, captionOf(element));
  const std::pair<int, int> picture = pictureOf(element);
  const auto [icon, isNew] = icons_.try_emplace(picture);
  if (isNew) icon->second = bitmapIcon(picture.first, picture.second);
  // Copies of an icon share their cache key, so an unchanged picture causes no update of the item.
  if (item.icon(0).cacheKey() != icon->second.cacheKey()) item.setIcon(0, icon->second);
}

}  // namespace ravo
