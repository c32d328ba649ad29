#pragma once

#include <optional>

#include "platform/ui/CWnd.h"

namespace ravo {

// The ids of the two buttons that every dialog binds by itself.
inline constexpr int kOkButton = 1;
inline constexpr int kCancelButton = 2;

enum class DialogResult { Ok, Cancel };

enum class DialogFrame {
  Window,
  /// No title bar. A click beside it reaches OnClickOutside().
  Popup
};

/// A modal dialog. One object can be shown several times.
class CDialogExt : public CWnd {
 public:
  DialogResult DoModal();

 protected:
  explicit CDialogExt(int formId, DialogFrame frame = DialogFrame::Window);

  /// Before each showing. The base fills the controls.
  virtual void OnInitDialog();
  /// OK or Enter, after the focused field was handed over. The base reads the controls back and, unless an
  /// entry is refused, ends the dialog.
  virtual void OnOK();
  /// Cancel, Esc or the window's close button.
  virtual void OnCancel();
  /// The click itself goes nowhere; `at` is its screen point.
  virtual void OnClickOutside(CPoint at);

  /// Only marks the dialog as ended: its controls can still be read.
  void EndDialog(DialogResult result);
  /// Tells an OnOK() whether the base has accepted the entries.
  bool hasEnded() const { return result_.has_value(); }

  /// Moves the top left corner to a screen point, as far as the dialog stays on the screen.
  void SetWindowPos(CPoint topLeft);

  bool PreTranslateMessage(const KeyEvent& event) override;

 private:
  class Frame;

  std::optional<DialogResult> result_;
};

}  // namespace ravo
