#pragma once

// How many terminals a room has. Each edit marks the views as out of date.

namespace ravo {

class CLDurchlass;
class CProElement;

/// Gives the room its first terminals or one more, and fits the valves to their new shares of the flow.
void ergaenzeDurchlass(CProElement& raum);
/// Deletes it without asking, together with a terminal chained to it, and fits the valves that remain in
/// its room to their new shares of the flow.
void loescheDurchlass(CLDurchlass& durchlass);

}  // namespace ravo
