#pragma once

#include <array>
#include <string>
#include <string_view>

#include "ravo/settings/Begriffe.h"

namespace ravo {

/// The sides of a room that lie on the border of its dwelling.
struct Abschlussflags {
  bool oben = false;
  bool unten = false;
  bool links = false;
  bool rechts = false;
};

/// One of the nine files of which a room is drawn.
struct Raumteil {
  /// Of its group in the plan.
  std::string_view id;
  std::string pfad;
};
using Raumteilzeile = std::array<Raumteil, 3>;

struct Raumteile {
  Raumteilzeile oben;
  Raumteilzeile mitte;
  Raumteilzeile unten;
};

/// scripts/draw-plan-pieces draws every file that this can name.
Raumteile waehleRaumteile(Raumart art, Abschlussflags rand);

}  // namespace ravo
