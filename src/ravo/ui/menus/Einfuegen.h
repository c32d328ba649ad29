#pragma once

#include "platform/host/ProType.h"

// Pasting a floor, dwelling or room. Pasted on one of its own kind it takes that one's place (a room takes
// `raumposition`), on a part of a higher level it is appended there, and on a part of a lower level it
// follows the floor or dwelling that holds that part. Each gives null when there is no place.

namespace ravo {

/// The copy has no terminals. Pasted into itself, it is appended to its own parent.
CProElement* fuegeElementKopieEin(const CProElement& quelle, CProElement& ziel, int raumposition);
/// Terminals follow their rooms into another zone with the next recalculation. Pasted into itself, the
/// element only becomes the last of its siblings, which does not count as pasted.
CProElement* fuegeElementVerschobenEin(CProElement& quelle, CProElement& ziel, int raumposition);

}  // namespace ravo
