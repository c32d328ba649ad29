/*
 * Does all its work in the constructor. The symbols are made first because their scaled widths
 * decide the layout, then they are centred on the height of the connection point, and last the
 * duct is drawn between the penetration and the unit. Supply and exhaust share the same formulas,
 * mirrored by a direction sign.
 */
#include "ravo/plan/model/v2/CRAVODrawAussenFortluft_V2.h"

#include <algorithm>

#include "ravo/catalog/Klassen.h"
#include "ravo/network/CLAULFOLBauteil.h"
#include "ravo/network/CLZentralgeraet.h"
#include "ravo/plan/model/Plannetz.h"
#include "ravo/plan/model/v2/Zeichenmittel.h"
#include "ravo/settings/CRAVOZentralgeraetSettingsElex.h"
#include "ravo/settings/Zonen.h"

namespace ravo {
namespace {

// Makes the penetration and the silencer look up their custom symbols as outside ones; the default
// of the options is the inner side.
constexpr Symboloptionen kAussen{.seite = Strangseite::Aussen};

std::optional<CRAVODrawObject_V2> erzeugeBauteil(Zeichenmittel& mittel, const CLZentralgeraet& geraet,
                                                 Seite seite) {
  CLAULFOLBauteil* bauteil = getGezeichnetesBauteil(geraet, seite);
  if (!bauteil) return std::nullopt;
  return CRAVODrawObject_V2(mittel, Symbolart::AussenFortluftBauteil, *bauteil, seite);
}

// An article counts when its own quantity or the one in the zone's map is not zero, so a silencer
// with zero in both gets no symbol.
bool hatSchalldaempfer(CLZentralgeraet& geraet, const CRAVOZentralgeraetSettingsElex& zone, Seite seite) {
  const Geraetelisten listen = geraet.ermittleArtikel();
  const MengenMap& mengen =
      zone.mengen(seite == Seite::Zuluft ? Geraeteteil::Aussenluft : Geraeteteil::Fortluft);
  return std::ranges::any_of(seite == Seite::Zuluft ? listen.aussenluft : listen.fortluft,
                             [&](const CRAVOArtikel& artikel) {
                               return (artikel.menge != 0.0 || artikel.mengeIn(mengen) != 0.0) &&
                                      istArtikelInKlasse(artikel.handle, Klasse::Schalldaempfer);
                             });
}

}  // namespace

// The penetration's symbol depends on whether the component exists, so `bauteil_` must stay
// declared before `durchfuehrung_`.
CRAVODrawAussenFortluft_V2::CRAVODrawAussenFortluft_V2(Zeichenmittel& mittel, CLZentralgeraet& geraet,
                                                       Seite seite, Planpunkt anschluss)
    : metrik_(mittel.metrik),
      seite_(seite),
      bauteil_(erzeugeBauteil(mittel, geraet, seite)),
      durchfuehrung_(mittel, bauteil_ ? Symbolart::AussenFortluftDurchfuehrung : Symbolart::AussenFortluft,
                     geraet, seite, kAussen),
      kanal_(mittel.metrik, seite, Strangseite::Aussen) {
  const CRAVOZentralgeraetSettingsElex* zone = getZentralgeraetSettings(&geraet, Uebernahme::Ausfuehren);
  if (zone && hatSchalldaempfer(geraet, *zone, seite)) {
    schalldaempfer_.emplace(mittel, Symbolart::Schalldaempfer, geraet, seite, kAussen);
  }
  const double laenge = zone ? zone->getKanalMenge(seite) : 0.0;
  // Positions come first, because the duct's outer end is read from the placed penetration.
  positioniere(anschluss, getBeschriftungsbreite(laenge));
  zeichneKanal(geraet, anschluss, laenge);
}

void CRAVODrawAussenFortluft_V2::positioniere(Planpunkt anschluss, double beschriftungsbreite) {
  const double nachInnen = zumGebaeude(seite_);
  const double seitenrand = seite_ == Seite::Zuluft ? metrik_.getMetrik0() : metrik_.getPlanBreite();
  // Half a width inwards puts the outer side flush with the edge: with a left margin of 0 and a
  // page 1000 wide, a symbol 40 wide is centred at 20 for supply and at 980 for exhaust.
  durchfuehrung_.zentriereAuf(
      {seitenrand + nachInnen * durchfuehrung_.getBreiteSkaliert() * 0.5, anschluss.y});

  // Inner limit of the free stretch. A silencer begins there and moves the limit to its own outer
  // edge.
  double freiBis = anschluss.x - nachInnen * metrik_.getMetrik31();
  if (schalldaempfer_) {
    schalldaempfer_->zentriereAuf(
        {freiBis - nachInnen * schalldaempfer_->getBreiteSkaliert() * 0.5, anschluss.y});
    freiBis = schalldaempfer_->getFlaeche().aussenkante(seite_);
  }
  if (bauteil_) {
    // The component goes midway between the end of the label and the inner limit, so 100 and 300
    // give 200.
    const double freiAb = durchfuehrung_.getFlaeche().innenkante(seite_) +
                          nachInnen * (kBeschriftungsabstand + beschriftungsbreite);
    bauteil_->zentriereAuf({(freiAb + freiBis) / 2.0, anschluss.y});
  }
}

/// Both legs are drawn from left to right, with their labels next to the penetration.
void CRAVODrawAussenFortluft_V2::zeichneKanal(CLZentralgeraet& geraet, Planpunkt anschluss, double laenge) {
  const Planpunkt wand{durchfuehrung_.getFlaeche().innenkante(seite_), anschluss.y};
  const Kanalzug zug{.element = geraet,
                     .laenge = laenge,
                     .strichmuster = {getKanalText(geraet.getKanalArtikel(seite_))},
                     .laengs = seite_ == Seite::Zuluft ? Laengslage::Anfang : Laengslage::Ende};
  kanal_.zeichneKanallaenge(zug, seite_ == Seite::Zuluft ? wand : anschluss,
                            seite_ == Seite::Zuluft ? anschluss : wand);
}

void CRAVODrawAussenFortluft_V2::schreibeSVG(SvgZeilen& svg) const {
  beginneZeichnungsgruppe({}, metrik_, svg);
  if (bauteil_) bauteil_->schreibeSVG(svg);
  durchfuehrung_.schreibeSVG(svg);
  // SVG paints in document order: the silencer must follow the lines to cover them, and the labels
  // come last so that nothing in this leg hides them.
  svg.haengeAn(kanal_.getStraenge().getLinien());
  if (schalldaempfer_) schalldaempfer_->schreibeSVG(svg);
  svg.haengeAn(kanal_.getStraenge().getBeschriftungen());
  svg.schliesseGruppe();
}

}  // namespace ravo
