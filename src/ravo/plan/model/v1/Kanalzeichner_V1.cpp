/*
 * Turns a run between two points into SVG paths with a label, for a straight run and for runs with
 * one or two bends. Each method works out the corner points and the label's place, and passes them
 * to schreiber_ under the run's element and length. A double duct becomes two paths, told apart by
 * "_1" and "_2", with at most one label between them.
 */
#include "ravo/plan/model/v1/Kanalzeichner_V1.h"

#include "ravo/plan/model/SvgText.h"

namespace ravo {
namespace {

/// How far the lines of a double duct lie from the run.
constexpr double kDoppelversatz = 5.0;

Strangschreiber::Stil getStil(Seite seite) {
  return {.farbe = seite == Seite::Zuluft ? "#e6332a" : "#ECB82F",
          .strichbreite = "3",
          .schriftgroesse = formatText("%d.0px", kSchriftgroesseV1),
          .hoehe = kSchriftgroesseV1 + kBeschriftungsrand,
          .fuellung = "rgb(255,255,255)",
          .einheit = ""};
}

/// Before the end of a horizontal leg.
Strangbeschriftung waagerechtVor(Planpunkt ende, bool nachRechts, double laenge) {
  // The label has to end before the run does. With a label 40 wide and a gap of 5, a run to the
  // right that ends at 300 gets it at 255, one to the left at 305.
  const double versatz =
      nachRechts ? -getBeschriftungsbreite(laenge) - kBeschriftungsabstand : kBeschriftungsabstand;
  return {.ort = ende + Planpunkt{versatz, 0.0}};
}

/// Before the end of a vertical leg, and turned along it.
Strangbeschriftung senkrechtVor(Planpunkt ende, bool nachUnten, double laenge) {
  // A turned label extends upward from its place, so here it is the upward run that has to allow
  // for the label's width.
  const double versatz =
      nachUnten ? -kBeschriftungsabstand : getBeschriftungsbreite(laenge) + kBeschriftungsabstand;
  return {.ort = ende + Planpunkt{0.0, versatz}, .gedreht = true};
}

}  // namespace

Kanalzeichner_V1::Kanalzeichner_V1(Seite seite) : seite_(seite), schreiber_(seite, getStil(seite)) {}

void Kanalzeichner_V1::schreibeKanallaenge(const Strang& strang, Planpunkt von, Planpunkt bis,
                                           Schrift schrift) {
  // Any difference in x makes the run horizontal; equal x, even at zero length, makes it vertical.
  const bool waagerecht = von.x != bis.x;
  const std::string muster(strang.strichmuster);
  std::vector<Strangpfad> pfade{{"", {von, bis}, muster}};
  if (strang.doppelt) {
    // Both lines of a horizontal double duct stay at the height of the start, even if the end lies
    // at another.
    const Planpunkt ende = waagerecht ? Planpunkt{bis.x, von.y} : bis;
    // The second line lies above a horizontal run or left of a vertical one, while the other stays
    // on the run itself.
    const Planpunkt daneben = waagerecht ? Planpunkt{0.0, -kDoppelversatz} : Planpunkt{-kDoppelversatz, 0.0};
    pfade = {{"_1", {von + daneben, ende + daneben}, muster}, {"_2", {von, ende}, muster}};
  }

  // Stays empty for Schrift::Ohne, and the run is then written without a label.
  std::optional<Strangbeschriftung> beschriftung;
  if (schrift != Schrift::Ohne) {
    constexpr double kUnterDerLinie = 10.0;
    beschriftung = waagerecht ? waagerechtVor({bis.x, von.y + kUnterDerLinie}, bis.x > von.x, strang.laenge)
                              : senkrechtVor(bis, bis.y >= von.y, strang.laenge);
    if (schrift == Schrift::Aufrecht) beschriftung->gedreht = false;
  }
  schreiber_.schreibe(strang.element, strang.laenge, pfade, beschriftung);
}

void Kanalzeichner_V1::schreibeKanallaenge1Bogen(const Strang& strang, Planpunkt von, Planpunkt bis,
                                                 Richtung zweiterSchenkel) {
  const bool senkrecht = zweiterSchenkel == Richtung::Senkrecht;
  // The bend takes one coordinate from each end: from (0, 0) to (100, 50) it lies at (100, 0) if
  // the second leg is vertical, and else at (0, 50).
  const Planpunkt bogen = senkrecht ? Planpunkt{bis.x, von.y} : Planpunkt{von.x, bis.y};
  schreiber_.schreibe(strang.element, strang.laenge,
                      {{"", {von, bogen, bis}, std::string(strang.strichmuster)}},
                      senkrecht ? senkrechtVor(bis, bis.y > von.y, strang.laenge)
                                : waagerechtVor(bis, bis.x > von.x, strang.laenge));
}

void Kanalzeichner_V1::schreibeKanallaenge2Boegen(const Strang& strang, Planpunkt von, double spur,
                                                  Planpunkt bis, Schenkel beschriftet) {
  // The inner line of a double duct turns before the outer one, so that the two do not cross.
  const double quer = zumGebaeude(seite_) * (bis.y < von.y ? 1.0 : -1.0);
  const auto pfad = [&](std::string kennung, double versatz) {
    // Suppose zumGebaeude() gives 1, the lane is at 50 and the run climbs from y 100 to 40. The
    // upper line then runs at 95, turns at x 45 and ends at 35; the lower one runs at 105, turns
    // at 55 and ends at 45. On a descending run the two x values swap.
    const double x = spur + quer * versatz;
    const double anfang = von.y + versatz;
    const double ende = bis.y + versatz;
    return Strangpfad{std::move(kennung),
                      {{von.x, anfang}, {x, anfang}, {x, ende}, {bis.x, ende}},
                      std::string(strang.strichmuster)};
  };
  const std::vector<Strangpfad> pfade =
      strang.doppelt ? std::vector{pfad("_1", -kDoppelversatz), pfad("_2", kDoppelversatz)}
                     : std::vector{pfad("", 0.0)};

  // The label stands either before the target or on the vertical leg in the lane, just before that
  // leg reaches the target's height.
  Strangbeschriftung beschriftung = beschriftet == Schenkel::Letzter
                                        ? waagerechtVor(bis, bis.x > von.x, strang.laenge)
                                        : senkrechtVor({spur, bis.y}, bis.y >= von.y, strang.laenge);
  beschriftung.eigeneId = true;
  schreiber_.schreibe(strang.element, strang.laenge, pfade, beschriftung);
}

}  // namespace ravo
