#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string_view>

#include "platform/ui/DataExchange.h"
#include "platform/ui/Geometry.h"

class QWidget;

namespace ravo {

enum class Key { Other, Enter, Escape, Plus, Minus, F3, F8, F9, F10 };

struct KeyEvent {
  Key key = Key::Other;
  /// False when the key is released.
  bool down = true;
  bool control = false;

  bool isPress(Key which) const { return down && key == which; }
  bool isRelease(Key which) const { return !down && key == which; }
};

/// A window whose controls are addressed by id: the base of pages and dialogs. docs/windows.md shows its use.
///
/// The controls exist from construction to destruction. Changing one from code runs no handler, and an id
/// that the form lacks is ignored.
class CWnd {
 public:
  using Handler = std::function<void()>;

  virtual ~CWnd();
  CWnd(const CWnd&) = delete;
  CWnd& operator=(const CWnd&) = delete;

  /// Runs DoDataExchange(). False when an entry was refused.
  bool UpdateData(Exchange direction);
  /// Hands over what the user is still typing, as if the field or grid cell had been left.
  void commitInput();

  void SetWindowText(std::string_view title);
  /// In screen coordinates.
  CRect GetWindowRect() const;

  void EnableDlgItem(int id, bool enabled);
  void ShowDlgItem(int id, bool shown);
  void EnableWindows(bool enabled, std::initializer_list<int> ids);
  void ShowWindows(bool shown, std::initializer_list<int> ids);
  void SetReadOnly(int id, bool readOnly);
  /// The control's tool tip.
  void setTitel(int id, std::string_view text);
  /// Whether the user has typed into the field since it was last filled.
  bool IsEdited(int id) const;

  /// A page never takes the focus away from the rest of the host's window.
  void SetFocus(int id);
  /// The id of the focused control; 0 when there is none.
  int GetFocus() const;
  void NextDlgCtrl();

  // Bindings. Each takes a function, or a member function of the derived class.

  /// A button, check box or radio button.
  void onClicked(int id, Handler handler);
  /// The user has chosen another entry of a combo box.
  void onSelChange(int id, Handler handler);
  void onKillFocus(int id, Handler handler);

  template <class Owner>
  void onClicked(int id, void (Owner::*method)()) {
    onClicked(id, bound(method));
  }
  template <class Owner>
  void onSelChange(int id, void (Owner::*method)()) {
    onSelChange(id, bound(method));
  }
  template <class Owner>
  void onKillFocus(int id, void (Owner::*method)()) {
    onKillFocus(id, bound(method));
  }

  // For the controls, the host and tests.
  QWidget& widget() const;
  QWidget* GetDlgItem(int id) const;
  /// Adds a step to commitInput().
  void onCommitInput(Handler handler);

 protected:
  static constexpr int kNoForm = 0;

  /// Builds the form in `root`.
  CWnd(std::unique_ptr<QWidget> root, int formId);

  virtual void DoDataExchange(CDataExchange& /*dx*/) {}
  /// Sees a key before the focused control does. True consumes it.
  virtual bool PreTranslateMessage(const KeyEvent& /*event*/) { return false; }

  /// Whether the focused control has its own use for Enter: a button, a grid or a text of several lines.
  bool focusTakesEnter() const;
  /// While a window is closed, leaving a field runs no handler.
  void setOpen(bool open);
  bool isOpen() const;

  template <class Owner>
  Handler bound(void (Owner::*method)()) {
    return [this, method] { (static_cast<Owner*>(this)->*method)(); };
  }

 private:
  class Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace ravo
