#pragma once

#include <functional>
#include <string_view>

#include "platform/common/Prompts.h"

namespace ravo {

/// Writes message boxes to standard error and remembers whether one reported a failure.
class ConsolePrompts : public Prompts {
 public:
  void showMessage(std::string_view text, MessageKind kind) override {
    Prompts::showMessage(text, kind);
    if (kind == MessageKind::Failure) sawFailure_ = true;
  }
  void openFile(std::string_view path, WhenUnopened /*whenUnopened*/) override {
    if (onOpenFile) onOpenFile(path);
  }

  bool sawFailure() const { return sawFailure_; }

  /// Gets the files that the module writes for the user to see.
  std::function<void(std::string_view path)> onOpenFile;

 private:
  bool sawFailure_ = false;
};

}  // namespace ravo
