#include <QEvent>
#include <QHeaderView>
#include <QSettings>
#include <QTableView>
#include <algorithm>
#include <numeric>

#include "platform/common/ScopedValue.h"
#include "platform/ui/QtBridge.h"
#include "platform/ui/grid/GridParts.h"

namespace ravo {
namespace {

constexpr int kLeastWidth = 26;
constexpr int kHeaderPadding = 14;
/// Narrower text columns hold a unit or a button, and gain nothing from more room.
constexpr int kLeastStretchingWidth = 5;
/// What a text column keeps when it gives up room, in its width's units: a name such as "Wohnung 1" stays
/// whole, however short its header is.
constexpr int kLeastReadableWidth = 6;

class ColumnWidths : public QObject, public GridColumnWidths {
 public:
  ColumnWidths(QTableView& view, const GridCells& cells) : view_(view), cells_(cells) {
    view.horizontalHeader()->setMinimumSectionSize(kLeastWidth);
    view.viewport()->installEventFilter(this);
    connect(view.horizontalHeader(), &QHeaderView::sectionResized, this, [this] {
      if (!applying_) keepUserWidths();
    });
  }

  void setLayoutKey(std::string_view key) override {
    settingsKey_ = "gridColumns/" + toQt(key);
    userWidths_.clear();
    for (const QString& width : QSettings().value(settingsKey_).toStringList()) {
      userWidths_.push_back(width.toInt());
    }
    apply();
  }

  void apply() override {
    if (applying_) return;
    const ScopedValue guard(applying_, true);
    const std::vector<int> widths =
        userWidths_.size() == cells_.columns.size() ? userWidths_ : fittedWidths();
    for (int column = 0; column < cells_.columnCount(); ++column)
      view_.setColumnWidth(column, widths[column]);
  }

 private:
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    if (event->type() == QEvent::Resize) apply();
    return false;
  }

  static int stretchOf(const GridColumn& column) {
    return column.kind == ColumnKind::Text && column.width >= kLeastStretchingWidth ? column.width : 0;
  }

  /// Text columns share the room that is left over. Where the others would be out of sight, the widest of
  /// them give up room, down to their headers or a short name, whichever is wider: a cut text still shows
  /// its whole as a tool tip.
  std::vector<int> fittedWidths() const {
    const QFontMetrics metrics = view_.fontMetrics();
    const int unit = metrics.horizontalAdvance("0r");
    std::vector<int> widths;
    std::vector<int> least;
    int stretch = 0;
    for (const GridColumn& column : cells_.columns) {
      const int header = metrics.size(0, displayText(column.header)).width() + kHeaderPadding;
      const int readable = stretchOf(column) > 0 ? std::min(column.width, kLeastReadableWidth) * unit : 0;
      least.push_back(std::max({kLeastWidth, header, readable}));
      widths.push_back(std::max(least.back(), column.width * unit));
      stretch += stretchOf(column);
    }
    int spare = view_.viewport()->width() - std::accumulate(widths.begin(), widths.end(), 0);
    for (int column = 0; column < cells_.columnCount() && spare > 0 && stretch > 0; ++column) {
      const int share = spare * stretchOf(cells_.columns[column]) / stretch;
      widths[column] += share;
      spare -= share;
      stretch -= stretchOf(cells_.columns[column]);
    }
    for (; spare < 0; ++spare) {
      int widest = -1;
      for (int column = 0; column < cells_.columnCount(); ++column) {
        const bool canGive = stretchOf(cells_.columns[column]) > 0 && widths[column] > least[column];
        if (canGive && (widest < 0 || widths[column] > widths[widest])) widest = column;
      }
      if (widest < 0) break;
      --widths[widest];
    }
    return widths;
  }

  void keepUserWidths() {
    userWidths_.clear();
    QStringList stored;
    for (int column = 0; column < cells_.columnCount(); ++column) {
      userWidths_.push_back(view_.columnWidth(column));
      stored << QString::number(userWidths_.back());
    }
    if (!settingsKey_.isEmpty()) QSettings().setValue(settingsKey_, stored);
  }

  QTableView& view_;
  const GridCells& cells_;
  QString settingsKey_;
  std::vector<int> userWidths_;
  bool applying_ = false;
};

}  // namespace

std::unique_ptr<GridColumnWidths> GridColumnWidths::install(QTableView& view, const GridCells& cells) {
  return std::make_unique<ColumnWidths>(view, cells);
}

}  // namespace ravo
