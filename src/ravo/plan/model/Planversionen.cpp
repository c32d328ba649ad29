/*
 * Chooses the plan document's class by version: 2 gives CRAVOLuftmengenplanSVG_V2, every other
 * number, even an unknown one, CRAVOLuftmengenplanSVG.
 */
#include "ravo/plan/model/Plandokument.h"
#include "ravo/plan/model/v1/CRAVOLuftmengenplanSVG.h"
#include "ravo/plan/model/v2/CRAVOLuftmengenplanSVG_V2.h"

namespace ravo {

std::unique_ptr<Plandokument> erzeugePlandokument(int version) {
  if (version == 2) return std::make_unique<CRAVOLuftmengenplanSVG_V2>();
  return std::make_unique<CRAVOLuftmengenplanSVG>();
}

}  // namespace ravo
