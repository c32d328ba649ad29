/*
 * Overrides a process-wide environment variable for one scope, then puts back the value it had, or
 * removes the variable if it was unset.
 */
#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace ravo {

/// Gives an environment variable a value until the scope ends.
class [[nodiscard]] ScopedEnvironment {
 public:
  ScopedEnvironment(const char* name, const std::string& value) : name_(name) {
    // Copied before setenv, which may invalidate the text that getenv points to.
    if (const char* before = std::getenv(name)) previous_ = before;
    setenv(name, value.c_str(), 1);
  }
  ~ScopedEnvironment() {
    if (previous_) {
      setenv(name_, previous_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

 private:
  // Just the pointer is kept, so the name must outlive the object, as a string literal does.
  const char* name_;
  std::optional<std::string> previous_;
};

}  // namespace ravo
