#pragma once

#include <string_view>

namespace ravo {

class CProElement;

/// Renames the room, and its terminals with it.
void benenneRaumUm(CProElement& raum, std::string_view name);

}  // namespace ravo
