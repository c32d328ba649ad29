#pragma once

#include <cstddef>
#include <string_view>
#include <unordered_map>

#include "platform/catalog/Mat.h"

#include "ravo/catalog/Seite.h"

namespace ravo {

class CLZentralgeraet;
class CProElement;

/// Tells the ducts of a version-1 plan apart: each duct article gets the next of seven dash patterns, of
/// which the first is a solid line. After the seventh they repeat.
class Strichmustertabelle {
 public:
  /// Enters the ducts of the unit's legs, then those of its components, T-pieces, distributors and terminals.
  void nummeriereKanalartikel(CLZentralgeraet& geraet);
  /// A pseudo-article counts as the article that it stands for, and 0 as none.
  void trageEin(ArtikelHandle kanal);

  /// To be added to a path's style; empty for a duct that was not entered.
  std::string_view getMuster(ArtikelHandle kanal) const;

 private:
  std::unordered_map<ArtikelHandle, std::size_t> nummern_;
};

/// The duct that feeds a network element; for a central unit that of the side's leg.
ArtikelHandle getStrangartikel(CProElement& element, Seite seite);

}  // namespace ravo
