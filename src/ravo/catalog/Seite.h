#pragma once

#include <array>

// The two air streams of a central unit. The supply side takes outdoor air in and blows supply air to the
// rooms; the extract side draws extract air from the rooms and blows exhaust air out.

namespace ravo {

enum class Seite { Zuluft, Abluft };

/// Both sides, supply first, in the order in which the design treats them.
inline constexpr std::array kBeideSeiten{Seite::Zuluft, Seite::Abluft};

/// The side of a flag that is true for the supply side, as records and check boxes keep it.
constexpr Seite seiteAusFlag(bool zuluft) { return zuluft ? Seite::Zuluft : Seite::Abluft; }

}  // namespace ravo
