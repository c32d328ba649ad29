#include "app/desktop/TextList.h"

#include <QAbstractTableModel>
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

  void setRows(std::vector<Row> rows) {
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
  }

  int rowCount(const QModelIndex& parent) const override {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
  }

  int columnCount(const QModelIndex& /*parent*/) const override { return static_cast<int>(columns_.size()); }

  QVariant headerData(int section, Qt::Orientation /*orientation*/, int role) const override {
    if (role == Qt::TextAlignmentRole) return alignmentOf(section);
    return role == Qt::DisplayRole ? columns_[section].header : QVariant();
  }

  QVariant data(const QModelIndex& index, int role) const override {
    if (!index.isValid() || index.column() >= std::ssize(rows_[index.row()])) return {};
    const Cell& cell = rows_[index.row()][index.column()];
    switch (role) {
      case Qt::DisplayRole: return cell.text;
      case Qt::DecorationRole: return cell.icon.isNull() ? QVariant() : cell.icon;
      case Qt::TextAlignmentRole: return alignmentOf(index.column());
      case Qt::FontRole: {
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
  if (rows == model_->rows()) return;
  const int scrolledTo = verticalScrollBar()->value();
  model_->setRows(std::move(rows));
  executeDelayedItemsLayout();
  verticalScrollBar()->setValue(scrolledTo);
  for (int column = 0; column < header()->count(); ++column) {
    setColumnWidth(column,
                   std::max(sizeHintForColumn(column), header()->sectionSizeHint(column)) + kColumnGap);
  }
}

}  // namespace ravo
