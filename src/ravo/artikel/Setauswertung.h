#pragma once

#include <map>
#include <string>

#include "ravo/catalog/Flags.h"
#include "ravo/catalog/Typen.h"

namespace ravo {

/// The situation of an element for which one of its sets is evaluated. Flows are in m³/h.
struct Setauswertung {
  /// The set's content table.
  MatNode inhalt = 0;
  /// Only rows that carry all of these are taken.
  ArtikelFlags pflichtFlags = {};
  /// The fraction by which the set's flow limits are raised.
  double anpassungsfaktor = 0.0;
  /// The class of the element's own articles. One of them stays even when the flow fits none.
  Klasse klasse = Klasse::Keine;
  /// The quantity map holds for every article, not only for those whose quantity the user may change.
  bool mengenUeberschreiben = false;
  double volumenstrom = 0.0;
  double volumenstromAusgang1 = 0.0;
  double volumenstromAusgang2 = 0.0;
  /// Occupied connections.
  int anschluesseEingang = 0;
  int anschluesseAusgang = 0;
  /// Marks the rows that are taken only for their own number of `anschluesseAusgang`.
  ArtikelFlags ausgangsmaske = ArtikelFlag::AnschluesseAusgang1;
};

/// The article behind each text that a grid offers.
using AnzeigetextMap = std::map<std::string, ArtikelHandle>;

}  // namespace ravo
