#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/ui/Geometry.h"
#include "platform/ui/GridTypes.h"

namespace ravo {

class CWnd;

/// A table that asks its owner for its cells. Its control is a QTableView of the form.
///
/// It asks during Refresh() and when the user scrolls, and paints from what it was told: an owner may delete
/// what a row shows and open a message box before it refreshes.
class CListenGrid {
 public:
  static constexpr int kAll = -1;

  CListenGrid(CWnd& window, int id);
  ~CListenGrid();

  void onCellValue(std::function<void(CellRequest&)> handler);
  void on(GridEvent event, std::function<void(const GridNotification&)> handler);

  template <class Owner>
  void onCellValue(Owner* owner, void (Owner::*method)(CellRequest&)) {
    onCellValue(std::bind_front(method, owner));
  }
  template <class Owner>
  void on(GridEvent event, Owner* owner, void (Owner::*method)(const GridNotification&)) {
    on(event, std::bind_front(method, owner));
  }

  void DeleteAllColumns();
  /// A unit of `width` is about two characters. Text columns share the room that is left over, and give some
  /// up where the others would be out of sight.
  void AddColumn(ColumnKind kind, std::string_view header, int width, std::uint32_t flags = ColumnFlag::None);
  /// The column's name in full, shown as the tool tip of its header.
  void SetColumnName(int column, std::string_view name);
  /// A strip of pictures among the resources.
  void SetColumnImages(int column, int bitmapId);
  /// The widths that the user sets are kept under this key. Call it after the last AddColumn().
  void SetLayoutKey(std::string_view key);
  /// Adds the insert row below the others.
  void SetNewRowText(std::string_view text);
  void SetColorTable(std::vector<Color> colors);
  /// Marks the header; -1 for none. The owner does the sorting.
  void SetSortColumn(int column, bool ascending);

  // To be called while answering a request. They hold until the row is asked for again.
  void SetCellColor(int column, int row, int colorIndex);
  void AddCellStyle(int column, int row, std::uint32_t styles);
  void RemoveCellStyle(int column, int row, std::uint32_t styles);
  void SetRowLines(int row, int lines);

  /// Asks again for one row, or for all rows and their number.
  void Refresh(int row = kAll);

  // -1 when there is no current cell. On the insert row, the row is the number of rows.
  int GetCurRow() const;
  int GetCurColumn() const;
  /// Also scrolls the cell into view.
  void SetCurCell(int column, int row);
  int GetSelectedCount() const;
  /// In screen coordinates. A row outside the table counts as the nearest one.
  CRect GetCellRect(int column, int row) const;

 private:
  class Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace ravo
