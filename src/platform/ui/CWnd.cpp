/*
 * Wraps a Qt widget tree as a window whose controls are found by number, and turns Qt events into
 * handler calls. The constructor builds the form, then indexes, translates and watches its
 * controls; key, focus and wheel events then pass through one event filter. `enteredField` joins
 * the parts: gaining the focus or typing sets it, and leaving the field or commitInput() clears it
 * and runs the kill-focus handler, so the same input is not handed over twice. Clicks and choices
 * commit pending input before their own handler runs.
 */
#include "platform/ui/CWnd.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <map>
#include <utility>
#include <vector>

#include "platform/ui/QtBridge.h"
#include "platform/ui/Resources.h"
#include "platform/ui/UserAction.h"

namespace ravo {
namespace {

// Gives 0 for a widget without the property, so 0 cannot serve as a control's id.
int idOf(const QObject& control) { return control.property(kControlIdProperty).toInt(); }

Key keyOf(const QKeyEvent& event) {
  switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return Key::Enter;
    case Qt::Key_Escape: return Key::Escape;
    case Qt::Key_Plus: return Key::Plus;
    case Qt::Key_Minus: return Key::Minus;
    case Qt::Key_F3: return Key::F3;
    case Qt::Key_F8: return Key::F8;
    case Qt::Key_F9: return Key::F9;
    case Qt::Key_F10: return Key::F10;
    default: return Key::Other;
  }
}

void translateTexts(QWidget& widget) {
  const auto translate = [](const QString& source) { return translated(fromQt(source)); };
  if (auto* label = qobject_cast<QLabel*>(&widget)) {
    label->setTextFormat(Qt::PlainText);
    label->setText(translate(label->text()));
  } else if (auto* button = qobject_cast<QAbstractButton*>(&widget)) {
    button->setText(translate(button->text()));
  } else if (auto* group = qobject_cast<QGroupBox*>(&widget)) {
    group->setTitle(translate(group->title()));
  }
  widget.setToolTip(translate(widget.toolTip()));
}

/// Whether the user has left the field, as opposed to opening a menu or switching to another program.
bool leavesField(const QFocusEvent& event) {
  return event.reason() != Qt::PopupFocusReason && event.reason() != Qt::ActiveWindowFocusReason &&
         event.reason() != Qt::MenuBarFocusReason;
}

/// A field that only shows a value looks so, and Tab passes it by. A click still takes the keyboard there,
/// away from a grid that would take what is typed next.
void showAccess(QLineEdit& field) {
  // Qt::ClickFocus lacks the Qt::TabFocus bit, which NextDlgCtrl() tests as well, so Enter skips a
  // read-only field just as Tab does.
  field.setFocusPolicy(field.isReadOnly() ? Qt::ClickFocus : Qt::StrongFocus);
  QPalette colours = field.palette();
  const QPalette usual = QApplication::palette(&field);
  colours.setBrush(QPalette::Base, field.isReadOnly() ? usual.window() : usual.base());
  field.setPalette(colours);
}

}  // namespace

class CWnd::Impl : public QObject {
 public:
  Impl(CWnd& owner, std::unique_ptr<QWidget> widget) : root(std::move(widget)), owner_(owner) {}

  void adoptControls() {
    root->setWindowTitle(translated(fromQt(root->windowTitle())));
    root->installEventFilter(this);
    for (QWidget* child : root->findChildren<QWidget*>()) {
      translateTexts(*child);
      if (auto* text = qobject_cast<QPlainTextEdit*>(child)) text->setTabChangesFocus(true);
      // By default a combo box also takes the focus from the wheel, which would defeat the test in
      // scrollsPastComboBox().
      if (auto* box = qobject_cast<QComboBox*>(child)) box->setFocusPolicy(Qt::StrongFocus);
      if (auto* field = qobject_cast<QLineEdit*>(child); field && field->isReadOnly()) showAccess(*field);
      // Outside a dialog a push button ignores Enter unless it is auto-default, and
      // focusTakesEnter() leaves Enter to it.
      if (auto* button = qobject_cast<QPushButton*>(child)) button->setAutoDefault(true);
      if (const int id = idOf(*child)) {
        // emplace() keeps the first control if an id occurs twice.
        controls.emplace(id, child);
        child->installEventFilter(this);
      }
    }
  }

  /// A field is always handed over before what the user does next.
  void runBinding(const Handler& handler) {
    runUserAction([&] {
      owner_.commitInput();
      handler();
    });
  }

