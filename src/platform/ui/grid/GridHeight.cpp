#include <QEvent>
#include <QHeaderView>
#include <QLayout>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QTableView>
#include <algorithm>
#include <memory>
#include <utility>

#include "platform/common/ScopedValue.h"
#include "platform/ui/grid/GridParts.h"

namespace ravo {
namespace {

bool liesIn(const QLayout& layout, const QWidget& widget) {
  for (int index = 0; index < layout.count(); ++index) {
    QLayoutItem* item = layout.itemAt(index);
    if (item->widget() == &widget || (item->layout() && liesIn(*item->layout(), widget))) return true;
  }
  return false;
}

class Holder : public QWidget {
 public:
  Holder(QTableView& view, GridModel& model) : view_(view), model_(model) {
    const bool hidden = view.isHidden() && view.testAttribute(Qt::WA_WState_ExplicitShowHide);
    setSizePolicy(view.sizePolicy());
    const std::unique_ptr<QLayoutItem> replaced(view.parentWidget()->layout()->replaceWidget(&view, this));
    view.setParent(this);
    if (hidden) setVisible(false);
    view.setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    view.installEventFilter(this);

    // A row's height comes to be known while it is painted, and many rows at a time.
    const auto refitSoon = [this] {
      if (std::exchange(fitPending_, true)) return;
      QMetaObject::invokeMethod(
          this, [this] { fit(); }, Qt::QueuedConnection);
    };
    const auto refit = [this] { fit(); };
    QAbstractItemModel* rows = view.model();
    connect(rows, &QAbstractItemModel::modelReset, this, refit);
    connect(rows, &QAbstractItemModel::rowsInserted, this, refit);
    connect(rows, &QAbstractItemModel::rowsRemoved, this, refit);
    connect(view.verticalHeader(), &QHeaderView::sectionResized, this, refitSoon);
    connect(view.horizontalScrollBar(), &QScrollBar::rangeChanged, this, refitSoon);
    connect(view.verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { place(); });
  }

  /// The view goes back to the form, which owns it.
  void release() {
    view_.removeEventFilter(this);
    view_.setParent(parentWidget());
  }

  /// A layout that fits heights to widths takes this for the least height.
  QSize sizeHint() const override {
    const QSize view = view_.sizeHint();
    return {view.width(), std::min(view.height(), allRowsHeight())};
  }
  /// One row, as high as it is known to be.
  QSize minimumSizeHint() const override {
    return {view_.minimumSizeHint().width(), chrome() + view_.rowHeight(0)};
  }

 private:
  bool event(QEvent* event) override {
    if (event->type() == QEvent::Resize) place();
    return QWidget::event(event);
  }

  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    // The page shows and hides the view, which stands for the holder.
    if (event->type() == QEvent::ShowToParent) setVisible(true);
    if (event->type() == QEvent::HideToParent) setVisible(false);
    return false;
  }

  /// After the rows or their heights changed.
  void fit() {
    fitPending_ = false;
    updateGeometry();
    place();
  }

  void place() {
    if (placing_) return;
    const ScopedValue guard(placing_, true);
    view_.setGeometry(0, 0, width(), shownHeight());
  }

  /// Whole rows from the top row on, or all of the room when not even one fits. A grid whose rows all fit
  /// ends below its last row. Rows that were not painted yet count one line, and a row that turns out higher
  /// places the view again.
  int shownHeight() const {
    const int rows = view_.model()->rowCount();
    const int first = std::clamp(view_.verticalScrollBar()->value(), 0, std::max(rows - 1, 0));
    int shown = chrome();
    for (int row = first; row < rows; ++row) {
      const int next = shown + view_.rowHeight(row);
      if (next > height()) return row == first ? height() : shown;
      shown = next;
    }
    // Scrolled down, the view shows more rows as it grows.
    return first == 0 ? shown : height();
  }

  /// Of the frame, the header and all rows, or more than the screen can hold: a list may have thousands. Only
  /// a list that may fit is asked for its rows.
  int allRowsHeight() const {
    const int rows = view_.model()->rowCount();
    int height = chrome();
    if (rows * view_.verticalHeader()->defaultSectionSize() > screenHeight()) return height + screenHeight();
    for (int row = 0; row < rows; ++row) height += model_.rowHeight(row);
    return height;
  }

  int chrome() const {
    const QHeaderView& header = *view_.horizontalHeader();
    const QScrollBar& bar = *view_.horizontalScrollBar();
    return 2 * view_.frameWidth() + (header.isHidden() ? 0 : header.sizeHint().height()) +
           (bar.maximum() > bar.minimum() ? bar.sizeHint().height() : 0);
  }

  int screenHeight() const { return screen() ? screen()->availableSize().height() : QWIDGETSIZE_MAX; }

  QTableView& view_;
  GridModel& model_;
  bool fitPending_ = false;
  bool placing_ = false;
};

class WholeRows final : public GridHeight {
 public:
  WholeRows(QTableView& view, GridModel& model) : holder_(new Holder(view, model)) {}
  WholeRows(const WholeRows&) = delete;
  WholeRows& operator=(const WholeRows&) = delete;
  ~WholeRows() override {
    if (!holder_) return;
    holder_->release();
    delete holder_;
  }

 private:
  QPointer<Holder> holder_;
};

}  // namespace

std::unique_ptr<GridHeight> GridHeight::install(QTableView& view, GridModel& model) {
  const QWidget* parent = view.parentWidget();
  // A view that no layout places keeps its place.
  if (!parent || !parent->layout() || !liesIn(*parent->layout(), view)) return nullptr;
  return std::make_unique<WholeRows>(view, model);
}

}  // namespace ravo
