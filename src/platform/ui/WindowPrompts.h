#pragma once

#include <functional>

#include "platform/common/Prompts.h"

namespace ravo {

/// The prompts of a program with windows.
class WindowPrompts : public Prompts {
 public:
  using PathHandler = std::function<void(std::string_view path)>;

  /// `cannotOpen` is told of a file for which the desktop has no program.
  explicit WindowPrompts(PathHandler cannotOpen) : cannotOpen_(std::move(cannotOpen)) {}

  void showMessage(std::string_view text, MessageKind kind) override;
  bool askYesNo(std::string_view question, QuestionIcon icon) override;
  void setWaitCursor(bool shown) override;
  ModifierKeys modifierKeys() const override;
  void openFile(std::string_view path, WhenUnopened whenUnopened) override;

 private:
  PathHandler cannotOpen_;
};

}  // namespace ravo
