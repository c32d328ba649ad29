#pragma once

#include "ravo/plan/model/SvgText.h"
#include "ravo/plan/view/Planansicht.h"

namespace ravo {

/// The view of version-1 plans.
class CRAVOLuftmengenplanHTML : public Planansicht {
 public:
  CRAVOLuftmengenplanHTML() : Planansicht({.version = 1, .schriftgroesse = kSchriftgroesseV1}) {}
};

}  // namespace ravo
