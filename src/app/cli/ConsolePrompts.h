#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/common/Prompts.h"
#include "platform/common/Text.h"

namespace ravo {

/// Writes message boxes to standard error and remembers whether one reported a failure.
class ConsolePrompts : public Prompts {
 public:
  /// Says each thing once, on one line.
  void showMessage(std::string_view text, MessageKind kind) override {
    if (kind == MessageKind::Failure && onFailure) return onFailure(text);
    if (kind == MessageKind::Failure) sawFailure_ = true;
    std::string line = withoutControlCharacters(oneLine(text));
    if (!shown_.insert(line).second) return;
    if (kind == MessageKind::Failure) failures_.push_back(line);
    Prompts::showMessage(line, kind);
  }
  bool takeFile(std::string_view name, std::string_view content) override {
    if (onTakeFile) onTakeFile(name, content);
    return static_cast<bool>(onTakeFile);
  }

  bool sawFailure() const { return sawFailure_; }
  /// The failures reported, such as a design that finds no room, each once and in their order.
  const std::vector<std::string>& failures() const { return failures_; }

  /// Gets the files that the module makes for the user to see, while it is set.
  std::function<void(std::string_view name, std::string_view content)> onTakeFile;
  /// Takes over the reports of failures from the standard error, while it is set.
  std::function<void(std::string_view text)> onFailure;

 private:
  bool sawFailure_ = false;
  std::set<std::string> shown_;
  std::vector<std::string> failures_;
};

}  // namespace ravo
