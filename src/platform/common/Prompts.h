#pragma once

#include <string_view>

namespace ravo {

enum class MessageKind { Notice, Warning, Failure };
enum class QuestionIcon { Shown, None };
/// Whether the user hears of a file that no program could show.
enum class WhenUnopened { Report, Ignore };

struct ModifierKeys {
  bool control = false;
  bool shift = false;
};

/// The few things that code without windows asks of the user. This base class is the console's version:
/// it writes to standard error and answers no.
class Prompts {
 public:
  virtual ~Prompts() = default;

  virtual void showMessage(std::string_view text, MessageKind kind);
  virtual bool askYesNo(std::string_view question, QuestionIcon icon);
  virtual void setWaitCursor(bool /*shown*/) {}
  virtual ModifierKeys modifierKeys() const { return {}; }
  /// Shows a file in the program that the user has chosen for its kind.
  virtual void openFile(std::string_view /*path*/, WhenUnopened /*whenUnopened*/) {}
  /// Takes a file that is made for the user to see, before it is written anywhere; false leaves the caller to
  /// write it and show it with `openFile`.
  virtual bool takeFile(std::string_view /*name*/, std::string_view /*content*/) { return false; }
};

Prompts& prompts();

/// Puts another implementation in place for its own lifetime.
class ScopedPrompts {
 public:
  explicit ScopedPrompts(Prompts& replacement);
  ~ScopedPrompts();
  ScopedPrompts(const ScopedPrompts&) = delete;
  ScopedPrompts& operator=(const ScopedPrompts&) = delete;

 private:
  Prompts* previous_;
};

/// A message box that only informs.
void showNotice(std::string_view text);
/// A message box saying that something could not be done. It makes the command line end with status 1.
void showFailure(std::string_view text);
bool askYesNo(std::string_view question, QuestionIcon icon = QuestionIcon::Shown);

class WaitCursor {
 public:
  WaitCursor() { prompts().setWaitCursor(true); }
  ~WaitCursor() { prompts().setWaitCursor(false); }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
};

}  // namespace ravo
