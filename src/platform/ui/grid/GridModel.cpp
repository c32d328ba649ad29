/*
 * Feeds the view from GridCells and sets a row's height when its data is loaded. Reading a cell
 * goes through fetch, so even a call of flags or data can load a row and resize it; to keep that
 * out of painting, the rows about to show are loaded ahead on scrolling and reloading. A reload
 * with the same number of rows repaints only what differs, while another number adds or removes
 * rows at the end. The insert row lies one past the last row of the cells.
 */
#include <QAbstractTableModel>
#include <QHeaderView>
#include <QIcon>
#include <QScrollBar>
#include <QTableView>
#include <algorithm>
#include <utility>

#include "platform/ui/QtBridge.h"
#include "platform/ui/Resources.h"
#include "platform/ui/grid/GridParts.h"

namespace ravo {
namespace {

constexpr int kRowPadding = 8;

class TableModel : public QAbstractTableModel, public GridModel {
 public:
  TableModel(QTableView& view, GridCells& cells) : view_(view), cells_(cells) {
    view.setModel(this);
    // The style's own minimum could otherwise keep rows higher than heightOf asks for.
    view.verticalHeader()->setMinimumSectionSize(1);
    view.verticalHeader()->setDefaultSectionSize(heightOf(1));
    connect(view.verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { fetchVisibleRows(); });
  }

  void changeColumns(const std::function<void()>& change) override {
    // Columns and row count both change inside the reset, after which the view reads them anew. It
    // also drops the row heights, so the insert row has to be placed again.
    beginResetModel();
    change();
    cells_.reset(0);
    endResetModel();
    placeInsertRow();
  }

  void setInsertText(std::string_view text) override {
    // A text that comes or goes changes rowCount by one, hence the full reset, which leaves the
    // cells empty until the next reload.
    changeColumns([&] { insertText_ = displayText(text); });
  }

  void reload() override {
    const int before = cells_.rowCount();
    const int after = cells_.countRows();
    if (after == before) return reloadInPlace();
    view_.clearSpans();
    // The view looks at the rows while they come and go, and must not be handed the owner's old ones.
    cells_.reset(before);
    // Only the end of the list changes, which keeps the current cell and the scroll position:
    // going from 10 to 13 rows inserts 10 to 12, going from 10 to 7 removes 7 to 9. The insert row
    // moves along from 10 to 13 or 7.
    if (after > before) {
      beginInsertRows({}, before, after - 1);
      // rowCount reads cells_, so the new count may appear only between the begin and end calls.
      cells_.reset(after);
      endInsertRows();
    } else {
      beginRemoveRows({}, after, before - 1);
      cells_.reset(after);
      endRemoveRows();
    }
    placeInsertRow();
    fetchVisibleRows();
    colorsShown_ = cells_.colors;
    view_.viewport()->update();
  }

  void reloadRow(int row) override {
    if (row < 0 || row >= cells_.rowCount()) return;
    cells_.forget(row);
    // Loaded again at once, since its number of lines, and with it the height, may have changed.
    fetch(row);
    view_.viewport()->update();
  }

  int rowHeight(int row) override {
    if (row < cells_.rowCount()) fetch(row);
    return view_.rowHeight(row);
  }

  int rowCount(const QModelIndex& parent) const override {
    return parent.isValid() ? 0 : cells_.rowCount() + (insertText_.isEmpty() ? 0 : 1);
  }

  int columnCount(const QModelIndex& parent) const override {
    return parent.isValid() ? 0 : cells_.columnCount();
  }

  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (orientation != Qt::Horizontal || section < 0 || section >= cells_.columnCount()) return {};
    const GridColumn& column = cells_.columns[section];
    if (role == Qt::DisplayRole) return displayText(column.header);
    if (role == Qt::ToolTipRole) return toolTipText(column.name);
    return {};
  }

  Qt::ItemFlags flags(const QModelIndex& index) const override {
    if (!index.isValid()) return {};
    if (index.row() >= cells_.rowCount()) return Qt::ItemIsEnabled;
    const Qt::ItemFlags usual = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    return look(index).editable ? usual | Qt::ItemIsEditable : usual;
  }

