#pragma once

#include <string_view>

#include "ravo/catalog/Seite.h"
#include "ravo/plan/model/Strangschreiber.h"

namespace ravo {

/// Draws the duct runs of one side of a version-1 plan, and puts the label of each before the end of a leg.
class Kanalzeichner_V1 {
 public:
  struct Strang {
    /// The element that the run feeds.
    const CProElement& element;
    /// In m.
    double laenge = 0.0;
    std::string_view strichmuster;
    /// Drawn as two lines. A run with one bend never is.
    bool doppelt = false;
  };
  /// How a straight run is labelled: along its direction, upright even where it is vertical, or not at all.
  enum class Schrift { Laengs, Aufrecht, Ohne };
  /// The leg of a run with two bends that carries the label.
  enum class Schenkel { Mittlerer, Letzter };
  enum class Richtung { Waagerecht, Senkrecht };

  explicit Kanalzeichner_V1(Seite seite);

  /// A straight run; it is vertical when both ends have the same x.
  void schreibeKanallaenge(const Strang& strang, Planpunkt von, Planpunkt bis,
                           Schrift schrift = Schrift::Laengs);
  void schreibeKanallaenge1Bogen(const Strang& strang, Planpunkt von, Planpunkt bis,
                                 Richtung zweiterSchenkel);
  /// Leaves and arrives horizontally, and changes its height at the x of `spur`.
  void schreibeKanallaenge2Boegen(const Strang& strang, Planpunkt von, double spur, Planpunkt bis,
                                  Schenkel beschriftet);

  const Strangschreiber& getStraenge() const { return schreiber_; }

 private:
  Seite seite_;
  Strangschreiber schreiber_;
};

}  // namespace ravo
