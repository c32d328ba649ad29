#pragma once

#include "ravo/plan/model/Plandokument.h"
#include "ravo/plan/model/Planmetrik.h"

namespace ravo {

class CRAVODrawZentralgeraet_V2;
class Plankasten_V2;

/// The plan of version 2. It has the width of a page: the building in the middle, the supply network left of
/// it, the extract network right of it, and the central unit with its legs below.
class CRAVOLuftmengenplanSVG_V2 final : public Plandokument {
 public:
  explicit CRAVOLuftmengenplanSVG_V2(Planeinheit einheit = Planeinheit::Pixel) : metrik_(einheit) {}

 private:
  Zeichnung zeichne(CProElement& element) const override;
  Zeichnung schreibeSeite(const Plankasten_V2& wurzel, const CRAVODrawZentralgeraet_V2* geraet) const;

  Planmetrik metrik_;
};

}  // namespace ravo
