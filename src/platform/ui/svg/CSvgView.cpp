/*
 * Shows a drawing in a scrollable canvas and turns mouse, wheel and key input into calls of the
 * view's handlers. The document loads, paints and finds links in its own coordinates; the canvas
 * holds the scroll offset, which converts between those and the viewport. Completion of a load is
 * reported from the event loop, after Navigate has returned, and for a failed load too.
 */
#include "platform/ui/CSvgView.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "platform/ui/QtBridge.h"
#include "platform/ui/UserAction.h"

namespace ravo {
namespace {

constexpr QSize kMinimumSize(160, 120);
constexpr int kScrollStep = 24;

CPoint toPoint(QPoint point) { return {point.x(), point.y()}; }

void sendClick(QWidget& window, QPoint screenPoint) {
  // Handling the press may delete the widget, so the QPointer is checked again before the release.
  // Where no child lies at the point, nothing is sent.
  const QPointer target(window.childAt(window.mapFromGlobal(screenPoint)));
  for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    if (!target) return;
    const Qt::MouseButton held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    QMouseEvent event(type, target->mapFromGlobal(screenPoint), screenPoint, Qt::LeftButton, held,
                      Qt::NoModifier);
    QApplication::sendEvent(target, &event);
  }
}

}  // namespace

class CSvgView::Canvas : public QAbstractScrollArea {
 public:
  explicit Canvas(CSvgView& view) : view_(view) {
    setFrameShape(QFrame::NoFrame);
    setMinimumSize(kMinimumSize);
    // Right clicks then arrive as ordinary presses and releases, on which mouseReleaseEvent
    // relies.
    setContextMenuPolicy(Qt::PreventContextMenu);
    // Without tracking, moves arrive only while a button is held, and the cursor would not change
    // over a link.
    viewport()->setMouseTracking(true);
    completion_.setSingleShot(true);
    connect(&completion_, &QTimer::timeout, this, [this] { view_.OnDocumentComplete(); });
  }

  void showLoaded(bool failed) {
    failed_ = failed;
    fitScrollBars();
    viewport()->update();
    // A second load before the timer fires restarts it, so the two give one completion.
    completion_.start(0);
  }

  QPoint offset() const { return {horizontalScrollBar()->value(), verticalScrollBar()->value()}; }
  QPoint documentOrigin() const { return viewport()->mapToGlobal(-offset()); }

 private:
  /// Decides on both bars at once, so that the range is right before Qt has laid them out.
  void fitScrollBars() {
    const CSize content = view_.document_.size();
    const QSize all = maximumViewportSize();
    const int bar = verticalScrollBar()->sizeHint().width();
    // Each bar takes room from the other. In 400 by 300 with bars of 15, a drawing of 410 by 290
    // is too wide, which leaves 285 of height, so the vertical bar is needed too. The width is
    // then 385, and the ranges end at 410 - 385 = 25 and 290 - 285 = 5.
    const bool vertical = content.height > all.height() - (content.width > all.width() ? bar : 0);
    const int width = all.width() - (vertical ? bar : 0);
    fitScrollBar(*horizontalScrollBar(), content.width, width);
    fitScrollBar(*verticalScrollBar(), content.height, all.height() - (content.width > width ? bar : 0));
  }

  static void fitScrollBar(QScrollBar& bar, int content, int visible) {
    // A drawing that fits gets the range 0 to 0, for which Qt shows no bar by default.
    bar.setRange(0, std::max(0, content - visible));
    bar.setPageStep(visible);
    bar.setSingleStep(kScrollStep);
  }

  std::optional<std::string> linkUnder(const QMouseEvent& event) const {
    return view_.document_.linkAt(toPoint(event.position().toPoint() + offset()));
  }

  void resizeEvent(QResizeEvent* /*event*/) override { fitScrollBars(); }

  void paintEvent(QPaintEvent* event) override {
    QPainter painter(viewport());
    painter.fillRect(event->rect(), Qt::white);
    if (failed_) {
      painter.setPen(Qt::darkGray);
      painter.drawText(viewport()->rect(), Qt::AlignCenter,
                       translated("Die Zeichnung kann nicht angezeigt werden."));
    }
    painter.translate(-offset());
    view_.document_.paint(painter);
  }

