#pragma once

#include <array>
#include <string>

#include "ravo/catalog/Seite.h"
#include "ravo/plan/model/Planmetrik.h"
#include "ravo/plan/model/Strangschreiber.h"

namespace ravo {

/// Where along its run a label sits. A run with one bend has no middle and takes its start instead.
enum class Laengslage { Anfang, Mitte, Ende };
/// Negative is above or left of the run.
enum class Querlage { Negativ, Darauf, Positiv };
/// In which direction a bent run leaves its first point.
enum class Abgang { Waagerecht, Senkrecht };

/// One duct run and how it is labelled.
struct Kanalzug {
  /// The element that it feeds.
  const CProElement& element;
  /// In m.
  double laenge = 0.0;
  bool doppelt = false;
  /// The line styles of its two materials; a run of one material has the first.
  std::array<std::string, 2> strichmuster;
  Laengslage laengs = Laengslage::Anfang;
  Querlage quer = Querlage::Negativ;
  /// Whether the label of a straight vertical run is turned along it.
  bool drehen = true;
  /// A run with two bends always has its label.
  bool beschriftet = true;
};

/// Draws the duct runs of one side of a version-2 plan: their single or double lines, and where their labels
/// go.
class Kanalzeichner {
 public:
  Kanalzeichner(const Planmetrik& metrik, Seite luftseite, Strangseite seite);

  void zeichneKanallaenge(const Kanalzug& zug, Planpunkt von, Planpunkt nach);
  /// Gives the middle of the run, where the material changes.
  Planpunkt zeichneKanallaenge2Mat(const Kanalzug& zug, Planpunkt von, Planpunkt nach);
  void zeichneKanallaengeBogen(const Kanalzug& zug, Abgang abgang, const std::array<Planpunkt, 3>& punkte);
  /// The material changes at the second bend.
  void zeichneKanallaengeBogen2Mat(const Kanalzug& zug, Abgang abgang,
                                   const std::array<Planpunkt, 4>& punkte);

  const Strangschreiber& getStraenge() const { return schreiber_; }

 private:
  /// A piece of one material as the middle line, and as the two lines of a double duct.
  struct Stueck {
    std::vector<Planpunkt> mitte;
    std::array<std::vector<Planpunkt>, 2> doppelt;
  };

  // Where two pieces meet at a bend, the outer line of a double duct is longer than the inner one. `gehrung`,
  // +1 or -1, says which of them that is; 0 gives a square end.
  Stueck geradesStueck(Planpunkt von, Planpunkt nach, double gehrung = 0.0) const;
  Stueck gebogenesStueck(Abgang abgang, const std::array<Planpunkt, 3>& punkte, double gehrung = 0.0) const;
  void schreibe(const Kanalzug& zug, const std::vector<Stueck>& stuecke,
                const std::optional<Strangbeschriftung>& beschriftung);

  std::optional<Strangbeschriftung> beschrifteGerade(const Kanalzug& zug, Planpunkt von,
                                                     Planpunkt nach) const;
  Planpunkt ortAnWaagerechter(const Kanalzug& zug, Planpunkt von, Planpunkt nach) const;
  Planpunkt ortAnSenkrechter(const Kanalzug& zug, Planpunkt von, Planpunkt nach) const;
  /// At the first or the last leg of a bent run, which is `schenkel`. `abstand` holds on the positive side.
  Strangbeschriftung beschrifteSchenkel(const Kanalzug& zug, Abgang schenkel, Planpunkt erster,
                                        Planpunkt letzter, double abstand) const;
  double quer(const Kanalzug& zug, double linie, double abstand) const;

  Seite seite_;
  double strichbreite_;
  /// From the middle of a double duct to each of its lines.
  double halberAbstand_;
  /// Of a label's box.
  double hoehe_;
  Strangschreiber schreiber_;
};

}  // namespace ravo
