/*
 * Reads the environment on each call; an empty variable counts as unset.
 */
#include "platform/common/Edition.h"

#include <cstdlib>

namespace ravo::Edition {

std::string GetVersionName() {
  const char* name = std::getenv("RAVO_EDITION");
  return name && *name ? name : "Strukta";
}

}  // namespace ravo::Edition
