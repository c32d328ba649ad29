#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/Geometry.h"
#include "platform/ui/GridTypes.h"

namespace ravo {

struct GridColumn {
  ColumnKind kind = ColumnKind::Text;
  std::string header;
  int width = 0;
  std::uint32_t flags = 0;
  std::string name;
  int bitmapId = 0;

  /// What is entered in such a column must be a number.
  bool holdsNumbers() const { return kind == ColumnKind::Number || (flags & ColumnFlag::AlignRight); }
};

struct GridCell {
  CellValue value;
  std::uint32_t addedStyles = 0;
  std::uint32_t removedStyles = 0;
  int colorIndex = 0;

  bool operator==(const GridCell&) const = default;
};

struct GridRow {
  /// Empty until the owner was asked.
  std::vector<GridCell> cells;
  int lines = 1;

  bool operator==(const GridRow&) const = default;
};

/// What a cell shows and allows, from its column, value and styles.
struct CellLook {
  std::string text;
  std::vector<std::string> choices;
  int picture = -1;
  Color color = 0xFFFFFF;
  bool editable = false;
  /// A number that cannot be entered here, as opposed to one that can.
  bool locked = false;
  bool computed = false;
  bool button = false;
};

/// The content of a grid, as its owner last gave it.
class GridCells {
 public:
  std::vector<GridColumn> columns;
  std::vector<Color> colors;
  std::function<void(CellRequest&)> source;

  int columnCount() const { return static_cast<int>(columns.size()); }
  int rowCount() const { return static_cast<int>(rows_.size()); }

  /// Asks the owner how many rows it has.
  int countRows();
  /// Forgets all cells.
  void reset(int rowCount);
  void forget(int row);

  /// Asks the owner unless the row is known.
  const GridRow& row(int row);
  CellLook look(int column, int row);

  // Null outside the rows that are known or being asked for.
  GridRow* knownRow(int row);
  GridCell* knownCell(int column, int row);

 private:
  std::vector<GridRow> rows_;
};

/// The item data role under which the grid's model gives a cell's CellLook.
inline constexpr int kCellLookRole = 0x100;

}  // namespace ravo
