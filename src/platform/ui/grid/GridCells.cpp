/*
 * Caches what the owner's source gives for each cell and derives from it how the cell looks and
 * behaves. The owner is asked for a whole row when row() first needs it, and again only after
 * forget() or reset(). A row without cells counts as unknown. countRows() leaves the cache alone;
 * its result takes effect only when passed to reset().
 */
#include "platform/ui/grid/GridCells.h"

#include "platform/common/Text.h"
#include "platform/ui/DataExchange.h"

namespace ravo {
namespace {

std::string numberTextOf(const CellValue& value) {
  if (value.decimals < 0) return numberText(value.number);
  std::string text;
  appendFixed(text, value.number, value.decimals);
  return text;
}

int pictureOf(const GridColumn& column, const CellValue& value) {
  if (value.kind != CellValue::Kind::Picture) return -1;
  if (column.kind == ColumnKind::Status) return value.picture == 0 ? 1 : 0;
  return value.picture;
}

// A removed style outweighs everything else; after that the added style, the column's flag or a
// list of choices is enough by itself. Blank and picture cells are never editable.
bool isEditable(const GridColumn& column, const GridCell& cell) {
  const bool hasValue =
      cell.value.kind == CellValue::Kind::Number || cell.value.kind == CellValue::Kind::Text;
  if (!hasValue || (cell.removedStyles & CellStyle::Editable)) return false;
  return (cell.addedStyles & CellStyle::Editable) || (column.flags & ColumnFlag::Editable) ||
         !cell.value.choices.empty();
}

bool hasButton(const GridColumn& column, const GridCell& cell) {
  if (column.kind == ColumnKind::Number && cell.value.kind == CellValue::Kind::Blank) return false;
  return (column.flags & ColumnFlag::Button) && !(cell.removedStyles & CellStyle::Editable) &&
         !(cell.addedStyles & CellStyle::NoButton);
}

}  // namespace

// Probes column 0 from the top until a request is not handled, so an owner with 3 rows is asked 4
// times. A source that handles every row would keep this from ending.
int GridCells::countRows() {
  if (!source || columns.empty()) return 0;
  for (int count = 0;; ++count) {
    CellRequest request{.row = count};
    source(request);
    if (!request.handled) return count;
  }
}

void GridCells::reset(int rowCount) { rows_.assign(rowCount, {}); }

void GridCells::forget(int row) {
  // Sets the line count back to 1 as well, along with dropping styles and colours.
  if (GridRow* known = knownRow(row)) *known = {};
}

// The index must lie within rowCount(); it is not checked here.
const GridRow& GridCells::row(int row) {
  if (rows_[row].cells.empty()) {
    // Done before asking, so that knownCell() already finds the row's cells while the source runs.
    rows_[row].cells.resize(columns.size());
    for (int column = 0; column < columnCount(); ++column) {
      CellRequest request{.column = column, .row = row};
      source(request);
      // Only the value is replaced, so styles and a colour set through knownCell() during the
      // request remain. A request that was not handled is stored like any other.
      rows_[row].cells[column].value = std::move(request.value);
    }
  }
  return rows_[row];
}

CellLook GridCells::look(int column, int rowIndex) {
  const GridColumn& definition = columns[column];
  const GridCell& cell = row(rowIndex).cells[column];
  CellLook look{
      .text = cell.value.kind == CellValue::Kind::Number ? numberTextOf(cell.value) : cell.value.text,
      .choices = cell.value.choices,
      .picture = pictureOf(definition, cell.value),
      .editable = isEditable(definition, cell),
      .computed = (cell.addedStyles & CellStyle::Computed) != 0,
      .button = hasButton(definition, cell)};
  // An index outside the palette leaves the default white.
  if (cell.colorIndex >= 0 && cell.colorIndex < std::ssize(colors)) look.color = colors[cell.colorIndex];
  const bool number = cell.value.kind == CellValue::Kind::Number ||
                      (cell.value.kind == CellValue::Kind::Text && definition.holdsNumbers());
  // A text cell in a right-aligned column counts as a number too, so it is locked when it has
  // neither editor nor button.
  look.locked = number && !look.editable && !look.button;
  return look;
}

GridRow* GridCells::knownRow(int row) {
  return row >= 0 && row < rowCount() && !rows_[row].cells.empty() ? &rows_[row] : nullptr;
}

GridCell* GridCells::knownCell(int column, int row) {
  GridRow* known = knownRow(row);
  return known && column >= 0 && column < std::ssize(known->cells) ? &known->cells[column] : nullptr;
}

}  // namespace ravo
