/*
 * Configures the shared plan view for version-2 plans: font size from the plan metrics, rounded
 * fitting zoom, and a redraw after each confirmed length.
 */
#pragma once

#include "platform/common/Text.h"
#include "ravo/plan/model/Planmetrik.h"
#include "ravo/plan/view/Planansicht.h"

namespace ravo {

/// The view of version-2 plans.
class CRAVOLuftmengenplanHTML_V2 : public Planansicht {
 public:
  CRAVOLuftmengenplanHTML_V2()
      : Planansicht({.version = 2,
                     .schriftgroesse = toDouble(Planmetrik().getSchriftgroesse()),
                     .rundetZoom = true,
                     .zeichnetJedeLaengeNeu = true}) {}
};

}  // namespace ravo