  QVariant data(const QModelIndex& index, int role) const override {
    if (!index.isValid()) return {};
    if (index.row() >= cells_.rowCount()) return insertRowData(role);
    const GridColumn& column = cells_.columns[index.column()];
    switch (role) {
      // Gives the delegate the whole look in one call. The insert row returns nothing for this
      // role, so lookOf yields a default CellLook there.
      case kCellLookRole: return QVariant::fromValue(look(index));
      case Qt::DisplayRole: return displayText(look(index).text);
      case Qt::DecorationRole:
        return column.bitmapId ? bitmapIcon(column.bitmapId, look(index).picture) : QVariant();
      case Qt::TextAlignmentRole: {
        return QVariant::fromValue(Qt::AlignVCenter |
                                   (column.holdsNumbers() ? Qt::AlignRight : Qt::AlignLeft));
      }
      default: return {};
    }
  }

 private:
  QVariant insertRowData(int role) const {
    if (role == Qt::DisplayRole) return insertText_;
    if (role == Qt::ForegroundRole) return view_.palette().brush(QPalette::PlaceholderText);
    return {};
  }

  CellLook look(const QModelIndex& index) const {
    fetch(index.row());
    return cells_.look(index.column(), index.row());
  }

  void fetch(int row) const {
    if (!cells_.knownRow(row)) view_.setRowHeight(row, heightOf(cells_.row(row).lines));
  }

  /// The rows that painting is about to ask for: [first, end).
  std::pair<int, int> visibleRows() const {
    // rowAt gives -1 where no row lies. Dividing by the height of a one-line row errs on the high
    // side: from row 5, with 240 pixels and 24 a row, the end is 5 + 10 + 2 = 17, so rows 5 to 16.
    const int first = std::max(view_.rowAt(0), 0);
    return {first, std::min(cells_.rowCount(), first + view_.viewport()->height() / heightOf(1) + 2)};
  }

  /// So that painting has no need to ask the owner.
  void fetchVisibleRows() {
    const auto [first, end] = visibleRows();
    for (int row = first; row < end; ++row) fetch(row);
  }

  /// The same number of rows: only the cells that now show something else are painted again. A page refills
  /// its list after every edit, and painting all of a large list took longer than the rest of the refill.
  void reloadInPlace() {
    const auto [first, end] = visibleRows();
    std::vector<GridRow> shown;
    shown.reserve(end - first);
    for (int row = first; row < end; ++row) {
      // Copied, because the reset below discards the loaded rows. A row not known before is kept
      // as an empty GridRow, which differs from one with cells and so gets painted whole.
      const GridRow* known = cells_.knownRow(row);
      shown.push_back(known ? *known : GridRow{});
    }
    cells_.reset(cells_.rowCount());
    fetchVisibleRows();
    if (std::exchange(colorsShown_, cells_.colors) != cells_.colors) return view_.viewport()->update();
    for (int row = first; row < end; ++row) {
      const GridRow& old = shown[row - first];
      const GridRow& now = cells_.row(row);
      if (old.lines != now.lines || old.cells.size() != now.cells.size()) {
        view_.viewport()->update(0, view_.rowViewportPosition(row), view_.viewport()->width(),
                                 view_.rowHeight(row));
        continue;
      }
      for (int column = 0; column < std::ssize(now.cells); ++column) {
        if (old.cells[column] != now.cells[column]) view_.update(index(row, column));
      }
    }
  }

  void placeInsertRow() {
    view_.clearSpans();
    if (insertText_.isEmpty()) return;
    // Qt takes no span of a single cell.
    if (cells_.columnCount() > 1) view_.setSpan(cells_.rowCount(), 0, 1, cells_.columnCount());
    // With a line spacing of 16, a text with one line break counts 2 lines and gets 2 * 16 + 8 =
    // 40.
    view_.setRowHeight(cells_.rowCount(), heightOf(static_cast<int>(insertText_.count('\n')) + 1));
  }

  int heightOf(int lines) const { return lines * view_.fontMetrics().lineSpacing() + kRowPadding; }

  QTableView& view_;
  GridCells& cells_;
  QString insertText_;
  /// The colors of the cells as last reloaded; others paint every cell anew.
  std::vector<Color> colorsShown_;
};

}  // namespace

std::unique_ptr<GridModel> GridModel::install(QTableView& view, GridCells& cells) {
  return std::make_unique<TableModel>(view, cells);
}

CellLook lookOf(const QModelIndex& index) { return index.data(kCellLookRole).value<CellLook>(); }

}  // namespace ravo
