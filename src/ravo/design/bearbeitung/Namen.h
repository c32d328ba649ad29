#pragma once

#include <string_view>

namespace ravo {

class CProElement;

/// Renames the room, and its terminals with it.
void benenneRaumUm(CProElement& raum, std::string_view name);
/// Renames a floor, dwelling or other building part, and the central unit and distributors that lie there.
void benenneGebaeudeteilUm(CProElement& teil, std::string_view name);

}  // namespace ravo
