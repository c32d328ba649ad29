#pragma once

#include <QTreeWidget>
#include <functional>
#include <map>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/host/ProType.h"

namespace ravo {

/// One of the project's trees, with its icons and error marks. It holds ids only.
class ElementTree : public QTreeWidget {
 public:
  /// `chosen` is told of the user's choice once the tree has finished with the click or key.
  ElementTree(const QString& title, std::function<void(ElementId)> chosen);

  /// Keeps what the user has expanded and scrolled to.
  void refresh(const CProElement& root);
  /// For another project, whose ids mean other elements.
  void forget();
  /// An element of another tree clears the highlight; one on a hidden level passes it to its parent.
  void highlight(ElementId id);

 private:
  struct Node {
    ElementId id;
    /// The nearest ancestor that is shown.
    ElementId parent;

    bool operator==(const Node&) const = default;
  };

  static void collect(const CProElement& element, ElementId parent, std::vector<Node>& nodes);
  void rebuild();
  void updateItem(QTreeWidgetItem& item, const CProElement& element);

  std::vector<Node> nodes_;
  std::unordered_map<ElementId, QTreeWidgetItem*> items_;
  std::map<std::pair<int, int>, QIcon> icons_;
  bool silent_ = false;
};

}  // namespace ravo
