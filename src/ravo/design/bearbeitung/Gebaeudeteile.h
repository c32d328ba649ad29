#pragma once

#include <string_view>

#include "platform/host/ProType.h"
#include "ravo/settings/Begriffe.h"

// The edits that create and delete floors, dwellings and rooms. `ort` is any building element; it tells
// the section or floor in which the new element is made.

namespace ravo {

class Raum;

/// Appends a floor. A project without a section gets one first.
CProElement& erzeugeGeschoss(CProElement& ort);
/// Appends a dwelling and switches the project's dwellings on. Null when there is no floor.
CProElement* erzeugeWohnung(CProElement& ort);
/// Appends a dwelling "Unbenannt", whether dwellings are shown or not.
CProElement& haengeWohnungAn(CProElement& geschoss);

// Each puts the room into the dwelling `eltern`, or into the first one of the floor `eltern`.
Raum& erzeugeRaum(const Raum& vorlage, CProElement& eltern, int position);
/// A general supply, extract or transfer room.
Raum& erzeugeRaum(Raumart art, CProElement& eltern, int position);

/// Asks, then deletes the floor, dwelling or room with the terminals of its rooms. `wohnungsfrage` is the
/// source text of the question for a dwelling; it takes the user's term for one and its name.
void loescheGebaeudeteil(CProElement& teil, std::string_view wohnungsfrage);

}  // namespace ravo
