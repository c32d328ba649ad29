#pragma once

#include <string>

/// The name under which the suite is sold: "Strukta", or the value of RAVO_EDITION.
namespace ravo::Edition {

std::string GetVersionName();

}  // namespace ravo::Edition
