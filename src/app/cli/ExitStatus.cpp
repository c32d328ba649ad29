#include "app/cli/ExitStatus.h"

#include <iostream>

namespace ravo {

ExitStatus refuse(std::string_view reason) {
  std::cerr << "ravo-cli: " << reason << '\n';
  return ExitStatus::Refused;
}

}  // namespace ravo
