#pragma once

#include <vector>

#include "platform/host/ProType.h"

namespace ravo {

class CLZentralgeraet;

/// Brings the sets of all distributors, T-pieces and terminals of the unit in line with its zone's settings.
void aktualisiereVerteilerAusgaenge(CLZentralgeraet& geraet);

/// The rows of the room list: the floors and dwellings below the element, and for each room its terminals,
/// or the room itself when it has none.
std::vector<CProElement*> sammleRaeume(const CProElement& element);
/// The element's row in the room list of the whole project, from 0. The number of rows when it has none;
/// -1 for the id 0.
int getPositionImProjekt(ElementId id);

}  // namespace ravo
