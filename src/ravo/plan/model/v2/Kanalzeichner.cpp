/*
 * Turns duct runs into lines and label positions and hands both to the writer, which keeps them
 * for the SVG and the run table. Each drawing method takes the same path: it builds one piece per
 * material, places the label from the run's end points and its wishes, and passes everything on
 * together. The y axis points down, and a turned label reads upwards from its position. The air
 * side matters for bends, where it tells the inner line of a double duct from the outer one.
 */
#include "ravo/plan/model/v2/Kanalzeichner.h"

#include <cmath>

#include "platform/common/Text.h"

namespace ravo {
namespace {

constexpr double kLuecke = kBeschriftungsabstand;
/// How much closer the label of a run that starts and ends horizontally stands on the positive side.
constexpr double kNaeher = 20.0;

// The larger extent decides. A tie, and so a run of length zero, counts as vertical.
bool istWaagerecht(Planpunkt von, Planpunkt nach) {
  return std::abs(von.x - nach.x) > std::abs(von.y - nach.y);
}

double vorzeichen(bool positiv) { return positiv ? 1.0 : -1.0; }

}  // namespace

// Members are initialised in the order of their declaration. The writer reads the stroke width and
// the label height, so it has to stay declared after them.
Kanalzeichner::Kanalzeichner(const Planmetrik& metrik, Seite luftseite, Strangseite seite)
    : seite_(luftseite),
      strichbreite_(metrik.getStrichbreite()),
      halberAbstand_(metrik.getMetrik0_9() / 2.0),
      hoehe_(toInt(metrik.getSchriftgroesseKlein()) + kBeschriftungsrand),
      schreiber_(luftseite,
                 {.farbe = getStrangfarbe(luftseite, seite),
                  .strichbreite = metrik.text(strichbreite_),
                  .schriftgroesse = metrik.getSchriftgroesseKlein().append(metrik.getEinheitName()),
                  .hoehe = hoehe_,
                  .fuellung = getPlanFuellung(),
                  .einheit = metrik.getEinheitText()}) {}

void Kanalzeichner::zeichneKanallaenge(const Kanalzug& zug, Planpunkt von, Planpunkt nach) {
  schreibe(zug, {geradesStueck(von, nach)}, beschrifteGerade(zug, von, nach));
}

Planpunkt Kanalzeichner::zeichneKanallaenge2Mat(const Kanalzug& zug, Planpunkt von, Planpunkt nach) {
  // The middle stays on the axis of the start: from (10, 50) to (90, 50) it is (50, 50).
  const Planpunkt mitte = istWaagerecht(von, nach) ? Planpunkt{(von.x + nach.x) / 2.0, von.y}
                                                   : Planpunkt{von.x, (von.y + nach.y) / 2.0};
  // The label is placed for the whole run, not for one of its halves.
  schreibe(zug, {geradesStueck(von, mitte), geradesStueck(mitte, nach)}, beschrifteGerade(zug, von, nach));
  return mitte;
}

void Kanalzeichner::zeichneKanallaengeBogen(const Kanalzug& zug, Abgang abgang,
                                            const std::array<Planpunkt, 3>& punkte) {
  std::optional<Strangbeschriftung> beschriftung;
  if (zug.beschriftet) {
    // With one bend the last leg is at right angles to the first. A run that leaves horizontally
    // thus has its end label on a vertical leg.
    const Abgang zweiter = abgang == Abgang::Waagerecht ? Abgang::Senkrecht : Abgang::Waagerecht;
    beschriftung = beschrifteSchenkel(zug, zug.laengs == Laengslage::Ende ? zweiter : abgang, punkte[0],
                                      punkte[2], hoehe_);
  }
  schreibe(zug, {gebogenesStueck(abgang, punkte)}, beschriftung);
}

void Kanalzeichner::zeichneKanallaengeBogen2Mat(const Kanalzug& zug, Abgang abgang,
                                                const std::array<Planpunkt, 4>& punkte) {
  // p1 to p2 is the first leg, p2 to p3 the cross leg and p3 to p4 the last, which is parallel to
  // the first. A label at either end therefore uses the same direction, unlike with a single bend.
  const auto [p1, p2, p3, p4] = punkte;
  const bool waagerecht = abgang == Abgang::Waagerecht;
  const double abstand = waagerecht ? hoehe_ - kNaeher : hoehe_;
  const double breite = getBeschriftungsbreite(zug.laenge);
  Strangbeschriftung beschriftung;
  if (zug.laengs != Laengslage::Mitte) {
    beschriftung = beschrifteSchenkel(zug, abgang, p1, p4, abstand);
  } else if (waagerecht) {
    // The label sits on the vertical cross leg. Between y = 100 and 200 a label 40 wide starts at
    // 170 and reads up to 130, which centres it on 150.
    beschriftung = {.ort = {quer(zug, p2.x, abstand), (p2.y + p3.y + breite) / 2.0}, .gedreht = true};
  } else {
    beschriftung = {.ort = {(p2.x + p3.x + breite) / 2.0, quer(zug, p2.y, abstand)}};
  }
  beschriftung.eigeneId = true;

  // The vertical movement lies in the cross leg of a run that leaves horizontally, and otherwise
  // in its first leg.
  const bool abwaerts = waagerecht ? p2.y < p3.y : p1.y < p2.y;
  const double gehrung = vorzeichen((seite_ == Seite::Zuluft) == abwaerts);
  // Both pieces get the same sign. For a supply run that leaves horizontally and goes down, with
  // p3 = (100, 200) and half a spacing of 2, one line of the bend ends at (98, 202), exactly where
  // a line of the last leg starts.
  schreibe(zug, {gebogenesStueck(abgang, {p1, p2, p3}, gehrung), geradesStueck(p3, p4, gehrung)},
           beschriftung);
}

Kanalzeichner::Stueck Kanalzeichner::geradesStueck(Planpunkt von, Planpunkt nach, double gehrung) const {
  const auto linie = [&](double h) -> std::vector<Planpunkt> {
    // A positive h lies above a horizontal run and left of a vertical one. Only the start is
    // lengthened or shortened by `gehrung`; the far end stays square.
    if (istWaagerecht(von, nach)) return {{von.x + gehrung * h, von.y - h}, {nach.x, von.y - h}};
    return {{von.x - h, von.y + gehrung * h}, {von.x - h, nach.y}};
  };
  return {{von, nach}, {linie(halberAbstand_), linie(-halberAbstand_)}};
}

Kanalzeichner::Stueck Kanalzeichner::gebogenesStueck(Abgang abgang, const std::array<Planpunkt, 3>& punkte,
                                                     double gehrung) const {
  const Planpunkt von = punkte[0];
  const Planpunkt nach = punkte[2];
  const auto linie = [&](double h) -> std::vector<Planpunkt> {
    // The inner line turns before the outer one, so that they do not cross.
    const double d = vorzeichen((seite_ == Seite::Zuluft) == (von.y < nach.y)) * h;
    // For a supply run from (0, 0) right and down to (100, 50) with h = 2, the lower line turns at
    // x = 98 and the upper one, with h = -2, at x = 102. If the run goes up or is on the extract
    // side, the sign flips.
    const double ende = gehrung * d;
    if (abgang == Abgang::Waagerecht)
      return {{von.x, von.y + h}, {nach.x - d, von.y + h}, {nach.x - d, nach.y + ende}};
    return {{von.x - h, von.y}, {von.x - h, nach.y + d}, {nach.x + ende, nach.y + d}};
  };
  return {{punkte.begin(), punkte.end()}, {linie(halberAbstand_), linie(-halberAbstand_)}};
}

void Kanalzeichner::schreibe(const Kanalzug& zug, const std::vector<Stueck>& stuecke,
                             const std::optional<Strangbeschriftung>& beschriftung) {
  std::vector<Strangpfad> pfade;
  // There is one line style per piece, so a run may have two pieces at most. A double run of two
  // materials gives four paths, with the endings _1_Mat_1, _2_Mat_1, _1_Mat_2 and _2_Mat_2.
  for (std::size_t i = 0; i < stuecke.size(); ++i) {
    const std::string material = stuecke.size() > 1 ? formatText("_Mat_%d", i + 1) : "";
    if (zug.doppelt) {
      pfade.push_back({"_1" + material, stuecke[i].doppelt[0], zug.strichmuster[i]});
      pfade.push_back({"_2" + material, stuecke[i].doppelt[1], zug.strichmuster[i]});
    } else {
      pfade.push_back({material, stuecke[i].mitte, zug.strichmuster[i]});
    }
  }
  // One call per run, so its length is passed once however many paths it has.
  schreiber_.schreibe(zug.element, zug.laenge, pfade, beschriftung);
}

std::optional<Strangbeschriftung> Kanalzeichner::beschrifteGerade(const Kanalzug& zug, Planpunkt von,
                                                                  Planpunkt nach) const {
  if (!zug.beschriftet) return std::nullopt;
  if (istWaagerecht(von, nach)) return Strangbeschriftung{ortAnWaagerechter(zug, von, nach)};
  // Only here does the run's wish to turn the label count; on a horizontal run it is ignored.
  return Strangbeschriftung{.ort = ortAnSenkrechter(zug, von, nach), .gedreht = zug.drehen};
}

Planpunkt Kanalzeichner::ortAnWaagerechter(const Kanalzug& zug, Planpunkt von, Planpunkt nach) const {
  const double breite = getBeschriftungsbreite(zug.laenge);
  const double y = zug.quer == Querlage::Darauf ? von.y - strichbreite_ : quer(zug, von.y, hoehe_);
  if (zug.laengs == Laengslage::Anfang) return {von.x + kLuecke, y};
  if (zug.laengs == Laengslage::Mitte) return {(von.x + nach.x) / 2.0 - breite, y};
  return {nach.x - breite - kLuecke, y};
}

Planpunkt Kanalzeichner::ortAnSenkrechter(const Kanalzug& zug, Planpunkt von, Planpunkt nach) const {
  const double breite = getBeschriftungsbreite(zug.laenge);
  const bool abwaerts = von.y <= nach.y;
  // A turned label extends upwards from its position, so below a point it has to start lower by
  // its full width. A flat one needs only its height.
  const auto unter = [&](Planpunkt punkt) { return punkt.y + kLuecke + (zug.drehen ? breite : hoehe_); };
  // -1 is left of the run, 0 on it and 1 right of it.
  const double seite = zug.quer == Querlage::Darauf ? 0.0 : vorzeichen(zug.quer == Querlage::Positiv);
  const double daneben = von.x + seite * (zug.drehen ? hoehe_ / 2.0 : breite);

  if (zug.laengs == Laengslage::Anfang) return {daneben, abwaerts ? unter(von) : von.y - kLuecke};
  if (zug.laengs == Laengslage::Mitte) return {daneben + seite * strichbreite_, (von.y + nach.y) / 2.0};
  // At both ends the label is kept alongside the run: above the end point of a run that goes down,
  // below that of one that goes up.
  const double y = abwaerts ? nach.y - kLuecke : unter(nach);
  if (zug.quer == Querlage::Darauf) return {zug.drehen ? von.x - 2.0 * strichbreite_ : von.x, y};
  return {daneben + (zug.drehen ? seite : -1.0) * strichbreite_, y};
}

Strangbeschriftung Kanalzeichner::beschrifteSchenkel(const Kanalzug& zug, Abgang schenkel, Planpunkt erster,
                                                     Planpunkt letzter, double abstand) const {
  const double breite = getBeschriftungsbreite(zug.laenge);
  const bool amEnde = zug.laengs == Laengslage::Ende;
  const Planpunkt anker = amEnde ? letzter : erster;
  // The label lies on that side of its end of the run on which the rest of the run lies.
  if (schenkel == Abgang::Waagerecht) {
    // For a run from x = 10 to x = 90 a label at the start lies to the right of 10 and one at the
    // end to the left of 90. If the run goes left, both are mirrored.
    const bool rechts = (letzter.x <= erster.x) == amEnde;
    return {.ort = {rechts ? anker.x + kLuecke : anker.x - kLuecke - breite, quer(zug, anker.y, abstand)}};
  }
  const bool darunter = (letzter.y <= erster.y) == amEnde;
  // Below the anchor the width is added, because the turned text reads back up towards it.
  return {.ort = {quer(zug, anker.x, abstand), darunter ? anker.y + kLuecke + breite : anker.y - kLuecke},
          .gedreht = true};
}

double Kanalzeichner::quer(const Kanalzug& zug, double linie, double abstand) const {
  if (zug.quer == Querlage::Darauf) return linie;
  // The negative side uses the full label height and ignores `abstand`. With a line at 100, a
  // height of 30 and a distance of 10 the result is 110 on the positive side and 70 on the
  // negative.
  return zug.quer == Querlage::Positiv ? linie + abstand : linie - hoehe_;
}

}  // namespace ravo
