#pragma once

#include <memory>
#include <vector>

#include "ravo/plan/model/Plankasten.h"
#include "ravo/plan/model/v1/Zeichenmittel_V1.h"

namespace ravo {

/// A box of the version-1 plan. It has no frame, and holds its title and its boxes one right below the other.
class Plankasten_V1 : public Plankasten {
 public:
  void schreibeSVG(SvgZeilen& svg) const final;

 protected:
  Plankasten_V1(Zeichenmittel_V1& mittel, CProElement& element, Planpunkt ort, bool mitTitel)
      : Plankasten(element, ort), mittel_(mittel), mitTitel_(mitTitel) {}

  Zeichenmittel_V1& mittel() const { return mittel_; }
  /// 0 without a title.
  double getTitelband() const;

  /// Lays out a box for each child of that level, and takes the size that holds them. The networks line up
  /// with these boxes `versatz` below their top.
  void stapeleKinder(enProType ebene, double versatz = 0.0);
  virtual void schreibeInhalt(SvgZeilen& svg) const;

 private:
  Zeichenmittel_V1& mittel_;
  bool mitTitel_;
  std::vector<std::unique_ptr<Plankasten>> kinder_;
};

/// The box of a building, section, floor or dwelling, laid out; null for any other element.
std::unique_ptr<Plankasten> erstelleKasten(Zeichenmittel_V1& mittel, CProElement& element, Planpunkt ort);

}  // namespace ravo
