#pragma once

#include <optional>

#include "ravo/catalog/Seite.h"
#include "ravo/plan/model/v2/CRAVODrawObject_V2.h"
#include "ravo/plan/model/v2/Kanalzeichner.h"

namespace ravo {

class CLZentralgeraet;

/// The outdoor-air leg from the central unit to the left edge of the page, or the exhaust-air leg to the
/// right edge: a level duct with its silencer, its component and the penetration at its end.
class CRAVODrawAussenFortluft_V2 {
 public:
  /// `anschluss` is where the duct meets the unit's symbol.
  CRAVODrawAussenFortluft_V2(Zeichenmittel& mittel, CLZentralgeraet& geraet, Seite seite,
                             Planpunkt anschluss);

  double getHoeheDurchfuehrung() const { return durchfuehrung_.getHoeheSkaliert(); }
  const Strangtabelle& getStraenge() const { return kanal_.getStraenge().getTabelle(); }
  void schreibeSVG(SvgZeilen& svg) const;

 private:
  void positioniere(Planpunkt anschluss, double beschriftungsbreite);
  void zeichneKanal(CLZentralgeraet& geraet, Planpunkt anschluss, double laenge);

  Planmetrik metrik_;
  Seite seite_;
  std::optional<CRAVODrawObject_V2> bauteil_;
  CRAVODrawObject_V2 durchfuehrung_;
  std::optional<CRAVODrawObject_V2> schalldaempfer_;
  Kanalzeichner kanal_;
};

}  // namespace ravo
