/*
 * Stacks the boxes of a floor, a section and a building out of the boxes one level below. Each
 * layout places its children first and then records its own area, from sizes read after the
 * stacking.
 */
#include "ravo/plan/model/v2/Gebaeudekaesten_V2.h"

#include <algorithm>

#include "platform/host/CProjekt.h"
#include "ravo/plan/model/v2/CRAVODrawWohnung_V2.h"

namespace ravo {

void CRAVODrawGeschoss_V2::berechneLayout() {
  stapeleKinder<CRAVODrawWohnung_V2>(sammleKindelemente(ProType::Dwelling),
                                     {.kopf = metrik().getMetrik5(), .korrektur = -metrik().getMetrik1()});
  trageEigeneLageEin({getX(), getY(), getBreite() + getRahmenrand(), getHoeheMitRahmen()});
}

void CRAVODrawBauabschnitt_V2::berechneLayout() {
  std::vector<CProElement*> geschosse = sammleKindelemente(ProType::Floor);
  // Boxes are stacked from the top down, so floors listed as 0, 1, 2 are placed as 2, 1, 0.
  std::ranges::reverse(geschosse);
  stapeleKinder<CRAVODrawGeschoss_V2>(geschosse, {.abstand = metrik().getMetrik3()});
  trageEigeneLageEin({.breite = getBreite(), .hoehe = getHoehe()});
}

// Depends on the current project, not on the section.
bool CRAVODrawBauabschnitt_V2::hatTitel() const { return rkGetAktProjekt()->mitBauabschnitten(); }

void CRAVODrawGebaeude_V2::berechneLayout() {
  stapeleKinder<CRAVODrawBauabschnitt_V2>(sammleKindelemente(ProType::Section),
                                          {.kopf = metrik().getTextAbstandUnten()});
  trageEigeneLageEin({getX(), getY(), getBreite(), getHoehe()});
}

}  // namespace ravo
