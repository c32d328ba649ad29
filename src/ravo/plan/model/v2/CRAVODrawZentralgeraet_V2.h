#pragma once

#include <optional>
#include <vector>

#include "ravo/catalog/Seite.h"
#include "ravo/plan/model/v2/CRAVODrawAussenFortluft_V2.h"
#include "ravo/plan/model/v2/CRAVODrawZuluftAbluft_V2.h"

namespace ravo {

/// The central unit below the building, with its two legs and its two networks. A part whose outlet is
/// missing is left out.
class CRAVODrawZentralgeraet_V2 {
 public:
  /// `wurzel` is laid out already.
  CRAVODrawZentralgeraet_V2(Zeichenmittel& mittel, CLZentralgeraet& geraet, const Plankasten_V2& wurzel);

  /// How far the drawing reaches below the top of the unit's symbol; 0 without both legs.
  double getHoehe() const;
  double getMaxNetzHoehe() const;
  /// Those of the supply network, then those of the extract network.
  std::vector<ElementId> sammleElemente() const;
  /// The runs of a side's network and leg, in the coordinates of the plan. Empty unless all four parts are
  /// there.
  Strangtabelle sammleKanallaengen(Seite luftseite) const;
  void schreibeSVG(SvgZeilen& svg) const;

 private:
  struct Seitenteile {
    std::optional<CRAVODrawZuluftAbluft_V2> netz;
    std::optional<CRAVODrawAussenFortluft_V2> aussen;
  };

  void positioniereSymbole(double gebaeudehoehe);
  Planpunkt getAnschlusspunkt(Seite luftseite, Strangseite seite) const;
  /// Of the drawing's group. It leaves room for the names left of the supply distributors.
  Planpunkt getVersatz() const;

  const Zeichenmittel& mittel_;
  CRAVODrawObject_V2 symbol_;
  std::optional<CRAVODrawObject_V2> fehlermarke_;
  Seitenteile zuluft_;
  Seitenteile abluft_;
};

}  // namespace ravo
