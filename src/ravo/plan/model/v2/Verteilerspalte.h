#pragma once

#include <optional>
#include <span>
#include <vector>

#include "ravo/plan/model/v2/CRAVODrawObject_V2.h"

namespace ravo {

class CLVerteiler;
class Plankasten;

/// The main distributors or the sub-distributors of one side. Each stands beside the building part to which
/// it belongs; once placed, the column runs from the highest to the lowest.
class Verteilerspalte {
 public:
  struct Eintrag {
    CLVerteiler* verteiler;
    CRAVODrawObject_V2 symbol;
    std::optional<CRAVODrawObject_V2> fehlermarke;
  };

  Verteilerspalte(Zeichenmittel& mittel, std::span<CLVerteiler* const> verteiler);

  /// `kante` is the x of the edges that face the page's margin. Below each distributor of the first location,
  /// `reserve` stays free.
  void positioniere(const Plankasten& wurzel, double kante, double reserve);

  const std::vector<Eintrag>& eintraege() const { return eintraege_; }
  bool empty() const { return eintraege_.empty(); }
  double getMaxBreite() const;
  void schreibeSVG(SvgZeilen& svg) const;

 private:
  /// Gives those whose location is part of the plan; the others come first.
  std::span<Eintrag> gruppiereNachOrt(const CProElement& wurzel);
  void stapleVerteilerJeOrt(std::span<Eintrag> verortete, const Plankasten& wurzel, double reserve);
  /// True when a symbol had to be moved off the top edge.
  bool entzerreVertikal();
  void positioniereFehlersymbole();

  const Zeichenmittel& mittel_;
  std::vector<Eintrag> eintraege_;
};

}  // namespace ravo
