#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/host/ProType.h"
#include "ravo/plan/model/Geometrie.h"
#include "ravo/plan/model/SvgZeilen.h"

namespace ravo {

class Planraum;

/// What a lookup answers for an element that it does not know.
inline constexpr double kNichtImPlan = -1.0;

/// Where rooms and terminals are drawn, by their ids.
using Planflaechen = std::unordered_map<ElementId, Planrechteck>;

/// The box of a dwelling, floor, section or building in either plan version. Its layout enters everything
/// inside it into one table, from which the network drawings look positions up by id.
class Plankasten {
 public:
  virtual ~Plankasten() = default;
  Plankasten(const Plankasten&) = delete;
  Plankasten& operator=(const Plankasten&) = delete;

  /// Makes and places what the box holds, and sets its size. To be called once.
  virtual void berechneLayout() = 0;
  virtual void schreibeSVG(SvgZeilen& svg) const = 0;

  CProElement& getElement() const { return element_; }
  ElementId getNummer() const;
  /// Without a frame.
  const Planrechteck& getFlaeche() const { return flaeche_; }
  double getX() const { return flaeche_.x; }
  double getY() const { return flaeche_.y; }
  double getBreite() const { return flaeche_.breite; }
  double getHoehe() const { return flaeche_.hoehe; }

  /// Whether a box, a room or a terminal inside this box has the id.
  bool enthaeltElement(ElementId id) const { return lagen_.contains(id); }
  /// Plus `versatz`. A terminal's x counts from the left edge of its dwelling's first column.
  double getXElement(ElementId id, double versatz = 0.0) const;
  /// Of terminals only: below the top of this box.
  double getYElement(ElementId id) const;
  /// A terminal's y in its room; for boxes and rooms the y at which the networks line up with them.
  double getYElementRelativ(ElementId id) const;
  double getHoeheElement(ElementId id) const;
  double getBreiteElement(ElementId id) const;

  /// As they are drawn, with this box moved by `versatz`.
  Planflaechen getFlaechen(Planpunkt versatz = {}) const;

 protected:
  /// What the lookups answer for a box. An x or y that is left out is not known.
  struct Kastenlage {
    std::optional<double> x;
    std::optional<double> y;
    double breite = 0.0;
    double hoehe = 0.0;
  };

  Plankasten(CProElement& element, Planpunkt ort) : element_(element), flaeche_{ort.x, ort.y} {}

  void setGroesse(double breite, double hoehe);
  /// Escaped already.
  std::string getTitel() const;
  /// The elements of that level below this box's in which a room lies, in the host's order.
  std::vector<CProElement*> sammleKindelemente(enProType typ) const;

  /// Places rooms that have their sizes one below the other, with their terminals, and enters them.
  /// `ersteSpalte` is the x of the dwelling's first column. Gives the column's lower right corner.
  template <class Raum>
  Planpunkt stapeleRaeume(std::vector<Raum>& spalte, Planpunkt ecke, double ersteSpalte) {
    for (Raum& raum : spalte) ecke.y = platziereRaum(raum, ecke, ersteSpalte);
    return {ecke.x + (spalte.empty() ? 0.0 : spalte.front().getBreite()), ecke.y};
  }
  /// Enters a box that is laid out, and all it holds; `korrektur` is added to the relative y of what it
  /// holds.
  void trageKindEin(const Plankasten& kind, const Kastenlage& lage, double korrektur = 0.0);
  /// What this box answers for its own id, unless it is empty.
  void trageEigeneLageEin(const Kastenlage& lage) { eigeneLage_ = alsLage(lage); }

 private:
  enum class Inhalt { Kasten, Raum, Durchlass };
  struct Lage {
    Inhalt inhalt = Inhalt::Kasten;
    Planrechteck flaeche;
    std::optional<double> x;
    std::optional<double> yRelativ;
  };

  static Lage alsLage(const Kastenlage& lage);
  const Lage* finde(ElementId id) const;
  /// Gives the room's lower edge.
  double platziereRaum(Planraum& raum, Planpunkt ecke, double ersteSpalte);

  CProElement& element_;
  Planrechteck flaeche_;
  std::unordered_map<ElementId, Lage> lagen_;
  std::optional<Lage> eigeneLage_;
};

}  // namespace ravo
