#pragma once

#include <initializer_list>
#include <vector>

#include "platform/catalog/Mat.h"
#include "platform/host/ProType.h"

namespace ravo {

/// One component of a strand with its pressure loss. A plain value that names elements by id, so a copy
/// may outlive both its list and the elements.
struct CRAVOBautMitDruckverl {
  /// The real catalog article.
  ArtikelHandle artikel = 0;
  /// Pa.
  double druckverlust = 0.0;
  /// m³/h.
  double volumenstrom = 0.0;
  /// The elements whose strands pass through the component.
  std::vector<ElementId> elemente;

  bool gehoertZu(const CProElement& element) const;
};

using Bauteilliste = std::vector<CRAVOBautMitDruckverl>;

/// `artikel` may be a pseudo-article. Null elements are left out.
CRAVOBautMitDruckverl erzeugeBautMitDruckverl(ArtikelHandle artikel, double druckverlust, double volumenstrom,
                                              std::initializer_list<const CProElement*> elemente = {});

}  // namespace ravo
