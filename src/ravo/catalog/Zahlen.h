#pragma once

#include <cmath>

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

/// Halves go up, also below zero: -2.5 becomes -2.
inline double runden(double wert, int nachkommastellen) {
  const double faktor = std::pow(10.0, nachkommastellen);
  return std::floor(wert * faktor + 0.5) / faktor;
}

}  // namespace ravo
