#pragma once

#include "ravo/catalog/Typen.h"

// The two sets of a terminal: its own, which holds the valve, and that of the duct that feeds it in the room.
// Each edit designs the terminal anew and marks the project as changed.

namespace ravo {

class CLDurchlass;

/// The articles chosen from the old set are forgotten.
void wechsleDurchlassset(CLDurchlass& durchlass, ArtikelHandle set);
/// The duct articles chosen from the old set are forgotten, and the terminal's throttles dropped.
void wechsleRaumverteilungsset(CLDurchlass& durchlass, ArtikelHandle set);

}  // namespace ravo
