#include "platform/common/Prompts.h"

#include <iostream>
#include <utility>

#include "platform/common/Text.h"
#include "platform/common/Translation.h"

namespace ravo {
namespace {

Prompts*& current() {
  static Prompts console;
  static Prompts* prompts = &console;
  return prompts;
}

}  // namespace

void Prompts::showMessage(std::string_view text, MessageKind) {
  std::cerr << replaceAll(text, "\r", "") << '\n';
}

bool Prompts::askYesNo(std::string_view question, QuestionIcon) {
  std::cerr << replaceAll(question, "\r", "") << ' ' << tr("Nein") << '\n';
  return false;
}

Prompts& prompts() { return *current(); }

ScopedPrompts::ScopedPrompts(Prompts& replacement) : previous_(std::exchange(current(), &replacement)) {}

ScopedPrompts::~ScopedPrompts() { current() = previous_; }

void showNotice(std::string_view text) { prompts().showMessage(text, MessageKind::Notice); }

void showFailure(std::string_view text) { prompts().showMessage(text, MessageKind::Failure); }

bool askYesNo(std::string_view question, QuestionIcon icon) { return prompts().askYesNo(question, icon); }

}  // namespace ravo
