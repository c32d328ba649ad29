#pragma once

#include <optional>

#include "ravo/plan/model/Planraum.h"
#include "ravo/plan/model/SvgText.h"
#include "ravo/plan/model/v1/Raumteile.h"

namespace ravo {

/// A room of the version-1 plan: three rows of three pieces, of which the middle row is stretched, with name
/// and flow at the top and the terminals in a centred column below them.
class CRAVODrawRaum final : public Planraum {
 public:
  CRAVODrawRaum(Symboldateien& dateien, CProElement& raum);

  /// The stretch of the middle row. At 0 and below, the lower row moves up over the upper one.
  void setSkalierungY(double faktor) { skalierungY_ = faktor; }
  /// Loads the pieces, which give the room its size. To be called once.
  void berechneLayout(const Abschlussflags& rand);

  void platziereDurchlaesse() override;
  void schreibeSVG(SvgZeilen& svg) const override;

 private:
  /// Gives the row's size, and moves `y` below its last piece.
  SvgGroesse ladeRaumteilZeile(const Raumteilzeile& zeile, std::optional<double> streckung, double& y);
  /// Gives the size as drawn; nothing when the file is missing or tells none.
  std::optional<SvgGroesse> ladeRaumteil(const Raumteil& teil, Planpunkt ort,
                                         std::optional<double> streckung);

  Symboldateien* dateien_;
  double skalierungY_ = 1.0;
  SvgZeilen teile_;
};

}  // namespace ravo
