#pragma once

#include <string>

#include "platform/common/Status.h"

namespace ravo {

/// Writes one PDF for each print that the current project has, and one line per print to standard output.
/// `input` is the project file; it is never replaced. Starts Qt for the time, without a display.
Status writePrints(const std::string& folder, const std::string& input);

}  // namespace ravo
