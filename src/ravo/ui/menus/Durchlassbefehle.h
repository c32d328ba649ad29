#pragma once

#include "platform/host/ProType.h"
#include "ravo/design/bearbeitung/Durchlassanzahl.h"
#include "ravo/design/bearbeitung/Durchlasstyp.h"
#include "ravo/design/bearbeitung/Durchlassvolumenstrom.h"
#include "ravo/design/bearbeitung/Kanallaenge.h"
#include "ravo/design/bearbeitung/Namen.h"

// What the user does to terminals, be it in the room list, on the room page or in the plan. The edits of the
// model are the design's; here are what the windows add to them.

namespace ravo {

class CLDurchlass;

/// A room itself, a terminal's room; null for anything else.
CProElement* getRaumVon(CProElement* element);

/// Whether the concept of the element's zone can be designed; when not, the user is told.
bool pruefeKonzeptFuerDurchlass(const CProElement& element);

// As the user types them: a value outside the range that can be typed is refused, and the user told.
/// Below 0 stands for the automatic flow, as 0 does.
void gibDurchlassVolumenstromEin(CLDurchlass& durchlass, double volumenstrom);
void gibDurchlassKanallaengeEin(CLDurchlass& durchlass, double laenge);

/// Opens the terminal's page and returns when it is closed. Does nothing for a terminal without a room.
void zeigeDurchlassmaterial(CLDurchlass& durchlass);

}  // namespace ravo
