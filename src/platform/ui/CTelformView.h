#pragma once

#include "platform/ui/HostPage.h"

namespace ravo {

/// A page made from a form.
class CTelformView : public HostPage {
 protected:
  explicit CTelformView(int formId) : HostPage(formId) {}

  /// Lets Enter act as Tab.
  bool PreTranslateMessage(const KeyEvent& event) override {
    if (!event.isPress(Key::Enter) || focusTakesEnter()) return false;
    commitInput();
    NextDlgCtrl();
    return true;
  }
};

}  // namespace ravo
