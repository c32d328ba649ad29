/*
 * Turns a dwelling's rooms into three columns and computes its size. Each layout run creates the
 * rooms anew, evens out their heights and then stacks the columns from left to right, so heights
 * must be final before stacking. The writing and collecting methods read these columns and need a
 * finished layout.
 */
#include "ravo/plan/model/v2/CRAVODrawWohnung_V2.h"

#include <algorithm>
#include <cmath>
#include <ranges>

#include "platform/host/CProjekt.h"

namespace ravo {
namespace {

double summeHoehen(const std::vector<CRAVODrawRaum_V2>& spalte) {
  double summe = 0.0;
  for (const CRAVODrawRaum_V2& raum : spalte) summe += raum.getHoehe();
  return summe;
}

bool hatDurchlaesse(const std::vector<CRAVODrawRaum_V2>& spalte) {
  return std::ranges::any_of(spalte, [](const Planraum& raum) { return !raum.getDurchlaesse().empty(); });
}

}  // namespace

CRAVODrawWohnung_V2::Spalte CRAVODrawWohnung_V2::erzeugeSpalte(
    const std::vector<CProElement*>& raeume) const {
  Spalte spalte;
  spalte.reserve(raeume.size());
  // Reversed, so that the first room becomes the last entry, which the height adjustment treats as
  // the lowest.
  for (CProElement* raum : std::ranges::reverse_view(raeume)) spalte.emplace_back(mittel(), *raum);
  return spalte;
}

void CRAVODrawWohnung_V2::berechneLayout() {
  const Raumspalten raeume = sammleRaumspalten(getElement());
  zuluft_ = erzeugeSpalte(raeume.zuluft);
  ueberstroem_ = erzeugeSpalte(raeume.ueberstroem);
  abluft_ = erzeugeSpalte(raeume.abluft);
  gleicheRaumhoehenAus();

  const double oben = getY() + (hatTitel() ? metrik().getMetrik5() : 0.0);
  const double links = getX() + getRahmenrand() - metrik().getStrichbreite();
  double rechts = links;
  // Starts at the top, so a dwelling without rooms has height 0.
  double unten = getY();
  for (Spalte* spalte : {&zuluft_, &ueberstroem_, &abluft_}) {
    if (spalte->empty()) continue;
    const Planpunkt ende = stapeleRaeume(*spalte, {rechts, oben}, links);
    rechts = ende.x;
    unten = std::max(unten, ende.y);
  }
  setGroesse(rechts - getX() - getRahmenrand(), unten - getY());
  // Has to follow setGroesse, whose result it passes on.
  trageEigeneLageEin({.y = getY(), .breite = getBreite(), .hoehe = getHoeheMitRahmen()});
}

/// Outer columns that nearly end level are made to; the transfer rooms share the height of the longer one.
void CRAVODrawWohnung_V2::gleicheRaumhoehenAus() {
  const double seite = summeHoehen(zuluft_);
  const double abluft = summeHoehen(abluft_);
  const double unterschied = std::abs(seite - abluft);
  // Terminals in both columns also mean that neither is empty, so back() is valid. With sums of
  // 500 and 480 and a limit of 60, the lowest extract room grows by 20.
  if (hatDurchlaesse(zuluft_) && hatDurchlaesse(abluft_) && unterschied < metrik().getMetrik6()) {
    CRAVODrawRaum_V2& unterster = seite > abluft ? abluft_.back() : zuluft_.back();
    unterster.setHoehe(unterster.getHoehe() + unterschied);
  }
  for (CRAVODrawRaum_V2& raum : ueberstroem_) {
    // The sums date from before the adjustment, but the larger one is not changed by it. Two
    // transfer rooms beside 500 get 250 each.
    raum.setHoehe(std::max(seite, abluft) / static_cast<double>(ueberstroem_.size()));
  }
}

bool CRAVODrawWohnung_V2::hatTitel() const { return rkGetAktProjekt()->mitNutzungseinheiten(); }

void CRAVODrawWohnung_V2::schreibeInhalt(SvgZeilen& svg) const {
  // The middle column comes last, so its boxes are painted over the neighbours' borders where they
  // meet.
  for (const Spalte* spalte : {&zuluft_, &abluft_, &ueberstroem_}) {
    for (const CRAVODrawRaum_V2& raum : *spalte) raum.schreibeSVG(svg);
  }
}

void CRAVODrawWohnung_V2::schreibeSymbole(SvgZeilen& svg) const {
  for (const Spalte* spalte : {&zuluft_, &abluft_}) {
    for (const CRAVODrawRaum_V2& raum : *spalte) raum.schreibeSymbole(svg);
  }
}

// Appends without clearing. The pointers lead into the rooms' own lists and become invalid when
// the layout or the placement of terminals runs again.
void CRAVODrawWohnung_V2::sammleRaumSchalldaempfer(Seite seite,
                                                   std::vector<const Plansymbol*>& symbole) const {
  for (const CRAVODrawRaum_V2& raum : seite == Seite::Zuluft ? zuluft_ : abluft_) {
    for (const Plansymbol& daempfer : raum.getSchalldaempfer()) symbole.push_back(&daempfer);
  }
}

}  // namespace ravo
