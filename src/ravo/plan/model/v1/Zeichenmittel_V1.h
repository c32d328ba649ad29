#pragma once

#include <unordered_map>

#include "ravo/plan/model/Symboldateien.h"

namespace ravo {

class CLZentralgeraet;

/// What the boxes of one version-1 plan look up only once. It outlives them.
struct Zeichenmittel_V1 {
  Symboldateien dateien;
  /// In m³/h, for the dwellings of each unit: the flow of a room that is drawn at the smallest height.
  std::unordered_map<const CLZentralgeraet*, double> kleinsterVolumenstrom;
};

}  // namespace ravo
