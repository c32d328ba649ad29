/*
 * Connects a QTableView to an owner that supplies the cells and handles the user's actions. The
 * public methods forward to Impl, which holds the cells, the Qt helpers working on them and one
 * handler per event. Input arrives through Qt signals, the delegate's callbacks and an event
 * filter, and leaves through notify(). While the owner itself changes columns, refreshes or moves
 * the cursor, a shared flag silences notify(), so a handler can make these calls without setting
 * off further notifications.
 */
#include "platform/ui/CListenGrid.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QTableView>
#include <algorithm>
#include <array>
#include <map>

#include "platform/common/Prompts.h"
#include "platform/common/ScopedValue.h"
#include "platform/common/Translation.h"
#include "platform/ui/QtBridge.h"
#include "platform/ui/UserAction.h"
#include "platform/ui/grid/GridParts.h"

namespace ravo {
namespace {

/// Shift, AltGr and their kind only change what the next key types. The editor lets them pass to the table.
bool isModifier(int key) {
  static constexpr std::array others{Qt::Key_Super_L, Qt::Key_Super_R, Qt::Key_Hyper_L,
                                     Qt::Key_Hyper_R, Qt::Key_AltGr,   Qt::Key_Mode_switch};
  // Qt numbers Shift, Control, Meta, Alt, Caps Lock, Num Lock and Scroll Lock in one run; the keys
  // in the array lie outside it.
  return (key >= Qt::Key_Shift && key <= Qt::Key_ScrollLock) ||
         std::ranges::find(others, key) != others.end();
}

}  // namespace

/// Turns the view's input into notifications.
class CListenGrid::Impl : public QObject {
 public:
  explicit Impl(QTableView& table)
      : view(table),
        model(GridModel::install(view, cells)),
        delegate(GridDelegate::install(view, {.edited = std::bind_front(&Impl::onEdited, this),
                                              .buttonClicked = std::bind_front(&Impl::onButton, this)})),
        widths(GridColumnWidths::install(view, cells)),
        height(GridHeight::install(view, *model)) {
    setUpView();
    view.installEventFilter(this);
    // Has to follow the installation of the model, because a view gets a new selection model with
    // each setModel() and the connection would stay with the old one.
    connect(view.selectionModel(), &QItemSelectionModel::currentRowChanged, this, &Impl::onCurrentRow);
    connect(&view, &QTableView::clicked, this, &Impl::onClick);
    connect(&view, &QTableView::doubleClicked, this, &Impl::onDoubleClick);
    connect(&view, &QTableView::customContextMenuRequested, this, &Impl::onContextMenu);
    connect(view.horizontalHeader(), &QHeaderView::sectionClicked, this, &Impl::onHeaderClick);
  }

  // Cursor changes that Qt reports while the columns are rebuilt reach no handler. The widths come
  // last, as they depend on the finished set of columns.
  void changeColumns(const std::function<void()>& change) {
    const ScopedValue guard(silent, true);
    model->changeColumns(change);
    widths->apply();
  }

  GridColumn* column(int index) {
    return index >= 0 && index < cells.columnCount() ? &cells.columns[index] : nullptr;
  }

  // Clamps the row to those of the view's model, which counts the insert row too: of 10 rows, 15
  // becomes 9 and -1 becomes 0. The column is passed on unchecked.
  QModelIndex indexOf(int column, int row) const {
    return view.model()->index(std::max(0, std::min(row, view.model()->rowCount() - 1)), column);
  }

  /// The selection is always one run of rows.
  GridNotification selection() const {
    // These starting values make an empty selection count 0. The insert row is cut off: with 5
    // rows of data, a selection of rows 3 to 5 gives first 3, last 4 and a count of 2, and the
    // insert row alone gives 0.
    int first = cells.rowCount();
    int last = -1;
    for (const QItemSelectionRange& range : view.selectionModel()->selection()) {
      first = std::min(first, range.top());
      last = std::max(last, std::min(range.bottom(), cells.rowCount() - 1));
    }
    return {.row = first, .count = std::max(0, last - first + 1)};
  }

  void showSortMark() {
    view.horizontalHeader()->setSortIndicatorShown(sortColumn >= 0);
    view.horizontalHeader()->setSortIndicator(sortColumn, sortOrder);
  }

  QTableView& view;
  // Declared before the helpers because members are initialised in this order and the model and
  // the widths are handed the cells on construction.
  GridCells cells;
  std::unique_ptr<GridModel> model;
  std::unique_ptr<GridDelegate> delegate;
  std::unique_ptr<GridColumnWidths> widths;
  std::unique_ptr<GridHeight> height;
  std::map<GridEvent, std::function<void(const GridNotification&)>> handlers;
  // Kept beside the header's own mark, so that showSortMark() can restore it after a click.
  int sortColumn = -1;
  Qt::SortOrder sortOrder = Qt::AscendingOrder;
  /// Set while the owner, not the user, moves the cursor.
  bool silent = false;

