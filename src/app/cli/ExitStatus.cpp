#include "app/cli/ExitStatus.h"

#include <iostream>

#include "platform/common/Text.h"

namespace ravo {

ExitStatus refuse(std::string_view reason) {
  // A reason may quote what a file holds; the terminal must not take that for its commands.
  std::cerr << "ravo-cli: " << withoutControlCharacters(reason) << '\n';
  return ExitStatus::Refused;
}

}  // namespace ravo
