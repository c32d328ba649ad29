#pragma once

#include "platform/host/ProType.h"
#include "ravo/settings/Begriffe.h"

// What becomes of a room's terminals when the room changes its kind. A terminal that finds no place on its
// new side is deleted, and the user is told.

namespace ravo {

class CLDurchlass;

/// Deletes all terminals of the room.
void loescheDurchlaesseDesRaums(const CProElement& raum);

/// Moves a terminal of the wrong side to the distributor that has the same location on the other side.
/// As it may be deleted, and a chained terminal with it, a caller that goes through several holds their ids.
void uebernehmeAuswahlDurchlass(CLDurchlass& durchlass, const CProElement& raum, Raumart art);

/// Lets the user edit the room in the ventilation concept. If its kind changes, its terminals follow.
void passeDurchlaesseAnRaumartAn(const CProElement& raum);

}  // namespace ravo
