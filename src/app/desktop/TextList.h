#pragma once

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

  /// The same rows as before leave selection and scroll position alone.
  void setRows(std::vector<Row> rows);

 private:
  class Model;
  Model* model_;
};

}  // namespace ravo
