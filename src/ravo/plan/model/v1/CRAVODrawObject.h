#pragma once

#include "ravo/catalog/Seite.h"
#include "ravo/plan/model/Plansymbol.h"
#include "ravo/plan/model/Strangschreiber.h"

namespace ravo {

enum class Symbolvariante { Normal, Fehler };

/// A symbol of the version-1 plan: always the standard one of its kind, at the size that its file gives.
class CRAVODrawObject final : public Plansymbol {
 public:
  CRAVODrawObject(Symboldateien& dateien, Symbolart art, CProElement& element, Seite seite,
                  Symbolvariante variante = Symbolvariante::Normal);

  void schreibeSVG(SvgZeilen& svg) const override { schreibeSVG(Blattlage::Gezeichnet, svg); }
  /// On a turned sheet a distributor's number is turned back to stand upright.
  void schreibeSVG(Blattlage lage, SvgZeilen& svg) const;

 private:
  void schreibeNummer(Blattlage lage, SvgZeilen& svg) const;
};

}  // namespace ravo
