/*
 * Arranges the rooms of a dwelling in up to three columns and writes them. The layout runs in a
 * fixed order: create the rooms, set their stretch, let them load their pieces, and only then
 * stack them, since stacking needs the finished sizes. One outer column gets its heights from the
 * air flows, and the others are fitted to the total. The smallest flow, which sets the scale, is
 * shared through the drawing means of the plan.
 */
#include "ravo/plan/model/v1/CRAVODrawWohnung.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>

#include "platform/host/CProjekt.h"
#include "ravo/network/Netzsuche.h"
#include "ravo/settings/Zonen.h"

namespace ravo {
namespace {

/// The height of each row of a room's pieces, of which only the middle one is stretched.
constexpr double kZeilenhoehe = 150.0;
constexpr double kFesteHoehe = 2.0 * kZeilenhoehe;

/// 1 up to the smallest flow, and 3 more for each multiple of it.
double getHoehenfaktor(double volumenstrom, double kleinster) {
  // Without a flow or a smallest flow there is no ratio to form, and the division below would
  // fail.
  if (volumenstrom == 0.0 || kleinster == 0.0) return 1.0;
  // This comes to 3r - 2 for the ratio r of the flows: 1 for r = 1, 2.5 for r = 1.5 and 4 for r =
  // 2.
  const double faktor =
      (kZeilenhoehe * volumenstrom / kleinster + kFesteHoehe * (volumenstrom / kleinster - 1.0)) /
      kZeilenhoehe;
  return std::max(std::floor(10.0 * faktor + 0.5) / 10.0, 1.0);
}

/// Gives the height of the column.
double streckeNachVolumenstrom(std::span<CRAVODrawRaum> spalte, double kleinster) {
  double hoehe = kFesteHoehe * static_cast<double>(spalte.size());
  for (CRAVODrawRaum& raum : spalte) {
    // Half the factor is the stretch: a room with the smallest flow gets 0.5 and is 300 + 75 = 375
    // high, one with twice that flow gets 2 and is 600 high.
    const double skalierung = getHoehenfaktor(raum.getVolumenstrom(), kleinster) * 0.5;
    raum.setSkalierungY(skalierung);
    hoehe += kZeilenhoehe * skalierung;
  }
  return hoehe;
}

enum class Anteile { Gleich, NachVolumenstrom };

void streckeAufHoehe(std::span<CRAVODrawRaum> spalte, double hoehe, Anteile anteile) {
  const auto anzahl = static_cast<double>(spalte.size());
  // Only the middle rows can give way, so the fixed rows come off first. One room beside a column
  // of 975 keeps 675 for its middle row, a stretch of 4.5.
  const double rest = hoehe - kFesteHoehe * anzahl;
  double summe = 0.0;
  for (const CRAVODrawRaum& raum : spalte) summe += raum.getVolumenstrom();
  // Equal shares also serve a column without any flow, where the sum would be a zero divisor.
  const bool gleich = anteile == Anteile::Gleich || summe == 0.0;
  for (CRAVODrawRaum& raum : spalte) {
    raum.setSkalierungY((gleich ? rest / anzahl : raum.getVolumenstrom() / summe * rest) / kZeilenhoehe);
  }
}

/// `rand` tells whether the column lies on the left and on the right border.
void baueRaeume(std::span<CRAVODrawRaum> spalte, Abschlussflags rand) {
  for (CRAVODrawRaum& raum : spalte) {
    // A single room is both first and last, and so gets the upper and the lower border.
    rand.oben = &raum == &spalte.front();
    rand.unten = &raum == &spalte.back();
    raum.berechneLayout(rand);
  }
}

}  // namespace

CRAVODrawWohnung::CRAVODrawWohnung(Zeichenmittel_V1& mittel, CProElement& wohnung, Planpunkt ort)
    : Plankasten_V1(mittel, wohnung, ort, /*mitTitel=*/rkGetAktProjekt()->mitNutzungseinheiten()) {}

CRAVODrawWohnung::Spalte CRAVODrawWohnung::erzeugeSpalte(const std::vector<CProElement*>& raeume) const {
  Spalte spalte;
  spalte.reserve(raeume.size());
  for (CProElement* raum : raeume) spalte.emplace_back(mittel().dateien, *raum);
  return spalte;
}

void CRAVODrawWohnung::berechneLayout() {
  const Raumspalten raeume = sammleRaumspalten(getElement());
  // The rooms are created anew on each call, so each one loads its pieces only once.
  zuluft_ = erzeugeSpalte(raeume.zuluft);
  ueberstroem_ = erzeugeSpalte(raeume.ueberstroem);
  abluft_ = erzeugeSpalte(raeume.abluft);
  berechneRaumhoehen();
  // A column lies on an outer border when no column with rooms stands between it and that side.
  baueRaeume(zuluft_, {.links = true, .rechts = abluft_.empty() && ueberstroem_.empty()});
  baueRaeume(ueberstroem_, {.links = zuluft_.empty(), .rechts = abluft_.empty()});
  baueRaeume(abluft_, {.links = zuluft_.empty() && ueberstroem_.empty(), .rechts = true});

  Planpunkt ecke{getX(), getY() + getTitelband()};
  std::optional<double> unten;
  for (Spalte* spalte : {&zuluft_, &ueberstroem_, &abluft_}) {
    const Planpunkt ende = stapeleRaeume(*spalte, ecke, getX());
    ecke.x = ende.x;
    // The first column that has rooms gives the lower edge for the whole dwelling. Without rooms,
    // only the title band remains as height.
    if (!unten && !spalte->empty()) unten = ende.y;
  }
  setGroesse(ecke.x - getX(), unten.value_or(ecke.y) - getY());
  trageEigeneLageEin({.breite = getBreite(), .hoehe = getHoehe()});
}

double CRAVODrawWohnung::getKleinstenVolumenstrom() const {
  const auto [eintrag, neu] =
      mittel().kleinsterVolumenstrom.try_emplace(getZentralgeraetDerZone(&getElement()));
  // The search runs once for each central unit. Its dwellings share the result, so equal flows
  // give equal stretches across them.
  if (neu) eintrag->second = getKleinsterRaumvolumenstrom(&getElement()).volumenstrom;
  return eintrag->second;
}

/// The outer column with more rooms sets the height, and the other two columns fill it.
void CRAVODrawWohnung::berechneRaumhoehen() {
  // With transfer rooms alone there is no height to match, and they keep their stretch of 1.
  if (zuluft_.empty() && abluft_.empty()) return;
  // At equal numbers of rooms the supply column leads.
  const bool zuluftFuehrt = zuluft_.size() >= abluft_.size();
  const double hoehe = streckeNachVolumenstrom(zuluftFuehrt ? zuluft_ : abluft_, getKleinstenVolumenstrom());
  streckeAufHoehe(ueberstroem_, hoehe, Anteile::Gleich);
  streckeAufHoehe(zuluftFuehrt ? abluft_ : zuluft_, hoehe, Anteile::NachVolumenstrom);
}

void CRAVODrawWohnung::schreibeInhalt(SvgZeilen& svg) const {
  for (const Spalte* spalte : {&zuluft_, &abluft_, &ueberstroem_}) {
    for (const CRAVODrawRaum& raum : *spalte) raum.schreibeSVG(svg);
  }
}

}  // namespace ravo
