#pragma once

#include <string>

#include "platform/common/Status.h"

namespace ravo {

class CProElement;

/// Has a hidden plan view of the catalog's plan version draw the zone for print, and gives the path of the
/// finished PNG picture. Each zone has a file of its own. `bild` is empty when the zone has no plan; a plan
/// whose files cannot be written is a failure.
Status oeffneLuftmengenplan(const CProElement* zone, std::string& bild);

}  // namespace ravo
