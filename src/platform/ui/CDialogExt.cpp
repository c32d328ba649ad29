/*
 * Shows a form as a modal dialog in a nested event loop and turns keys, buttons and clicks into a
 * result. DoModal() clears the result, lets OnInitDialog() prepare the controls and blocks in
 * Frame::run() until EndDialog() stores a result, hides the frame and quits the loop. Frame passes
 * Qt's close request to OnCancel() and, for a popup, filters the events of the whole application.
 */
#include "platform/ui/CDialogExt.h"

#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

#include "platform/ui/UserAction.h"

namespace ravo {

class CDialogExt::Frame : public QDialog {
 public:
  explicit Frame(DialogFrame kind) : isPopup_(kind == DialogFrame::Popup) {
    setWindowFlag(Qt::FramelessWindowHint, isPopup_);
    // Qt would withhold the click beside a modal window, so a popup blocks the other windows itself.
    setModal(!isPopup_);
  }

  void run(CDialogExt& owner) {
    owner_ = &owner;
    if (isPopup_) qApp->installEventFilter(this);
    show();
    activateWindow();
    if (!focusWidget()) focusNextChild();
    if (auto* field = qobject_cast<QLineEdit*>(focusWidget())) field->selectAll();
    loop_.exec(QEventLoop::DialogExec);
    qApp->removeEventFilter(this);
  }

  void end() {
    hide();
    loop_.quit();
  }

 private:
  // Qt calls this when the window is closed. The base is not called, so the dialog stays up when
  // an OnCancel() override does not end it.
  void reject() override {
    if (owner_->isOpen()) owner_->OnCancel();
  }

  void paintEvent(QPaintEvent* /*event*/) override {
    if (!isPopup_) return;
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
  }

  // Runs for popups only. Events of the popup and its descendants pass, as does everything while
  // frontWindow() is another window; other input to widgets is swallowed.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!watched->isWidgetType() || frontWindow() != this || contains(*watched)) return false;
    switch (event->type()) {
      case QEvent::MouseButtonPress: {
        const QPoint at = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
        if (owner_->isOpen()) owner_->OnClickOutside({at.x(), at.y()});
        return true;
      }
      case QEvent::Close: event->ignore(); return true;
      // Accepting it makes Qt deliver the key as a KeyPress instead of triggering a shortcut, and
      // that KeyPress is swallowed below.
      case QEvent::ShortcutOverride: event->accept(); return true;
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::ContextMenu:
      case QEvent::Wheel:
      case QEvent::KeyPress:
      case QEvent::KeyRelease: return true;
      default: return false;
    }
  }

  bool contains(const QObject& object) const {
    return &object == this || (object.parent() && contains(*object.parent()));
  }

  bool isPopup_;
  CDialogExt* owner_ = nullptr;
  QEventLoop loop_;
};

CDialogExt::CDialogExt(int formId, DialogFrame frame) : CWnd(std::make_unique<Frame>(frame), formId) {
  if (auto* ok = qobject_cast<QPushButton*>(GetDlgItem(kOkButton))) {
    ok->setDefault(true);
    onClicked(kOkButton, &CDialogExt::OnOK);
  }
  if (auto* cancel = qobject_cast<QPushButton*>(GetDlgItem(kCancelButton))) {
    QObject::connect(cancel, &QPushButton::clicked, cancel, [this] { OnCancel(); });
  }
}

DialogResult CDialogExt::DoModal() {
  const ModalScope scope(widget());
  result_.reset();
  OnInitDialog();
  // OnInitDialog() may already have called EndDialog(); then the dialog is not shown and that
  // result stands.
  if (!result_) {
    setOpen(true);
    static_cast<Frame&>(widget()).run(*this);
    setOpen(false);
  }
  return result_.value_or(DialogResult::Cancel);
}

void CDialogExt::OnInitDialog() { UpdateData(Exchange::Load); }

void CDialogExt::OnOK() {
  if (UpdateData(Exchange::Save)) EndDialog(DialogResult::Ok);
}

void CDialogExt::OnCancel() { EndDialog(DialogResult::Cancel); }

void CDialogExt::OnClickOutside(CPoint /*at*/) { EndDialog(DialogResult::Cancel); }

void CDialogExt::EndDialog(DialogResult result) {
  result_ = result;
  setOpen(false);
  static_cast<Frame&>(widget()).end();
}

void CDialogExt::SetWindowPos(CPoint topLeft) {
  const QScreen* screen = QApplication::screenAt({topLeft.x, topLeft.y});
  const QRect room = (screen ? screen : widget().screen())->availableGeometry();
  const CRect own = GetWindowRect();
  // The minimum is taken first, so a dialog larger than the screen keeps its top left corner
  // visible. With a room from 0 to 1919 and a width of 300, x = 1800 becomes 1620.
  widget().move(std::max(room.left(), std::min(topLeft.x, room.right() + 1 - own.Width())),
                std::max(room.top(), std::min(topLeft.y, room.bottom() + 1 - own.Height())));
}

bool CDialogExt::PreTranslateMessage(const KeyEvent& event) {
  if (event.isPress(Key::Escape)) {
    OnCancel();
    return true;
  }
  if (!event.isPress(Key::Enter) || focusTakesEnter()) return false;
  const QWidget* ok = GetDlgItem(kOkButton);
  // Committing can change whether OK is enabled, so the button is asked afterwards. A disabled one
  // swallows Enter; a form without one still reaches OnOK().
  commitInput();
  if (!ok || ok->isEnabled()) OnOK();
  return true;
}

}  // namespace ravo
