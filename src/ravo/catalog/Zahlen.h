#pragma once

#include <algorithm>
#include <cmath>

#include "platform/host/Limits.h"

namespace ravo {

/// Differences up to this size are rounding noise.
inline constexpr double kToleranz = 1e-10;

inline bool istKleinerMitToleranz(double a, double b, double toleranz = kToleranz) {
  return b - a > toleranz;
}
inline bool istGroesserMitToleranz(double a, double b, double toleranz = kToleranz) {
  return a - b > toleranz;
}
inline bool istNull(double a, double toleranz = kToleranz) { return std::abs(a) <= toleranz; }
inline bool istGleich(double a, double b, double toleranz = kToleranz) { return istNull(a - b, toleranz); }

/// Cuts off the fraction. An absurd count is limited, so that sums and differences of counts stay in range.
inline int alsAnzahl(double wert) {
  constexpr double kGroesste = 1e6;
  return std::isnan(wert) ? 0 : static_cast<int>(std::clamp(wert, -kGroesste, kGroesste));
}

/// A quantity from the catalog, limited to what one part of a network can need, so that the parts list
/// shows no figure beyond it and its sums stay finite.
inline double alsMenge(double wert) {
  return std::isnan(wert) ? 0.0 : std::clamp(wert, -Limits::kQuantity, Limits::kQuantity);
}

/// A quantity that the calculation gives, however large: the parts list shows what the catalog's rules make
/// of the network. One that is no finite number (a formula that divides by zero) is none.
inline double endlicheMenge(double wert) { return std::isfinite(wert) ? wert : 0.0; }

/// Halves go up, also below zero: -2.5 becomes -2.
inline double runden(double wert, int nachkommastellen) {
  const double faktor = std::pow(10.0, nachkommastellen);
  return std::floor(wert * faktor + 0.5) / faktor;
}

}  // namespace ravo
