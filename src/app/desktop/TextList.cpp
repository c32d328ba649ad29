/*
 * Shows rows of text in a tree view over a private table model, and keeps refills cheap when
 * little has changed. setRows() returns at once for equal rows; otherwise the model either resets
 * or reports the changed range, and the columns are then fitted to their content. Measured widths
 * are kept by cell shape in widths_, so that the delegate is asked only about shapes it has not
 * measured since the last font or style change or that were absent from the previous rows.
 */
#include "app/desktop/TextList.h"

#include <QAbstractTableModel>
#include <QEvent>
#include <QHeaderView>
#include <QScrollBar>

#include "platform/ui/QtBridge.h"

namespace ravo {
namespace {

constexpr int kColumnGap = 12;

}  // namespace

class TextList::Model : public QAbstractTableModel {
 public:
  Model(std::vector<Column> columns, QObject* parent)
      : QAbstractTableModel(parent), columns_(std::move(columns)) {}

  const std::vector<Row>& rows() const { return rows_; }

  /// False when only the content of rows changed, which keeps the layout, the scroll position and the
  /// painting of the other rows.
  bool setRows(std::vector<Row> rows) {
    // A reset makes the view drop its selection and scroll position; the caller puts the latter
    // back.
    if (rows.size() != rows_.size()) {
      beginResetModel();
      rows_ = std::move(rows);
      endResetModel();
      return true;
    }
    const auto changed = [&](std::size_t row) { return rows[row] != rows_[row]; };
    // The two loops trim equal rows from both ends. If rows 3 and 6 of ten differ, first is 3 and
    // last is 7, and rows 3 to 6 are reported. Without a difference both end at the row count, and
    // no signal is sent.
    std::size_t first = 0;
    while (first < rows.size() && !changed(first)) ++first;
    std::size_t last = rows.size();
    while (last > first && !changed(last - 1)) --last;
    rows_ = std::move(rows);
    if (first < last) {
      emit dataChanged(index(static_cast<int>(first), 0),
                       index(static_cast<int>(last) - 1, static_cast<int>(columns_.size()) - 1));
    }
    return false;
  }

  int rowCount(const QModelIndex& parent) const override {
    // The tree view asks for children of rows too; a table has none.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
  }

  int columnCount(const QModelIndex& /*parent*/) const override { return static_cast<int>(columns_.size()); }

  QVariant headerData(int section, Qt::Orientation /*orientation*/, int role) const override {
    if (role == Qt::TextAlignmentRole) return alignmentOf(section);
    return role == Qt::DisplayRole ? columns_[section].header : QVariant();
  }

  QVariant data(const QModelIndex& index, int role) const override {
    // A row may be shorter than the columns; its missing cells have no data.
    if (!index.isValid() || index.column() >= std::ssize(rows_[index.row()])) return {};
    const Cell& cell = rows_[index.row()][index.column()];
    switch (role) {
      case Qt::DisplayRole: return cell.text;
      case Qt::DecorationRole: return cell.icon.isNull() ? QVariant() : cell.icon;
      case Qt::TextAlignmentRole: return alignmentOf(index.column());
      case Qt::FontRole: {
        // Only the weight is set, so the delegate takes the rest from the view's font.
        QFont font;
        font.setBold(cell.bold);
        return font;
      }
      default: return {};
    }
  }

 private:
  QVariant alignmentOf(int column) const {
    return QVariant::fromValue(columns_[column].alignment | Qt::AlignVCenter);
  }

  std::vector<Column> columns_;
  std::vector<Row> rows_;
};

TextList::TextList(std::vector<Column> columns) : model_(makeChild<Model>(std::move(columns), this)) {
  setModel(model_);
  setRootIsDecorated(false);
  setUniformRowHeights(true);
  setAllColumnsShowFocus(true);
  setFrameShape(QFrame::NoFrame);
}

void TextList::setRows(std::vector<Row> rows) {
  // Cells compare by text and weight, not by icon.
  if (rows == model_->rows()) return;
  const int scrolledTo = verticalScrollBar()->value();
  if (model_->setRows(std::move(rows))) {
    // The scroll bar gets its new range from this layout; before it, the old position could be
    // clamped.
    executeDelayedItemsLayout();
    verticalScrollBar()->setValue(scrolledTo);
  }
  // Collects just the shapes now in use, so that those of vanished rows are dropped when it
  // replaces widths_.
  Widths measured;
  for (int column = 0; column < header()->count(); ++column) {
    // With content 80 wide and a header of 95, the column becomes 95 + 12 = 107.
    setColumnWidth(column,
                   std::max(contentWidth(column, measured), header()->sectionSizeHint(column)) + kColumnGap);
  }
  widths_ = std::move(measured);
}

void TextList::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) widths_.clear();
  QTreeView::changeEvent(event);
}

int TextList::contentWidth(int column, Widths& measured) {
  QStyleOptionViewItem option;
  initViewItemOption(&option);
  int width = 0;
  for (int row = 0; row < std::ssize(model_->rows()); ++row) {
    const Row& cells = model_->rows()[row];
    const bool exists = column < std::ssize(cells);
    CellShape shape{column, exists ? cells[column].text : QString(), exists && cells[column].bold,
                    exists && !cells[column].icon.isNull()};
    auto known = widths_.constFind(shape);
    if (known == widths_.cend()) {
      const QModelIndex index = model_->index(row, column);
      known = widths_.insert(shape, itemDelegateForIndex(index)->sizeHint(option, index).width());
    }
    width = std::max(width, known.value());
    measured.insert(known.key(), known.value());
  }
  return width;
}

}  // namespace ravo
