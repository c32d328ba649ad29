#pragma once

#include <string>

namespace ravo {

/// Empty when the required flow is reached.
std::string getNennlueftungWarnung(double gefordert, double erreicht);

}  // namespace ravo