  void mouseMoveEvent(QMouseEvent* event) override {
    viewport()->setCursor(linkUnder(*event) ? Qt::PointingHandCursor : Qt::ArrowCursor);
  }

  void mousePressEvent(QMouseEvent* event) override {
    pressedButton_ = event->button();
    pressedLink_ = linkUnder(*event);
  }

  void mouseReleaseEvent(QMouseEvent* event) override {
    // Clears the press as well, so a release needs a press of its own. For a left click the link
    // must also be the one pressed: dragging from one link to another opens neither.
    if (std::exchange(pressedButton_, Qt::NoButton) != event->button()) return;
    const std::optional<std::string> link = linkUnder(*event);
    if (event->button() == Qt::RightButton) {
      runUserAction([&] { view_.OnContextMenu(toPoint(event->globalPosition().toPoint())); });
    } else if (event->button() == Qt::LeftButton && link && link == pressedLink_) {
      runUserAction([&] { view_.OnLinkClicked(*link); });
    }
  }

  void wheelEvent(QWheelEvent* event) override {
    if (!event->modifiers().testFlag(Qt::ControlModifier)) return QAbstractScrollArea::wheelEvent(event);
    runUserAction([this] { view_.OnZoomGesture(); });
  }

  CSvgView& view_;
  QTimer completion_;
  bool failed_ = false;
  Qt::MouseButton pressedButton_ = Qt::NoButton;
  std::optional<std::string> pressedLink_;
};

CSvgView::CSvgView() : canvas_(std::make_unique<Canvas>(*this)) {
  auto* layout = makeChild<QVBoxLayout>(&widget());
  layout->setContentsMargins({});
  layout->addWidget(canvas_.get());
  widget().setFocusProxy(canvas_.get());
}

// Defined here because deleting canvas_ needs the complete Canvas.
CSvgView::~CSvgView() = default;

void CSvgView::Navigate(std::string_view path) { canvas_->showLoaded(!document_.load(path)); }

bool CSvgView::setStroke(std::string_view id, std::string_view color) {
  // This only schedules a repaint, which runs later and so shows the change made in the next line.
  canvas_->viewport()->update();
  return document_.setStroke(id, color);
}

bool CSvgView::setText(std::string_view id, std::string_view text) {
  canvas_->viewport()->update();
  return document_.setText(id, text);
}

CSize CSvgView::GetViewSize() const {
  const QSize size = canvas_->maximumViewportSize();
  return {size.width(), size.height()};
}

CPoint CSvgView::GetScrollPosition() const { return toPoint(canvas_->offset()); }

void CSvgView::ScrollTo(CPoint position) {
  // setValue keeps to the bar's range, so a position beyond the drawing ends at its edge.
  canvas_->horizontalScrollBar()->setValue(position.x);
  canvas_->verticalScrollBar()->setValue(position.y);
}

CPoint CSvgView::DocumentToScreen(CPoint point) const {
  // With the viewport's corner at screen (200, 100) and scrolled down by 50, the origin is (200,
  // 50), so document point (10, 60) lies at (210, 110). ScreenToDocument goes the same way back.
  return toPoint(QPoint(point.x, point.y) + canvas_->documentOrigin());
}

CPoint CSvgView::ScreenToDocument(CPoint point) const {
  return toPoint(QPoint(point.x, point.y) - canvas_->documentOrigin());
}

void CSvgView::PostClick(CPoint at) {
  QWidget* window = widget().window();
  // Sent after the caller has finished; with window as context, the click is dropped if the window
  // is deleted first.
  QTimer::singleShot(0, window, [window, at] { sendClick(*window, {at.x, at.y}); });
}

bool CSvgView::PreTranslateMessage(const KeyEvent& event) {
  if (!event.control || !(event.isPress(Key::Plus) || event.isPress(Key::Minus))) return false;
  OnZoomGesture();
  return true;
}

}  // namespace ravo
