#pragma once

#include <vector>

#include "platform/host/ProType.h"

// How many terminals a room has.

namespace ravo {

class CLDurchlass;
class CProElement;

/// Gives the room its first terminals or one more, and fits the valves to their new shares of the flow.
void ergaenzeDurchlass(CProElement& raum);
/// As `ergaenzeDurchlass`; when the terminal gives the room's zone its central unit, the unit lays out its
/// distributors.
void ergaenzeDurchlassMitVerteilern(CProElement& raum);
/// Deletes it without asking, together with a terminal chained to it, and fits the valves that remain in
/// its room to their new shares of the flow.
void loescheDurchlass(CLDurchlass& durchlass);
/// Deletes those of the terminals that are still there, a chained one may have gone with the one before it,
/// and the throttles of the room's zone, whose network is balanced anew.
void loescheDurchlaesse(const std::vector<ElementId>& durchlaesse, const CProElement& raum);
/// Deletes it and the throttles of its room's terminals; those that remain keep their valves.
void entferneDurchlass(CLDurchlass& durchlass);

}  // namespace ravo
