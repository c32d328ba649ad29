#pragma once

#include <string>

#include "platform/common/Status.h"

namespace ravo {

/// Where the module lies, seen from the running program.
std::string installedModulePath();

/// Loads the library for good, and lets the module register itself.
Status loadModule(const std::string& path);

}  // namespace ravo
