#pragma once

#include <string>

#include "ravo/plan/model/Geometrie.h"
#include "ravo/plan/model/Planmetrik.h"
#include "ravo/plan/model/SvgZeilen.h"
#include "ravo/plan/model/Symboldateien.h"

namespace ravo {

/// What all drawings of one version-2 plan work with. It outlives them.
struct Zeichenmittel {
  Planmetrik metrik{Planeinheit::Pixel};
  /// Whether error marks are written. They take their room in the layout either way.
  bool zeigeFehler = true;
  /// Where the catalog has symbols for its articles, ending with a separator; empty without a catalog.
  std::string customOrdner;
  Symboldateien dateien;
  Raumbreiten raumbreiten;
};

/// Opens the group of the central unit, of a leg or of a network. These groups have an empty id.
inline void beginneZeichnungsgruppe(Planpunkt versatz, const Planmetrik& metrik, SvgZeilen& svg) {
  svg.schreibe(R"~(<g id="" transform="translate(%s,%s)">)~", metrik.text(versatz.x), metrik.text(versatz.y));
}

}  // namespace ravo
