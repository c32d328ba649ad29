#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "ravo/catalog/Seite.h"
#include "ravo/settings/Begriffe.h"

namespace ravo {

class CProElement;

enum class Planeinheit { Millimeter = 0, Pixel = 1 };

/// The fixed lengths of a plan in its unit. Each is defined in millimetres; in pixels it is a whole number.
class Planmetrik {
 public:
  explicit Planmetrik(Planeinheit einheit = Planeinheit::Pixel) : inPixeln_(einheit == Planeinheit::Pixel) {}

  /// The width of the drawing in millimetres, and the pixels it takes: they set the scale between the units.
  static constexpr double kPlanbreiteMm = 186.0;
  static constexpr double kPlanbreitePx = 3565.0;

  static constexpr double getPxProMm() { return kPlanbreitePx / kPlanbreiteMm; }
  bool inPixeln() const { return inPixeln_; }
  /// What follows every length: "mm", or nothing.
  std::string_view getEinheitText() const { return inPixeln_ ? "" : "mm"; }
  /// For a length that needs a unit in both cases.
  std::string_view getEinheitName() const { return inPixeln_ ? "px" : "mm"; }
  /// A length as the plan writes it, with one decimal and the unit text.
  std::string text(double laenge) const;

  double getPlanBreite() const { return mm(kPlanbreiteMm); }
  double getMetrik0() const { return mm(0.0); }
  double getMetrik0_5() const { return mm(0.5); }
  double getMetrik0_9() const { return mm(0.9); }  ///< Between the lines of a double duct.
  double getMetrik1() const { return mm(1.0); }
  double getMetrik1_5() const { return mm(1.5); }
  double getMetrik1_8() const { return mm(1.8); }  ///< The small font size.
  double getMetrik2() const { return mm(2.0); }
  double getMetrik2_7() const { return mm(2.7); }
  double getMetrik3() const { return mm(3.0); }
  double getMetrik5() const { return mm(5.0); }  ///< A row of text.
  double getMetrik6() const { return mm(6.0); }
  double getMetrik10() const { return mm(10.0); }
  double getMetrik26() const { return mm(26.0); }  ///< Where the supply sub-distributors begin.
  double getMetrik31() const { return mm(31.0); }
  double getMetrik52_5() const { return mm(52.5); }  ///< The building with its frame.
  double getMetrik65_5() const { return mm(65.5); }
  double getMetrik66_5() const { return mm(66.5); }  ///< The band of the supply network.
  double getMetrik66_5Netz() const { return mm(66.5); }
  double getMetrik120() const { return getMetrik52_5() + getMetrik66_5() + getMetrik1(); }
  double getMetrik161() const { return mm(161.0); }  ///< Where the extract sub-distributors end.
  double getMetrik186() const { return mm(186.0); }
  double getMetrik75Px() const;
  double getStrichbreite() const { return px(3.0); }
  /// From a text's baseline to the bottom of its row.
  double getTextAbstandUnten() const { return mm(1.0); }
  static double getPxMetrik12() { return Planmetrik().mm(12.0); }

  // Font sizes as they are written, without a unit.
  std::string getSchriftgroesse() const { return schrift(3.5); }
  std::string getSchriftgroesseKlein() const { return schrift(1.8); }

 private:
  friend class Raumbreiten;

  double mm(double wert) const;
  double px(double wert) const { return inPixeln_ ? wert : wert / getPxProMm(); }
  std::string schrift(double millimeter) const;

  bool inPixeln_;
};

/// The widths of the room columns in one build of a plan. Each dwelling's kinds of room are looked at once.
class Raumbreiten {
 public:
  /// In pixels: the width of the room's column, which depends on the kinds of room in its dwelling.
  double getRaumbreite(const CProElement* raum);

 private:
  /// Which columns of rooms a dwelling fills; these flags are no side.
  struct Spalten {
    bool zuluft = false;
    bool abluft = false;
    bool ueberstroem = false;
  };

  const Spalten& belegteSpalten(const CProElement& wohnung);

  std::unordered_map<const CProElement*, Spalten> spalten_;
};

inline constexpr std::string_view kPlanSchrift = "Arial";
/// The rotation in degrees that turns a text or a drawing to read upwards.
inline constexpr int kDrehungSenkrecht = 270;
/// The one that turns it to read downwards, which is upright once the sheet turns the plan to the left.
inline constexpr int kDrehungGewendet = 90;

inline std::string_view getPlanStrichfarbe() { return "#000000"; }
inline std::string_view getPlanFuellung() { return "none"; }
inline std::string_view getKastenFuellfarbe() { return "rgb(219,219,219)"; }
std::string_view getRaumfarbe(Raumart art);

/// Which of a central unit's connections a duct belongs to.
enum class Strangseite { Innen, Aussen };
/// Of supply and extract air; outside, of outdoor and exhaust air.
std::string_view getStrangfarbe(Seite luftseite, Strangseite seite);

}  // namespace ravo
