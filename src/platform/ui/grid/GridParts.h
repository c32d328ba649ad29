#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/ui/grid/GridCells.h"

class QModelIndex;
class QTableView;

// The three Qt objects behind a grid. Each installs itself on the view.

namespace ravo {

/// Presents the cells, and below them the insert row, to the view.
class GridModel {
 public:
  static std::unique_ptr<GridModel> install(QTableView& view, GridCells& cells);
  virtual ~GridModel() = default;

  /// Runs `change` on the columns; the grid is empty afterwards.
  virtual void changeColumns(const std::function<void()>& change) = 0;
  virtual void setInsertText(std::string_view text) = 0;
  /// Keeps the current cell and the scroll position as far as their rows remain.
  virtual void reload() = 0;
  virtual void reloadRow(int row) = 0;
  /// Of a row, the insert row included, as painting will find it.
  virtual int rowHeight(int row) = 0;
};

/// Paints and edits the cells.
class GridDelegate {
 public:
  struct Handlers {
    /// A changed text or choice, after the editor has closed.
    std::function<void(int column, int row, const std::string& text)> edited;
    std::function<void(int column, int row)> buttonClicked;
  };

  static std::unique_ptr<GridDelegate> install(QTableView& view, Handlers handlers);
  virtual ~GridDelegate() = default;

  virtual bool isEditing() const = 0;
  /// Accepts what an open editor holds.
  virtual void finishEditing() = 0;
};

/// Fits the columns to the view until the user sets a width; from then on it keeps the user's widths.
class GridColumnWidths {
 public:
  static std::unique_ptr<GridColumnWidths> install(QTableView& view, const GridCells& cells);
  virtual ~GridColumnWidths() = default;

  virtual void setLayoutKey(std::string_view key) = 0;
  virtual void apply() = 0;
};

/// Shows whole rows only: where the form placed the view, a holder now stands that keeps the view as high as
/// the rows that it can show whole, and no higher than all of them. None where no layout places the view.
class GridHeight {
 public:
  static std::unique_ptr<GridHeight> install(QTableView& view, GridModel& model);
  virtual ~GridHeight() = default;
};

/// An empty look for the insert row.
CellLook lookOf(const QModelIndex& index);

}  // namespace ravo
