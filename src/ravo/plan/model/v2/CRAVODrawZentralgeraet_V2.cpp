/*
 * Places the central unit below the building and attaches, for each air side, the network inside
 * and the leg outside. The root box must be laid out beforehand, because its height decides the
 * unit's position, and the unit must be placed before the ducts, which start at its connection
 * points. Any of these parts may be missing, and the queries then give zero or leave them out.
 */
#include "ravo/plan/model/v2/CRAVODrawZentralgeraet_V2.h"

#include <algorithm>
#include <cmath>

#include "ravo/network/CLZentralgeraet.h"
#include "ravo/plan/model/v2/Plankasten_V2.h"

namespace ravo {

CRAVODrawZentralgeraet_V2::CRAVODrawZentralgeraet_V2(Zeichenmittel& mittel, CLZentralgeraet& geraet,
                                                     const Plankasten_V2& wurzel)
    : mittel_(mittel),
      symbol_(mittel, Symbolart::Zentralgeraet, geraet, Seite::Zuluft,
              {.fehler = geraet.getErrorCount() != 0}),
      fehlermarke_(erzeugeFehlermarke(mittel, symbol_, Markenmass::Hoehe)) {
  positioniereSymbole(wurzel.getHoeheMitRahmen());
  for (const Seite luftseite : kBeideSeiten) {
    Seitenteile& seite = luftseite == Seite::Zuluft ? zuluft_ : abluft_;
    if (geraet.getAusgang(luftseite)) {
      seite.netz.emplace(mittel, geraet, luftseite, wurzel, getAnschlusspunkt(luftseite, Strangseite::Innen));
    }
    if (geraet.getAusgang(luftseite, /*innen=*/false)) {
      seite.aussen.emplace(mittel, geraet, luftseite, getAnschlusspunkt(luftseite, Strangseite::Aussen));
    }
  }
}

void CRAVODrawZentralgeraet_V2::positioniereSymbole(double gebaeudehoehe) {
  // Centred and rounded down: a symbol 121 wide on a page of 1000 starts at 439.
  symbol_.setX(std::floor((mittel_.metrik.getPlanBreite() - symbol_.getBreiteSkaliert()) * 0.5));
  symbol_.setY(gebaeudehoehe + mittel_.metrik.getMetrik5());
  const Planrechteck flaeche = symbol_.getFlaeche();
  if (fehlermarke_) fehlermarke_->zentriereAuf({flaeche.rechts(), flaeche.mitteY()});
}

Planpunkt CRAVODrawZentralgeraet_V2::getAnschlusspunkt(Seite luftseite, Strangseite seite) const {
  // Inner ducts leave near the top and outer ones near the bottom: with the symbol from 400 to 520
  // and an inset of 10, at 410 and 510.
  const Planrechteck flaeche = symbol_.getFlaeche();
  const double rand = mittel_.metrik.getMetrik1();
  return {flaeche.aussenkante(luftseite),
          seite == Strangseite::Innen ? flaeche.y + rand : flaeche.unten() - rand};
}

// Applied both when writing and in the table of duct runs, so that the runs are reported where
// they are drawn.
Planpunkt CRAVODrawZentralgeraet_V2::getVersatz() const { return {mittel_.metrik.getMetrik3(), 0.0}; }

double CRAVODrawZentralgeraet_V2::getHoehe() const {
  if (!zuluft_.aussen || !abluft_.aussen) return 0.0;
  // Reaches from the unit's top to the bottom of the taller penetration, which is centred on the
  // duct one inset above the unit's lower edge: 120 - 10 + 80 / 2 = 150.
  return symbol_.getHoeheSkaliert() - mittel_.metrik.getMetrik1() +
         std::max(zuluft_.aussen->getHoeheDurchfuehrung(), abluft_.aussen->getHoeheDurchfuehrung()) * 0.5;
}

double CRAVODrawZentralgeraet_V2::getMaxNetzHoehe() const {
  return std::max(zuluft_.netz ? zuluft_.netz->getHoehe() : 0.0,
                  abluft_.netz ? abluft_.netz->getHoehe() : 0.0);
}

std::vector<ElementId> CRAVODrawZentralgeraet_V2::sammleElemente() const {
  std::vector<ElementId> elemente;
  // Supply comes first, then extract; the order within each network is kept.
  for (const Seitenteile* seite : {&zuluft_, &abluft_}) {
    if (!seite->netz) continue;
    const std::vector<ElementId> desNetzes = seite->netz->sammleElementreihenfolge();
    elemente.insert(elemente.end(), desNetzes.begin(), desNetzes.end());
  }
  return elemente;
}

Strangtabelle CRAVODrawZentralgeraet_V2::sammleKanallaengen(Seite luftseite) const {
  Strangtabelle tabelle;
  // One missing part on either side leaves the table empty for both sides.
  if (!zuluft_.netz || !zuluft_.aussen || !abluft_.netz || !abluft_.aussen) return tabelle;
  const Seitenteile& seite = luftseite == Seite::Zuluft ? zuluft_ : abluft_;
  if (!seite.netz || !seite.aussen) return tabelle;
  uebernehmeStraenge(seite.netz->getStraenge(), getVersatz(), tabelle);
  uebernehmeStraenge(seite.aussen->getStraenge(), getVersatz(), tabelle);
  return tabelle;
}

void CRAVODrawZentralgeraet_V2::schreibeSVG(SvgZeilen& svg) const {
  const auto schreibe = [&svg](const auto& teil) {
    if (teil) teil->schreibeSVG(svg);
  };
  beginneZeichnungsgruppe(getVersatz(), mittel_.metrik, svg);
  symbol_.schreibeSVG(svg);
  // The networks follow the outer legs and are painted over them where they cross; the error mark
  // comes last to stay on top.
  schreibe(zuluft_.aussen);
  schreibe(abluft_.aussen);
  schreibe(zuluft_.netz);
  schreibe(abluft_.netz);
  if (mittel_.zeigeFehler) schreibe(fehlermarke_);
  svg.schliesseGruppe();
}

}  // namespace ravo
