#pragma once

#include <span>
#include <vector>

namespace ravo {

/// The places, in the building's order, of the rooms that one distributor serves. Places start at 1.
using Raumpositionen = std::vector<int>;

/// Finds the order of the distributors in which the fewest rooms come after a room with a higher place.
/// Of equally good orders it gives the lexicographically first, so the present order wins its ties.
/// The result holds indices into `verteiler`, each of which must serve at least one room.
std::vector<std::size_t> getSortierfallMitMinimum(std::span<const Raumpositionen> verteiler);

}  // namespace ravo
