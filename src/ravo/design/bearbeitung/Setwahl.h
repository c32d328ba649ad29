#pragma once

#include <vector>

#include "ravo/catalog/Typen.h"

// When a page offers an element's sets and the one it holds is not among them, the element takes one of
// those offered. Each gives the offered set that stands for the choice, 0 when none is offered, and marks
// the project as changed only when the choice changed.

namespace ravo {

class CLDurchlass;
class CLVerteiler;

/// The duct set in the room: none, so that the zone's set holds, while that is offered; else the first.
ArtikelHandle waehleRaumverteilungssetAus(CLDurchlass& durchlass,
                                          const std::vector<ArtikelHandle>& angeboten);
/// The terminal's own set: the first offered, after which the terminal is designed anew and may find
/// another set, or none.
void waehleDurchlasssetAus(CLDurchlass& durchlass, const std::vector<ArtikelHandle>& angeboten);
/// The feed duct set: none, so that the zone's set holds, while that is offered; else the first.
ArtikelHandle waehleZuleitungssetAus(CLVerteiler& verteiler, const std::vector<ArtikelHandle>& angeboten);
/// The distributor set: the first offered under a feed set of its own; else none, since the zone's set
/// fits the zone's feed only.
ArtikelHandle waehleVerteilersetAus(CLVerteiler& verteiler, const std::vector<ArtikelHandle>& angeboten);

}  // namespace ravo