 private:
  void setUpView() {
    view.setSelectionBehavior(QAbstractItemView::SelectRows);
    view.setSelectionMode(QAbstractItemView::ContiguousSelection);
    view.setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                         QAbstractItemView::AnyKeyPressed);
    view.setContextMenuPolicy(Qt::CustomContextMenu);
    view.setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Tab leaves the table for the next control instead of moving from cell to cell.
    view.setTabKeyNavigation(false);
    view.setWordWrap(false);
    view.verticalHeader()->hide();
    view.horizontalHeader()->setHighlightSections(false);
  }

  // The single way out to the owner. An event without a handler is dropped, as is everything while
  // silent is set.
  void notify(GridEvent event, const GridNotification& notification) {
    const auto handler = handlers.find(event);
    if (!silent && handler != handlers.end()) runUserAction([&] { handler->second(notification); });
  }

  // The insert row has the index just past the last row of data, so it has no entry in cells and
  // must be ruled out before a row is read from there.
  bool isInsertRow(const QModelIndex& index) const { return index.row() >= cells.rowCount(); }

  static GridNotification at(const QModelIndex& index) {
    return {.column = index.column(), .row = index.row()};
  }

  // Checks an entry before the owner hears of it. In a number column, text that is no number ends
  // in a notice and an unchanged number in nothing; neither sends EditEnd. The new value is not
  // written to cells here: the owner stores it and refreshes.
  void onEdited(int columnIndex, int row, const std::string& text) {
    if (!column(columnIndex) || row >= cells.rowCount()) return;
    GridNotification edit{.column = columnIndex, .row = row, .text = text};
    if (column(columnIndex)->holdsNumbers()) {
      const std::optional<double> number = parseEnteredNumber(text);
      if (!number) return showNotice(ravo::tr("Bitte geben Sie eine Zahl ein."));
      // "2,50" for 2.5 changes nothing.
      const CellValue& old = cells.row(row).cells[columnIndex].value;
      if (old.kind == CellValue::Kind::Number && *number == old.number) return;
      edit.number = *number;
    }
    notify(GridEvent::EditEnd, edit);
  }

  void onButton(int column, int row) { notify(GridEvent::CellAction, {.column = column, .row = row}); }

  // Moving onto the insert row counts as leaving the data, hence SelectionCleared. Losing the
  // current cell altogether is not reported.
  void onCurrentRow(const QModelIndex& current) {
    if (!current.isValid()) return;
    notify(isInsertRow(current) ? GridEvent::SelectionCleared : GridEvent::RowSelected, at(current));
  }

  void onClick(const QModelIndex& index) {
    if (isInsertRow(index)) notify(GridEvent::Insert, at(index));
  }

  void onDoubleClick(const QModelIndex& index) {
    const CellLook look = lookOf(index);
    // A cell that can be edited or pressed already has a use for the click, so only plain cells of
    // data report a double click.
    if (!isInsertRow(index) && !look.editable && !look.button) notify(GridEvent::DoubleClick, at(index));
  }

  void onContextMenu(QPoint point) {
    const QModelIndex index = view.indexAt(point);
    // A click beside all cells reports the same row number as one on the insert row, the number of
    // rows.
    notify(GridEvent::RightClick, index.isValid() ? at(index) : GridNotification{.row = cells.rowCount()});
  }

  void onHeaderClick(int column) {
    notify(GridEvent::HeaderClick, {.column = column});
    showSortMark();  // The header has flipped its mark by itself.
  }

  // Returning true keeps the event from the table. A key first closes an open editor, and the
  // current cell is read only then, because the handler of that edit may have moved the cursor.
  // Modifiers are let go before this; otherwise pressing Shift would end the edit.
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
      return passesToOwnEditor(*event);
    if (event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (isModifier(key)) return false;
    // A key that the editor has no use for comes here next, and from here goes on to the page.
    delegate->finishEditing();
    const QModelIndex current = view.currentIndex();
    if (key == Qt::Key_F5) {
      notify(GridEvent::Insert, current.isValid() ? at(current) : GridNotification{.row = cells.rowCount()});
    } else if (key == Qt::Key_F6) {
      if (const GridNotification rows = selection(); rows.count > 0) notify(GridEvent::Delete, rows);
    } else if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      if (current.isValid()) onEnter(current);
    } else {
      // Arrow keys, typed characters and the like are left to the table, which moves the cursor or
      // opens the editor.
      return false;
    }
    return true;
  }

  /// Qt paints the whole table again whenever it gains or loses the focus, which in a list of hundreds of
  /// rooms took longer than the rest of an edit. Between the table and the editor of its current cell nothing
  /// but that cell looks different, and the editor covers it, or uncovers it as it closes.
  bool passesToOwnEditor(const QEvent& event) {
    if (!delegate->isEditing()) return false;
    // The editor closing gives the focus back while it is still shown.
    const QWidget* focused = QApplication::focusWidget();
    // Qt has set the new focus widget by the time it sends FocusOut, so a widget inside the
    // viewport means that the editor is taking over. If the focus goes elsewhere, the table
    // handles the event as usual.
    const bool toEditor =
        event.type() == QEvent::FocusOut && focused && view.viewport()->isAncestorOf(focused);
    if (!toEditor && event.type() != QEvent::FocusIn) return false;
    view.update(view.currentIndex());
    return true;
  }

  // The insert row is tested first, so Enter there always asks for a new row, whatever the look of
  // the cell. On a plain cell Enter does nothing, yet eventFilter() still consumes it.
  void onEnter(const QModelIndex& current) {
    const CellLook look = lookOf(current);
    if (isInsertRow(current)) {
      notify(GridEvent::Insert, at(current));
    } else if (look.editable) {
      view.edit(current);
    } else if (look.button) {
      notify(GridEvent::CellAction, at(current));
    }
  }
};