  // Clears `enteredField` before the handler runs. A handler that moves the focus or commits again
  // therefore finds nothing owed, and the focus-out that follows a commitInput() is silent. In a
  // closed window the debt is dropped without a call.
  void deliverKillFocus() {
    const auto binding = killFocusHandlers.find(std::exchange(enteredField, 0));
    if (open && binding != killFocusHandlers.end()) runUserAction(binding->second);
  }

  std::unique_ptr<QWidget> root;
  std::map<int, QWidget*> controls;
  std::map<int, Handler> killFocusHandlers;
  std::vector<Handler> commitSteps;
  /// The control that is still owed its kill-focus.
  int enteredField = 0;
  bool open = false;

 private:
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::KeyPress:
      case QEvent::KeyRelease: return filterKey(*static_cast<QKeyEvent*>(event));
      case QEvent::FocusIn:
        // Coming back from another program is no new visit: a field already handed over owes
        // nothing, and one still owed was not cleared on the way out.
        if (static_cast<QFocusEvent*>(event)->reason() != Qt::ActiveWindowFocusReason) {
          enteredField = idOf(*watched);
        }
        return false;
      case QEvent::FocusOut:
        if (enteredField == idOf(*watched) && leavesField(*static_cast<QFocusEvent*>(event))) {
          deliverKillFocus();
        }
        return false;
      case QEvent::Wheel: return scrollsPastComboBox(*watched, *event);
      default: return false;
    }
  }

  bool filterKey(const QKeyEvent& event) {
    const KeyEvent key{.key = keyOf(event),
                       .down = event.type() == QEvent::KeyPress,
                       .control = event.modifiers().testFlag(Qt::ControlModifier)};
    return open && tryUserAction([&] { return owner_.PreTranslateMessage(key); });
  }

  /// Scrolling the page must not change a choice that happens to pass under the pointer.
  static bool scrollsPastComboBox(QObject& watched, QEvent& wheel) {
    const auto* box = qobject_cast<QComboBox*>(&watched);
    if (!box || box->hasFocus()) return false;
    // Returning true keeps the wheel from the box, and ignoring the event lets Qt pass it on to
    // the parent, which can scroll.
    wheel.ignore();
    return true;
  }

  CWnd& owner_;
};

CWnd::CWnd(std::unique_ptr<QWidget> root, int formId)
    : impl_(std::make_unique<Impl>(*this, std::move(root))) {
  // The form must stand before adoptControls(), which looks for the controls just once.
  if (formId != kNoForm) buildForm(formId, widget());
  impl_->adoptControls();
}

CWnd::~CWnd() {
  // The widgets still send events while they go, and the derived object is gone already.
  impl_->open = false;
  // Left to Impl's destructor, `root` as its first member would go last, after the maps that the
  // event filter reads.
  impl_->root.reset();
}

bool CWnd::UpdateData(Exchange direction) {
  CDataExchange dx(*this, direction);
  DoDataExchange(dx);
  return !dx.failed();
}

// The steps run in the order they were added and before the kill-focus handler, so that handler
// sees their results.
void CWnd::commitInput() {
  for (const Handler& step : impl_->commitSteps) step();
  impl_->deliverKillFocus();
}

void CWnd::SetWindowText(std::string_view title) { widget().setWindowTitle(toQt(title).simplified()); }

CRect CWnd::GetWindowRect() const {
  if (!widget().isVisible()) widget().adjustSize();
  return screenRect(widget());
}

void CWnd::EnableDlgItem(int id, bool enabled) {
  QWidget* control = GetDlgItem(id);
  if (!control) return;
  // Disabling the focused control makes Qt move the focus away. Forgetting the debt first keeps
  // that from running the handler; ShowDlgItem() does the same for hiding.
  if (!enabled && impl_->enteredField == id) impl_->enteredField = 0;
  control->setEnabled(enabled);
}

void CWnd::ShowDlgItem(int id, bool shown) {
  QWidget* control = GetDlgItem(id);
  if (!control) return;
  if (!shown && impl_->enteredField == id) impl_->enteredField = 0;
  control->setVisible(shown);
}

void CWnd::EnableWindows(bool enabled, std::initializer_list<int> ids) {
  for (const int id : ids) EnableDlgItem(id, enabled);
}

void CWnd::ShowWindows(bool shown, std::initializer_list<int> ids) {
  for (const int id : ids) ShowDlgItem(id, shown);
}

void CWnd::SetReadOnly(int id, bool readOnly) {
  if (auto* field = qobject_cast<QLineEdit*>(GetDlgItem(id))) {
    field->setReadOnly(readOnly);
    showAccess(*field);
  }
  if (auto* text = qobject_cast<QPlainTextEdit*>(GetDlgItem(id))) text->setReadOnly(readOnly);
}

