#pragma once

#include <array>
#include <map>
#include <string>

#include "platform/host/PartsList.h"
#include "ravo/catalog/Flags.h"
#include "ravo/catalog/Typen.h"

namespace ravo {

struct CRAVOArtikel;
class CRAVOArtikelliste;

/// The two headings: "Geräte und Zubehör" and "Luftverteilsystem".
enum class Stuecklistengruppe { Geraete, Luftverteilung };

/// Articles that elements hand up to the one that feeds them, so that fractions of a piece add up before
/// they are rounded.
class Sammelartikel {
 public:
  /// Takes the real article and its flag word. Ignores article 0 and a quantity that is not above 0.
  void addiere(ArtikelHandle artikel, double menge, ArtikelFlags flags, Stuecklistengruppe gruppe);
  void leere() { gruppen_ = {}; }

 private:
  friend class Stuecklistenzeilen;

  struct Posten {
    double menge = 0.0;
    bool alternativ = false;
  };
  std::array<std::map<ArtikelHandle, Posten>, 2> gruppen_;
};

/// Writes the parts-list rows of one element. While it lives, rows belong to the element's location.
class Stuecklistenzeilen {
 public:
  explicit Stuecklistenzeilen(ElementId ort);

  /// Opens the group's heading, if the catalog asks for headings per element.
  void beginne(Stuecklistengruppe gruppe) const;

  /// One row for the real article, in pieces and not rounded. A duct is given in metres; where it is sold
  /// by the piece it gets no row but goes into the project's sum, which is rounded up once.
  void schreibe(const CRAVOArtikel& artikel, double menge) const;
  /// One row for the real article in the given unit, with no conversion.
  void schreibe(const CRAVOArtikel& artikel, double menge, const std::string& einheit) const;
  /// Every article of the list, with the map's quantity, else its own.
  void schreibe(const CRAVOArtikelliste& liste, const MengenMap& mengen) const;
  /// Each group that has articles, under its heading: rounded up, but for the ducts of the distribution.
  void schreibe(const Sammelartikel& gesammelt) const;

 private:
  CStListeLocationScope ort_;
  /// Empty when the catalog asks for no headings.
  std::string titel_;
};

}  // namespace ravo
