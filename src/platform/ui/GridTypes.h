#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ravo {

enum class ColumnKind {
  /// An index into the column's pictures.
  Picture = 1,
  Number = 2,
  Text = 3,
  /// 1 for "all is well" shows the first of the column's two pictures, 0 the second.
  Status = 4
};

namespace ColumnFlag {
inline constexpr std::uint32_t None = 0;
/// Cells with a value can be edited, unless CellStyle::Editable was removed.
inline constexpr std::uint32_t Editable = 0x4000;
/// Cells carry a "…" button, unless CellStyle::Editable was removed or CellStyle::NoButton added.
/// In a number column only those with a value do.
inline constexpr std::uint32_t Button = 0x4000000;
/// For a text column that holds numbers: they stand on the right, and the grid takes only a number for them.
inline constexpr std::uint32_t AlignRight = 0x1;
}  // namespace ColumnFlag

namespace CellStyle {
/// Adding it lets a cell with a value be edited. Removing it forbids that, even where the column or a list of
/// choices would allow it.
inline constexpr std::uint32_t Editable = 0x1000;
/// The value was computed, not entered; it is set in italics.
inline constexpr std::uint32_t Computed = 0x400000;
inline constexpr std::uint32_t NoButton = 0x4000000;
}  // namespace CellStyle

struct CellValue {
  enum class Kind { Blank, Number, Text, Picture };

  Kind kind = Kind::Blank;
  double number = 0.0;
  /// How a number is shown: -1 as fields show numbers (`numberText`), else with that many decimals and a
  /// point, as the information lines and messages show flows and losses.
  int decimals = -1;
  int picture = -1;
  std::string text;
  std::vector<std::string> choices;

  bool operator==(const CellValue&) const = default;
};

/// The grid asks its owner for a cell. The rows end at the first request that is not handled.
struct CellRequest {
  int column = 0;
  int row = 0;
  /// Each setter sets it. Setting it alone gives a blank cell.
  bool handled = false;
  CellValue value;

  void setNumber(double number);
  /// Shown with that many decimals and a point.
  void setNumber(double number, int decimals);
  /// -1 for none.
  void setPicture(int index);
  /// What stands before the first "|" is shown; the other fields are offered as choices.
  void setText(std::string_view text);
  /// For names and other texts in which a "|" is just a character.
  void setPlainText(std::string_view text);
};

enum class GridEvent {
  /// Once for each real change, after the editor has closed.
  EditEnd,
  RowSelected,
  /// The cursor has moved to the insert row.
  SelectionCleared,
  /// F5, or the insert row; there `row` is the number of rows.
  Insert,
  /// F6 with selected rows: `row` is the first of `count`.
  Delete,
  /// Below the last row, `row` is the number of rows.
  RightClick,
  /// On a cell that has neither editor nor button.
  DoubleClick,
  /// The button of a cell.
  CellAction,
  HeaderClick
};

struct GridNotification {
  int column = 0;
  int row = 0;
  int count = 0;
  /// What was entered: the text or choice, and in a column that holds numbers the number too.
  double number = 0.0;
  std::string text;
};

}  // namespace ravo
