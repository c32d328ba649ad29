#pragma once

#include "ravo/plan/model/v2/Plankasten_V2.h"

// The boxes around the dwellings. Each leaves out the parts in which no room lies.

namespace ravo {

/// A floor: a frame with a title, and its dwellings from the top down.
class CRAVODrawGeschoss_V2 final : public Plankasten_V2 {
 public:
  CRAVODrawGeschoss_V2(Zeichenmittel& mittel, CProElement& geschoss, Planpunkt ort)
      : Plankasten_V2(mittel, geschoss, ort, Rahmen::Mit) {}

  void berechneLayout() override;

 private:
  bool hatTitel() const override { return true; }
};

/// A construction section: its floors with gaps between them, the first at the bottom.
class CRAVODrawBauabschnitt_V2 final : public Plankasten_V2 {
 public:
  CRAVODrawBauabschnitt_V2(Zeichenmittel& mittel, CProElement& abschnitt, Planpunkt ort)
      : Plankasten_V2(mittel, abschnitt, ort, Rahmen::Ohne) {}

  void berechneLayout() override;

 private:
  bool hatTitel() const override;
};

/// The building: its sections from the top down.
class CRAVODrawGebaeude_V2 final : public Plankasten_V2 {
 public:
  CRAVODrawGebaeude_V2(Zeichenmittel& mittel, CProElement& gebaeude, Planpunkt ort)
      : Plankasten_V2(mittel, gebaeude, ort, Rahmen::Ohne) {}

  void berechneLayout() override;

 private:
  bool hatTitel() const override { return false; }
};

}  // namespace ravo
