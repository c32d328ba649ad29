#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host/ProType.h"
#include "ravo/catalog/Seite.h"
#include "ravo/plan/model/Geometrie.h"
#include "ravo/plan/model/SvgZeilen.h"

namespace ravo {

/// A duct run that has a label.
struct Strangeintrag {
  /// In m.
  double laenge = 0.0;
  /// The origin of the label's group.
  Planpunkt beschriftung;
};
/// The runs of one side, by the element that each feeds. A leg stands under its central unit.
using Strangtabelle = std::map<ElementId, Strangeintrag>;

/// Between the end of a run and its label.
inline constexpr double kBeschriftungsabstand = 9.0;
/// What a length label's box adds to its font size in height.
inline constexpr double kBeschriftungsrand = 10.0;

/// The text of a length label: "3,5 m".
std::string getLaengentext(double meter);
/// The length of that label's box.
double getBeschriftungsbreite(double meter);
/// What tells a run apart in ids and links: "57", and for the legs of a central unit "12@Außenluft" on the
/// supply side and "12@Fortluft". Its group is "Kanallaenge_" and this, its label "text_kanallaenge_" and
/// this.
std::string getStrangId(const CProElement& element, Seite seite);

struct Strangpfad {
  /// Follows "_path" in the id: nothing, "_1" and "_2" for the lines of a double duct, then "_Mat_1" and
  /// "_Mat_2" for the pieces of a run of two materials.
  std::string kennung;
  std::vector<Planpunkt> punkte;
  /// Added to the path's style as it stands, e.g. "; stroke-dasharray: 20  6".
  std::string strichmuster;
};

struct Strangbeschriftung {
  /// The box runs to the right from here, or upwards when it is turned, and is centred across that direction.
  Planpunkt ort;
  bool gedreht = false;
  /// Whether the id of the label's group ends in "text", as it does for a run with two bends.
  bool eigeneId = false;
};

/// How the sheet shows a plan: as it is drawn, or a quarter turn to the left so that a wide plan stands
/// upright on the page.
enum class Blattlage { Gezeichnet, Gedreht };

/// Writes the duct runs of one side with their length labels, and keeps the table of them. The ids that it
/// writes are what the plan view finds runs by. Labels are kept apart so that they can be drawn on top.
class Strangschreiber {
 public:
  struct Stil {
    std::string_view farbe;
    /// These two with their units.
    std::string strichbreite;
    std::string schriftgroesse;
    /// Of a label's box.
    double hoehe = 0.0;
    std::string_view fuellung;
    /// What follows each coordinate.
    std::string_view einheit;
  };

  Strangschreiber(Seite seite, Stil stil) : seite_(seite), stil_(std::move(stil)) {}

  /// The run that feeds `element`, `laenge` m long. Without a label it is no link and gets no table entry.
  void schreibe(const CProElement& element, double laenge, const std::vector<Strangpfad>& pfade,
                const std::optional<Strangbeschriftung>& beschriftung);

  const SvgZeilen& getLinien() const { return linien_; }
  /// On a turned sheet a turned label is written the other way round, so that no label reads upside down.
  SvgZeilen getBeschriftungen(Blattlage lage = Blattlage::Gezeichnet) const;
  const Strangtabelle& getTabelle() const { return tabelle_; }

 private:
  struct Beschriftung {
    std::string id;
    double laenge = 0.0;
    Strangbeschriftung lage;
  };

  void schreibePfad(const std::string& id, const Strangpfad& pfad);
  void schreibeBeschriftung(const Beschriftung& beschriftung, Blattlage lage, SvgZeilen& svg) const;

  Seite seite_;
  Stil stil_;
  SvgZeilen linien_;
  std::vector<Beschriftung> beschriftungen_;
  Strangtabelle tabelle_;
};

/// Enters the runs of `quelle`, with their labels moved by `versatz`, over those that `ziel` has.
void uebernehmeStraenge(const Strangtabelle& quelle, Planpunkt versatz, Strangtabelle& ziel);

}  // namespace ravo
