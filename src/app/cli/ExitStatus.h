#pragma once

#include <string_view>

namespace ravo {

enum class ExitStatus {
  Fine = 0,
  /// The design or the catalog has errors. Everything is written all the same.
  HasErrors = 1,
  /// Bad input or a failed write.
  Refused = 2,
  /// Nothing was done: the project has no design to calculate or print, or none could be made. What there is
  /// is written all the same.
  NothingToDo = 3,
};

/// Says why on standard error.
ExitStatus refuse(std::string_view reason);

}  // namespace ravo
