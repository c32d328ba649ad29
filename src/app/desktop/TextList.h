#pragma once

#include <QHash>
#include <QIcon>
#include <QStringList>
#include <QTreeView>
#include <vector>

namespace ravo {

/// A read-only list of texts in columns, for any number of rows.
class TextList : public QTreeView {
 public:
  struct Column {
    QString header;
    Qt::Alignment alignment = Qt::AlignLeft;
  };
  struct Cell {
    QString text;
    bool bold = false;
    QIcon icon;

    bool operator==(const Cell& other) const { return text == other.text && bold == other.bold; }
  };
  /// It may have fewer cells than there are columns.
  using Row = std::vector<Cell>;

  explicit TextList(std::vector<Column> columns);

  /// As many rows as before leave selection and scroll position alone, and only the rows that changed are
  /// painted again.
  void setRows(std::vector<Row> rows);

 protected:
  void changeEvent(QEvent* event) override;

 private:
  class Model;
  /// What makes a cell as wide as it is.
  struct CellShape {
    int column = 0;
    QString text;
    bool bold = false;
    bool picture = false;

    bool operator==(const CellShape& other) const = default;
    friend size_t qHash(const CellShape& shape, size_t seed) {
      return qHashMulti(seed, shape.column, shape.text, shape.bold, shape.picture);
    }
  };
  using Widths = QHash<CellShape, int>;

  /// As wide as the widest of its cells. A cell shaped like one of the rows before is not measured again: a
  /// refill changes few of hundreds of messages, and measuring each takes longer than the rest of the refill.
  int contentWidth(int column, Widths& measured);

  Model* model_;
  /// The width of each cell shape of the rows shown, kept until the rows change.
  Widths widths_;
};

}  // namespace ravo
