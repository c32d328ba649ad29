#pragma once

#include "platform/host/ProType.h"

namespace ravo {

/// The view of plan version 2, and for every other number that of version 1.
PageClass getPlanansichtKlasse(int version);

}  // namespace ravo
