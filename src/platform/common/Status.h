#pragma once

#include <optional>
#include <string>

namespace ravo {

/// Success, or the reason for a failure in words for the user.
class [[nodiscard]] Status {
 public:
  Status() = default;
  static Status failure(std::string reason) {
    Status status;
    status.reason_ = std::move(reason);
    return status;
  }

  explicit operator bool() const { return !reason_; }
  std::string reason() const { return reason_.value_or(std::string()); }

 private:
  std::optional<std::string> reason_;
};

}  // namespace ravo
