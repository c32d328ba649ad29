/*
 * Builds a tree of plan boxes and writes it as nested SVG groups. A child is laid out, measured,
 * entered in its parent and then owned by it, so sizes grow from the innermost box outwards.
 * Writing and the search for silencers walk the same children in the order in which they were
 * added.
 */
#include "ravo/plan/model/v2/Plankasten_V2.h"

#include <algorithm>

#include "ravo/plan/model/SvgText.h"

namespace ravo {

double Plankasten_V2::getHoeheMitRahmen() const {
  return rahmen_ == Rahmen::Mit ? getHoehe() + getRahmenrand() : getHoehe();
}

void Plankasten_V2::haengeKindAn(std::unique_ptr<Plankasten_V2> kind, double korrektur) {
  // Has to come first, because the height of the child is known only after its own layout. A
  // parent at y 10 with a child at y 40 of height 25 becomes 55 high, and stapeleKinder() sets the
  // next box from that edge.
  kind->berechneLayout();
  const double hoehe = kind->getHoeheMitRahmen();
  trageKindEin(*kind, {kind->getX(), kind->getY(), kind->getBreite(), hoehe}, korrektur);
  setGroesse(std::max(getBreite(), kind->getBreite()), kind->getY() + hoehe - getY());
  kinder_.push_back(std::move(kind));
}

void Plankasten_V2::schreibeSVG(SvgZeilen& svg) const {
  svg.schreibe(R"(<g id="%d">)", getNummer());
  if (rahmen_ == Rahmen::Mit) {
    svg.schreibe(
        R"(<rect x="%s" y="%s" height="%s" width="%s" style="stroke:%s; stroke-width:%s; fill:%s;"/>)",
        metrik().text(getX()), metrik().text(getY()), metrik().text(getHoeheMitRahmen()),
        metrik().text(getBreite() + 2.0 * getRahmenrand()), getPlanStrichfarbe(),
        metrik().text(metrik().getStrichbreite()), getKastenFuellfarbe());
  }
  if (hatTitel()) schreibeZentriertenText_V2(getTitel(), getFlaeche(), metrik(), svg);
  schreibeInhalt(svg);
  svg.schliesseGruppe();
}

void Plankasten_V2::schreibeInhalt(SvgZeilen& svg) const {
  for (const auto& kind : kinder_) kind->schreibeSVG(svg);
}

void Plankasten_V2::schreibeSymbole(SvgZeilen& svg) const {
  for (const auto& kind : kinder_) kind->schreibeSymbole(svg);
}

void Plankasten_V2::sammleRaumSchalldaempfer(Seite seite, std::vector<const Plansymbol*>& symbole) const {
  for (const auto& kind : kinder_) kind->sammleRaumSchalldaempfer(seite, symbole);
}

}  // namespace ravo
