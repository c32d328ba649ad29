#pragma once

#include <memory>
#include <vector>

#include "ravo/catalog/Seite.h"
#include "ravo/plan/model/Plankasten.h"
#include "ravo/plan/model/v2/Zeichenmittel.h"

namespace ravo {

class Plansymbol;

enum class Rahmen { Ohne, Mit };

/// A box of the version-2 plan. It may have a grey frame, and holds boxes one below the other.
class Plankasten_V2 : public Plankasten {
 public:
  /// The height that the box takes in the plan.
  double getHoeheMitRahmen() const;

  void schreibeSVG(SvgZeilen& svg) const final;
  /// The silencers of the rooms, which are written after the ducts that they cover.
  virtual void schreibeSymbole(SvgZeilen& svg) const;
  /// Appends those of the supply rooms, or of the extract rooms.
  virtual void sammleRaumSchalldaempfer(Seite seite, std::vector<const Plansymbol*>& symbole) const;

 protected:
  Plankasten_V2(Zeichenmittel& mittel, CProElement& element, Planpunkt ort, Rahmen rahmen)
      : Plankasten(element, ort), mittel_(mittel), rahmen_(rahmen) {}

  Zeichenmittel& mittel() const { return mittel_; }
  const Planmetrik& metrik() const { return mittel_.metrik; }
  /// What a frame adds below and beside the box.
  double getRahmenrand() const { return metrik().getMetrik1() - metrik().getStrichbreite(); }

  struct Stapel {
    /// Above the first box.
    double kopf = 0.0;
    double abstand = 0.0;
    /// See trageKindEin().
    double korrektur = 0.0;
  };
  /// Lays out one box for each element, one below the other, and takes the size that holds them.
  template <class Kind>
  void stapeleKinder(const std::vector<CProElement*>& elemente, const Stapel& stapel) {
    setGroesse(0.0, stapel.kopf);
    for (CProElement* element : elemente) {
      const double y = getFlaeche().unten() + (kinder_.empty() ? 0.0 : stapel.abstand);
      haengeKindAn(std::make_unique<Kind>(mittel_, *element, Planpunkt{getX(), y}), stapel.korrektur);
    }
  }

  virtual bool hatTitel() const = 0;
  virtual void schreibeInhalt(SvgZeilen& svg) const;

 private:
  void haengeKindAn(std::unique_ptr<Plankasten_V2> kind, double korrektur);

  Zeichenmittel& mittel_;
  Rahmen rahmen_;
  std::vector<std::unique_ptr<Plankasten_V2>> kinder_;
};

}  // namespace ravo