CListenGrid::CListenGrid(CWnd& window, int id)
    : impl_(std::make_unique<Impl>(requireControl<QTableView>(window, id))) {
  // Lets the window finish an open edit, so that its EditEnd is sent before the window acts on the
  // entries. The callback holds this, so the grid has to exist whenever the window commits input.
  window.onCommitInput([this] { impl_->delegate->finishEditing(); });
}

// Defined here because destroying the unique_ptr needs the complete Impl.
CListenGrid::~CListenGrid() = default;

void CListenGrid::onCellValue(std::function<void(CellRequest&)> handler) {
  impl_->cells.source = std::move(handler);
}

void CListenGrid::on(GridEvent event, std::function<void(const GridNotification&)> handler) {
  // A second handler for the same event replaces the first.
  impl_->handlers[event] = std::move(handler);
}

void CListenGrid::DeleteAllColumns() {
  impl_->changeColumns([this] { impl_->cells.columns.clear(); });
}

void CListenGrid::AddColumn(ColumnKind kind, std::string_view header, int width, std::uint32_t flags) {
  impl_->changeColumns([&] { impl_->cells.columns.push_back({kind, std::string(header), width, flags}); });
}

void CListenGrid::SetColumnName(int column, std::string_view name) {
  // A column that does not exist is ignored.
  if (GridColumn* found = impl_->column(column)) found->name = name;
}

void CListenGrid::SetColumnImages(int column, int bitmapId) {
  if (GridColumn* found = impl_->column(column)) found->bitmapId = bitmapId;
}

void CListenGrid::SetLayoutKey(std::string_view key) { impl_->widths->setLayoutKey(key); }

void CListenGrid::SetNewRowText(std::string_view text) {
  impl_->model->setInsertText(text);
  impl_->widths->apply();
}

void CListenGrid::SetColorTable(std::vector<Color> colors) { impl_->cells.colors = std::move(colors); }

void CListenGrid::SetSortColumn(int column, bool ascending) {
  impl_->sortColumn = column;
  impl_->sortOrder = ascending ? Qt::AscendingOrder : Qt::DescendingOrder;
  impl_->showSortMark();
}

void CListenGrid::SetCellColor(int column, int row, int colorIndex) {
  if (GridCell* cell = impl_->cells.knownCell(column, row)) cell->colorIndex = colorIndex;
}

void CListenGrid::AddCellStyle(int column, int row, std::uint32_t styles) {
  if (GridCell* cell = impl_->cells.knownCell(column, row)) {
    // Setting a bit in one mask clears it in the other, so the last call wins: adding style 4 and
    // then removing it leaves 4 only in removedStyles.
    cell->addedStyles |= styles;
    cell->removedStyles &= ~styles;
  }
}

void CListenGrid::RemoveCellStyle(int column, int row, std::uint32_t styles) {
  if (GridCell* cell = impl_->cells.knownCell(column, row)) {
    cell->addedStyles &= ~styles;
    cell->removedStyles |= styles;
  }
}

void CListenGrid::SetRowLines(int row, int lines) {
  if (GridRow* known = impl_->cells.knownRow(row)) known->lines = lines;
}

void CListenGrid::Refresh(int row) {
  // A reload can move the current cell. The owner gets no RowSelected for that and has to ask
  // GetCurRow() if it depends on the row.
  const ScopedValue guard(impl_->silent, true);
  if (row == kAll) {
    impl_->model->reload();
  } else {
    impl_->model->reloadRow(row);
  }
}

int CListenGrid::GetCurRow() const { return impl_->view.currentIndex().row(); }

int CListenGrid::GetCurColumn() const { return impl_->view.currentIndex().column(); }

void CListenGrid::SetCurCell(int column, int row) {
  const ScopedValue guard(impl_->silent, true);
  const QModelIndex index = impl_->indexOf(column, row);
  // Selects the whole row and drops any earlier selection. No RowSelected follows, since silent is
  // set.
  impl_->view.selectionModel()->setCurrentIndex(
      index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  impl_->view.scrollTo(index);
}

int CListenGrid::GetSelectedCount() const { return impl_->selection().count; }

CRect CListenGrid::GetCellRect(int column, int row) const {
  const QRect cell = impl_->view.visualRect(impl_->indexOf(column, row));
  const QPoint corner = impl_->view.viewport()->mapToGlobal(cell.topLeft());
  // Right and bottom lie one past the last pixel: a cell at x = 100 with a width of 80 ends at
  // 180, where QRect::right() would say 179.
  return {corner.x(), corner.y(), corner.x() + cell.width(), corner.y() + cell.height()};
}

}  // namespace ravo
