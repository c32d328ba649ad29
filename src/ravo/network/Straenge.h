#pragma once

#include "ravo/network/CLDurchlass.h"

// A strand is the air's path between the central unit and one terminal; blanking covers, which have no room,
// end none.

namespace ravo {

/// Calls `schritt` for each terminal below `anfang` that ends a strand.
void fuerJedenStrang(const CProElement* anfang, auto schritt) {
  if (!anfang) return;
  for (CLDurchlass& durchlass : anfang->descendants<CLDurchlass>()) {
    if (durchlass.hatRaum()) schritt(durchlass);
  }
}

}  // namespace ravo
