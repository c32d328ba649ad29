/*
 * Builds the nested boxes of a plan, from the building through sections and floors to the
 * dwellings, and writes them as nested SVG groups. The factory at the centre creates the box for
 * an element and lays it out at once. That layout stacks the children by calling the same factory
 * one level lower, so a child has its final size before its parent places the next one.
 */
#include "ravo/plan/model/v1/Plankasten_V1.h"

#include <algorithm>

#include "platform/host/CProjekt.h"
#include "ravo/plan/model/SvgText.h"
#include "ravo/plan/model/v1/CRAVODrawWohnung.h"

namespace ravo {
namespace {

class CRAVODrawGeschoss final : public Plankasten_V1 {
 public:
  CRAVODrawGeschoss(Zeichenmittel_V1& mittel, CProElement& geschoss, Planpunkt ort)
      : Plankasten_V1(mittel, geschoss, ort, /*mitTitel=*/true) {}

  // The dwellings are entered one title band lower than their boxes lie; the boxes themselves are
  // not moved by this.
  void berechneLayout() override {
    stapeleKinder(ProType::Dwelling, kTitelbandV1);
    trageEigeneLageEin({getX(), getY(), getBreite(), getHoehe()});
  }
};

class CRAVODrawBauabschnitt final : public Plankasten_V1 {
 public:
  CRAVODrawBauabschnitt(Zeichenmittel_V1& mittel, CProElement& abschnitt, Planpunkt ort)
      : Plankasten_V1(mittel, abschnitt, ort, /*mitTitel=*/rkGetAktProjekt()->mitBauabschnitten()) {}

  void berechneLayout() override {
    stapeleKinder(ProType::Floor);
    trageEigeneLageEin({.breite = getBreite(), .hoehe = getHoehe()});
  }
};

class CRAVODrawGebaeude final : public Plankasten_V1 {
 public:
  CRAVODrawGebaeude(Zeichenmittel_V1& mittel, CProElement& gebaeude, Planpunkt ort)
      : Plankasten_V1(mittel, gebaeude, ort, /*mitTitel=*/true) {}

  void berechneLayout() override {
    stapeleKinder(ProType::Section);
    trageEigeneLageEin({getX(), getY(), getBreite(), getHoehe()});
  }
};

template <class Kasten>
std::unique_ptr<Plankasten> erstelle(Zeichenmittel_V1& mittel, CProElement& element, Planpunkt ort) {
  auto kasten = std::make_unique<Kasten>(mittel, element, ort);
  kasten->berechneLayout();
  return kasten;
}

}  // namespace

// Each level that stapeleKinder is given needs a case here, because the result is dereferenced
// there.
std::unique_ptr<Plankasten> erstelleKasten(Zeichenmittel_V1& mittel, CProElement& element, Planpunkt ort) {
  switch (element.getType()) {
    case ProType::Project: return erstelle<CRAVODrawGebaeude>(mittel, element, ort);
    case ProType::Section: return erstelle<CRAVODrawBauabschnitt>(mittel, element, ort);
    case ProType::Floor: return erstelle<CRAVODrawGeschoss>(mittel, element, ort);
    case ProType::Dwelling: return erstelle<CRAVODrawWohnung>(mittel, element, ort);
    default: return nullptr;
  }
}

double Plankasten_V1::getTitelband() const { return mitTitel_ ? kTitelbandV1 : 0.0; }

void Plankasten_V1::stapeleKinder(enProType ebene, double versatz) {
  // Without children the box stays 0 wide and only as high as its title band.
  setGroesse(0.0, getTitelband());
  for (CProElement* element : sammleKindelemente(ebene)) {
    // The lower edge grows with each pass. At y 0, with a title band of 20 and children 100 and 50
    // high, the children start at 20 and 120, and the box ends up 170 high.
    const Plankasten& kind =
        *kinder_.emplace_back(erstelleKasten(mittel_, *element, {getX(), getFlaeche().unten()}));
    trageKindEin(kind, {kind.getX(), kind.getY() + versatz, kind.getBreite(), kind.getHoehe()});
    setGroesse(std::max(getBreite(), kind.getBreite()), getHoehe() + kind.getHoehe());
  }
}

void Plankasten_V1::schreibeSVG(SvgZeilen& svg) const {
  svg.schreibe(R"(<g id="%d">)", getNummer());
  if (mitTitel_) schreibeZentriertenText(getTitel(), getFlaeche(), svg);
  schreibeInhalt(svg);
  svg.schliesseGruppe();
}

void Plankasten_V1::schreibeInhalt(SvgZeilen& svg) const {
  for (const auto& kind : kinder_) kind->schreibeSVG(svg);
}

}  // namespace ravo
