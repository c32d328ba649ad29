#pragma once

#include <optional>
#include <vector>

#include "ravo/plan/model/Planraum.h"
#include "ravo/plan/model/v2/CRAVODrawObject_V2.h"

namespace ravo {

/// A room of the version-2 plan: a coloured box with name and flow, its terminals one below the other at the
/// outer wall, and outside that wall the silencers of their runs.
class CRAVODrawRaum_V2 final : public Planraum {
 public:
  /// The box starts as wide as its column and as high as its terminals need.
  CRAVODrawRaum_V2(Zeichenmittel& mittel, CProElement& raum);

  void platziereDurchlaesse() override;
  const std::vector<CRAVODrawObject_V2>& getSchalldaempfer() const { return schalldaempfer_; }

  void schreibeSVG(SvgZeilen& svg) const override;
  /// The silencers, which are written after the ducts that they cover.
  void schreibeSymbole(SvgZeilen& svg) const;

 private:
  double berechneHoehe() const;
  void platziereSchalldaempfer(const Plansymbol& durchlass);
  void beginneGruppe(SvgZeilen& svg) const;

  Zeichenmittel* mittel_;
  /// One entry for each terminal.
  std::vector<std::optional<CRAVODrawObject_V2>> fehlermarken_;
  std::vector<CRAVODrawObject_V2> schalldaempfer_;
};

}  // namespace ravo
