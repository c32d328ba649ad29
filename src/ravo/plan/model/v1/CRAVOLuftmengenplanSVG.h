#pragma once

#include "ravo/plan/model/Plandokument.h"

namespace ravo {

class CRAVODrawZentralgeraet;

/// The plan of version 1: the building, with the central unit and its supply network left of it, and the unit
/// once more with its extract network right of it. For printing, a plan that is wider than high is turned.
class CRAVOLuftmengenplanSVG final : public Plandokument {
 private:
  Zeichnung zeichne(CProElement& element) const override;
  Zeichnung zeichneMitNetzen(const Plankasten& wurzel, const CRAVODrawZentralgeraet& zuluft,
                             const CRAVODrawZentralgeraet& abluft) const;
  Zeichnung zeichneOhneNetze(const Plankasten& wurzel) const;
  /// A plan that is wider than high is turned for printing. The size is not zoomed yet.
  Blattlage getBlattlage(double breite, double hoehe) const;
  /// Opens the root element and the outermost group. The size is not zoomed yet.
  Zeichnung beginnePlan(double breite, double hoehe) const;
};

}  // namespace ravo
