#pragma once

#include <vector>

#include "ravo/plan/model/v1/CRAVODrawRaum.h"
#include "ravo/plan/model/v1/Plankasten_V1.h"

namespace ravo {

/// A dwelling: its supply rooms on the left, its transfer rooms in the middle and its extract rooms on the
/// right. The more air a room has, the higher it is, and the three columns end level.
class CRAVODrawWohnung final : public Plankasten_V1 {
 public:
  CRAVODrawWohnung(Zeichenmittel_V1& mittel, CProElement& wohnung, Planpunkt ort);

  void berechneLayout() override;

 private:
  using Spalte = std::vector<CRAVODrawRaum>;

  Spalte erzeugeSpalte(const std::vector<CProElement*>& raeume) const;
  double getKleinstenVolumenstrom() const;
  void berechneRaumhoehen();
  void schreibeInhalt(SvgZeilen& svg) const override;

  Spalte zuluft_;
  Spalte ueberstroem_;
  Spalte abluft_;
};

}  // namespace ravo