void CWnd::setTitel(int id, std::string_view text) {
  if (QWidget* control = GetDlgItem(id)) control->setToolTip(toolTipText(text));
}

bool CWnd::IsEdited(int id) const {
  const auto* field = qobject_cast<QLineEdit*>(GetDlgItem(id));
  return field && field->isModified();
}

void CWnd::SetFocus(int id) {
  QWidget* control = GetDlgItem(id);
  const QWidget* focused = widget().window()->focusWidget();
  if (!control || (focused && !widget().isAncestorOf(focused))) return;
  // Moving the focus from code does not count as the user leaving, so the previous field's handler
  // stays silent. A field that already has the focus keeps its debt.
  if (impl_->enteredField != id) impl_->enteredField = 0;
  control->setFocus(Qt::TabFocusReason);
  // Qt does this by itself only when the focus moves in the active window.
  if (auto* field = qobject_cast<QLineEdit*>(control)) field->selectAll();
}

// Climbs from the focused widget to the nearest ancestor with an id, since the focus may lie in an
// inner part, such as a cell editor inside a grid.
int CWnd::GetFocus() const {
  for (const QWidget* focused = widget().focusWidget(); focused && focused != &widget();
       focused = focused->parentWidget()) {
    if (const int id = idOf(*focused)) return id;
  }
  return 0;
}

void CWnd::NextDlgCtrl() {
  QWidget* focused = widget().focusWidget();
  if (!focused) return;
  // The chain is a ring through the whole window, so the loop ends back at the start and has to
  // pass over widgets outside this form. With no other tab stop the focus stays.
  for (QWidget* next = focused->nextInFocusChain(); next != focused; next = next->nextInFocusChain()) {
    const bool isTabStop = (next->focusPolicy() & Qt::TabFocus) && !next->focusProxy();
    if (isTabStop && next->isEnabled() && widget().isAncestorOf(next) && next->isVisibleTo(&widget())) {
      return next->setFocus(Qt::TabFocusReason);
    }
  }
}

void CWnd::onClicked(int id, Handler handler) {
  // setChecked() does not emit clicked(), so setzeCheck() runs no handler. With Impl as context
  // the connection ends with it.
  QObject::connect(&requireControl<QAbstractButton>(*this, id), &QAbstractButton::clicked, impl_.get(),
                   [this, handler = std::move(handler)] { impl_->runBinding(handler); });
}

void CWnd::onSelChange(int id, Handler handler) {
  // The handler waits for activated(), the box's last word, so that it may refill the box.
  auto& box = requireControl<QComboBox>(*this, id);
  // activated() also comes when the current entry is chosen again. Going from entry 2 to 3 sets
  // the flag and then runs the handler; choosing 3 once more leaves it false and runs nothing.
  const auto changed = std::make_shared<bool>(false);
  QObject::connect(&box, &QComboBox::currentIndexChanged, impl_.get(), [changed] { *changed = true; });
  QObject::connect(&box, &QComboBox::activated, impl_.get(), [this, changed, handler = std::move(handler)] {
    if (std::exchange(*changed, false)) impl_->runBinding(handler);
  });
}

void CWnd::onKillFocus(int id, Handler handler) {
  impl_->killFocusHandlers[id] = std::move(handler);
  // A field that was handed over without being left is owed another call once the user types on.
  if (auto* field = qobject_cast<QLineEdit*>(&requireControl<QWidget>(*this, id))) {
    QObject::connect(field, &QLineEdit::textEdited, impl_.get(), [this, id] { impl_->enteredField = id; });
  }
}

QWidget& CWnd::widget() const { return *impl_->root; }

QWidget* CWnd::GetDlgItem(int id) const {
  const auto found = impl_->controls.find(id);
  return found == impl_->controls.end() ? nullptr : found->second;
}

void CWnd::onCommitInput(Handler handler) { impl_->commitSteps.push_back(std::move(handler)); }

bool CWnd::focusTakesEnter() const {
  QWidget* control = GetDlgItem(GetFocus());
  if (const auto* text = qobject_cast<QPlainTextEdit*>(control)) return !text->isReadOnly();
  return qobject_cast<QPushButton*>(control) || qobject_cast<QAbstractItemView*>(control);
}

void CWnd::setOpen(bool open) {
  impl_->open = open;
  // A field entered before closing must not be reported after the window opens again.
  if (!open) impl_->enteredField = 0;
}

bool CWnd::isOpen() const { return impl_->open; }

}  // namespace ravo
