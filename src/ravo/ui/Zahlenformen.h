#pragma once

#include <string>

#include "platform/common/Text.h"

// The decimals of the flows, losses and factors that the pages show as they choose. Each follows the other
// displays of the same quantity: the information lines, the messages and the lists of terminals, which write
// a point and a fixed number of decimals.

namespace ravo {

/// Pa, as the information lines show a strand's or a component's loss.
inline constexpr int kStellenDruckverlust = 2;
/// m³/h of a component or a T-piece, as the information lines show it.
inline constexpr int kStellenVolumenstrom = 2;
/// m³/h of a terminal in a list of terminals, as the room list shows it.
inline constexpr int kStellenDurchlassvolumenstrom = 0;
/// As the notice of its allowed range shows it.
inline constexpr int kStellenZuluftfaktor = 1;

/// What "%.*f" writes.
inline std::string festeStellen(double wert, int stellen) {
  std::string text;
  appendFixed(text, wert, stellen);
  return text;
}

}  // namespace ravo
