#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/common/Status.h"
#include "ravo/catalog/Seite.h"
#include "ravo/plan/model/Plankasten.h"
#include "ravo/plan/model/Strangschreiber.h"

namespace ravo {

/// The transform that a plan file gives its outermost group: from plan units to the pixels of the document.
/// A version-1 plan that is turned upright for printing is not described by it.
struct Planabbildung {
  /// The zoom as it is written, with two decimals.
  double massstab = 1.0;
  /// In plan units.
  Planpunkt verschiebung;

  Planpunkt operator()(Planpunkt punkt) const {
    return {(punkt.x + verschiebung.x) * massstab, (punkt.y + verschiebung.y) * massstab};
  }
  Planrechteck operator()(const Planrechteck& flaeche) const {
    const Planpunkt ecke = (*this)(flaeche.ecke());
    return {ecke.x, ecke.y, flaeche.breite * massstab, flaeche.hoehe * massstab};
  }
};

/// The air-volume plan of one building part, in either version: set it up, build it, then write or query it.
/// A plan that is built holds only text and ids, so it stays safe to use while the project changes.
class Plandokument {
 public:
  virtual ~Plandokument() = default;

  /// Forgets the last build and all settings. A plan shows a building, a section, a floor or a dwelling.
  void init(const CProElement* wurzel);
  /// The name of the plan's files, without folder and extension.
  void setName(std::string name) { name_ = std::move(name); }
  /// A plan for printing is not zoomed.
  void setDruck(bool druck) { druck_ = druck; }
  void setZoomX(double zoom) { zoomX_ = zoom; }
  void setZoomY(double zoom) { zoomY_ = zoom; }

  /// Draws the project as it is now. Distributors without a valid location get one.
  void erstelle();
  /// False before a build, and when there was nothing to draw.
  bool istErstellt() const { return !zeichnung_.svg.zeilen().empty(); }

  std::string getSVG() const;
  /// Writes the plan to getDateipfad(). After a failure no file is there, not even an earlier one.
  Status schreibeSVG() const;
  /// In getPlanOrdner().
  std::string getDateipfad(std::string_view endung = ".svg") const;

  // The page and everything on it, in the pixels of the document.

  double getBreite() const { return zeichnung_.breite; }
  double getHoehe() const { return zeichnung_.hoehe; }
  const Planabbildung& getAbbildung() const { return zeichnung_.abbildung; }
  /// Where a room or a terminal is drawn; nothing when it is not.
  std::optional<Planrechteck> getFlaeche(ElementId id) const;
  /// The run of that side that feeds the element; nothing when it has no label. The supply side includes the
  /// outdoor-air leg and the extract side the exhaust-air leg, both under the central unit's id.
  std::optional<Strangeintrag> getStrang(ElementId id, Seite seite) const;
  /// The network elements in the order of the air flow. The central unit is the first and the last.
  const std::vector<ElementId>& getElemente() const { return zeichnung_.elemente; }
  /// 0 when the plan shows none.
  ElementId getZentralgeraetId() const { return zeichnung_.zentralgeraet; }

 protected:
  /// What a build gives. Positions are in plan units, inside the outermost group.
  struct Zeichnung {
    /// The whole file; empty when there is nothing to draw.
    SvgZeilen svg;
    /// As written, with the zoom.
    double breite = 0.0;
    double hoehe = 0.0;
    Planabbildung abbildung;
    Planflaechen flaechen;
    Strangtabelle zuluft;
    Strangtabelle abluft;
    std::vector<ElementId> elemente;
    ElementId zentralgeraet = 0;
  };

  virtual Zeichnung zeichne(CProElement& wurzel) const = 0;

  bool istDruck() const { return druck_; }
  double getZoomX() const { return druck_ ? 1.0 : zoomX_; }
  double getZoomY() const { return druck_ ? 1.0 : zoomY_; }
  /// The horizontal zoom as it is written; it scales both axes.
  double getMassstab() const;
  /// Takes the page's size, zoomed already, and writes the root element's start tag.
  static void beginneSeite(double breite, double hoehe, std::string_view einheit, Zeichnung& zeichnung);

 private:
  static constexpr std::string_view kStandardname = "SVG2";

  ElementId wurzel_ = 0;
  std::string name_{kStandardname};
  bool druck_ = false;
  double zoomX_ = 1.0;
  double zoomY_ = 1.0;
  Zeichnung zeichnung_;
};

/// The document of plan version 2, and for every other number that of version 1.
std::unique_ptr<Plandokument> erzeugePlandokument(int version);

/// The temporary folder of the plans' files, ending with a separator. Writing a plan creates it.
std::string getPlanOrdner();

}  // namespace ravo
