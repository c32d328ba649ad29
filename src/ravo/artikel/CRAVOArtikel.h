#pragma once

#include <string>
#include <vector>

#include "ravo/catalog/Flags.h"
#include "ravo/catalog/Typen.h"

namespace ravo {

/// One of the articles between which the user can choose in a position of a set.
struct Alternative {
  ArtikelHandle handle = 0;
  ArtikelFlags flags;
  double minMenge = 0.0;
  double maxMenge = 0.0;
};

/// One position of an evaluated set: an article with its quantity and its limits.
struct CRAVOArtikel {
  /// The row of the set, which may be a pseudo-article; for a group, the chosen one.
  ArtikelHandle handle = 0;
  double menge = 0.0;
  /// 0 when the article stands alone.
  int gruppe = 0;
  ArtikelFlags flags;
  /// Orders the throttles of an element.
  int ordnung = 0;
  double minMenge = 0.0;
  double maxMenge = 0.0;
  /// In m³/h, with the zone's adjustment. A maximum of 0 is no limit.
  double minVolumenstrom = 0.0;
  double maxVolumenstrom = 0.0;
  /// The article is needed only together with one of these.
  std::vector<ArtikelHandle> fuehrungsartikel;
  /// False when all its lead articles are absent.
  bool gueltig = true;
  /// For a group: the chosen article, then the list to choose from, which begins with the chosen one again
  /// (B, B, A, C). A group of one has one entry; an article that stands alone has none.
  std::vector<Alternative> alternativen;

  bool hat(ArtikelFlags maske) const { return flags.hat(maske); }
  /// The map's entry for the article, else its own quantity.
  double mengeIn(const MengenMap& mengen) const;

  /// The key of the article itself.
  const std::string& getNummer() const { return MatGetArtikelKey(handle); }
  /// The first of `alternativen`, else the article itself: the flags and limits that a grid applies.
  Alternative getGewaehlte() const;

  // One field for each of `alternativen`, joined by "|"; the plain text when there are none.
  std::string getSchluessel() const;
  std::string getAnzeigetext() const;
};

}  // namespace ravo
