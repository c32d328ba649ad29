#pragma once

#include <string>

namespace ravo {

class CProElement;

/// Has a hidden plan view of the catalog's plan version draw the zone for print, and gives the path of the
/// finished PNG picture. Each zone has a file of its own. Empty when the zone has no plan.
std::string oeffneLuftmengenplan(const CProElement* zone);

}  // namespace ravo
