#pragma once

#include <string_view>

namespace ravo {

class CLVerteiler;
class CProElement;

/// Renames the room, and its terminals with it.
void benenneRaumUm(CProElement& raum, std::string_view name);
/// Renames a floor, dwelling or other building part, and the central unit and distributors that lie there.
void benenneGebaeudeteilUm(CProElement& teil, std::string_view name);
/// Names a distributor; without a name it is shown by its kind and the place where it lies.
void benenneVerteilerUm(CLVerteiler& verteiler, std::string_view name);

}  // namespace ravo
