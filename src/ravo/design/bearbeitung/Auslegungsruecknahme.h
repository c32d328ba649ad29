#pragma once

#include <vector>

#include "ravo/settings/Begriffe.h"

namespace ravo {

class CLZentralgeraet;
class CProElement;
class CRAVOGlobalSettingsElex;

/// The unit of the element's zone, or those of the zones below the element: what taking back would delete.
std::vector<CLZentralgeraet*> sammleZentralgeraete(const CProElement& element, Zonenebene ebene);

/// Deletes the central unit of the element's zone, or those of the zones below it, and sets their zones
/// back. On the project level the project then has no catalog and no data set.
void nimmAuslegungZurueck(const CProElement& element, CRAVOGlobalSettingsElex& global);

}  // namespace ravo
