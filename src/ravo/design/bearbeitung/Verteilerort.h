#pragma once

#include "platform/host/ProType.h"

namespace ravo {

class CLVerteiler;

/// Places the distributor in a floor, dwelling or other building part; 0 leaves it where it lies. The
/// project is marked as changed either way.
void setzeVerteilerort(CLVerteiler& verteiler, ElementId ort);

}  // namespace ravo
