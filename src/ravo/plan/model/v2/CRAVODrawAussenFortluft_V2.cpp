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

constexpr Symboloptionen kAussen{.seite = Strangseite::Aussen};

std::optional<CRAVODrawObject_V2> erzeugeBauteil(Zeichenmittel& mittel, const CLZentralgeraet& geraet,
                                                 bool aussenluft) {
  CLAULFOLBauteil* bauteil = getGezeichnetesBauteil(geraet, aussenluft);
  if (!bauteil) return std::nullopt;
  return CRAVODrawObject_V2(mittel, Symbolart::AussenFortluftBauteil, *bauteil, aussenluft);
}

bool hatSchalldaempfer(CLZentralgeraet& geraet, const CRAVOZentralgeraetSettingsElex& zone, bool aussenluft) {
  const Geraetelisten listen = geraet.ermittleArtikel();
  const MengenMap& mengen = zone.mengen(aussenluft ? Geraeteteil::Aussenluft : Geraeteteil::Fortluft);
  return std::ranges::any_of(aussenluft ? listen.aussenluft : listen.fortluft,
                             [&](const CRAVOArtikel& artikel) {
                               return (artikel.menge != 0.0 || artikel.mengeIn(mengen) != 0.0) &&
                                      istArtikelInKlasse(artikel.handle, Klasse::Schalldaempfer);
                             });
}

}  // namespace

CRAVODrawAussenFortluft_V2::CRAVODrawAussenFortluft_V2(Zeichenmittel& mittel, CLZentralgeraet& geraet,
                                                       bool aussenluft, Planpunkt anschluss)
    : metrik_(mittel.metrik),
      aussenluft_(aussenluft),
      bauteil_(erzeugeBauteil(mittel, geraet, aussenluft)),
      durchfuehrung_(mittel, bauteil_ ? Symbolart::AussenFortluftDurchfuehrung : Symbolart::AussenFortluft,
                     geraet, aussenluft, kAussen),
      kanal_(mittel.metrik, aussenluft, Strangseite::Aussen) {
  const CRAVOZentralgeraetSettingsElex* zone = getZentralgeraetSettings(&geraet, Uebernahme::Ausfuehren);
  if (zone && hatSchalldaempfer(geraet, *zone, aussenluft)) {
    schalldaempfer_.emplace(mittel, Symbolart::Schalldaempfer, geraet, aussenluft, kAussen);
  }
  const double laenge = zone ? zone->getKanalMenge(seiteAusFlag(aussenluft)) : 0.0;
  positioniere(anschluss, getBeschriftungsbreite(laenge));
  zeichneKanal(geraet, anschluss, laenge);
}

void CRAVODrawAussenFortluft_V2::positioniere(Planpunkt anschluss, double beschriftungsbreite) {
  const double nachInnen = zumGebaeude(aussenluft_);
  const double seitenrand = aussenluft_ ? metrik_.getMetrik0() : metrik_.getPlanBreite();
  durchfuehrung_.zentriereAuf(
      {seitenrand + nachInnen * durchfuehrung_.getBreiteSkaliert() * 0.5, anschluss.y});

  double freiBis = anschluss.x - nachInnen * metrik_.getMetrik31();
  if (schalldaempfer_) {
    schalldaempfer_->zentriereAuf(
        {freiBis - nachInnen * schalldaempfer_->getBreiteSkaliert() * 0.5, anschluss.y});
    freiBis = schalldaempfer_->getFlaeche().aussenkante(aussenluft_);
  }
  if (bauteil_) {
    const double freiAb = durchfuehrung_.getFlaeche().innenkante(aussenluft_) +
                          nachInnen * (kBeschriftungsabstand + beschriftungsbreite);
    bauteil_->zentriereAuf({(freiAb + freiBis) / 2.0, anschluss.y});
  }
}

/// Both legs are drawn from left to right, with their labels next to the penetration.
void CRAVODrawAussenFortluft_V2::zeichneKanal(CLZentralgeraet& geraet, Planpunkt anschluss, double laenge) {
  const Planpunkt wand{durchfuehrung_.getFlaeche().innenkante(aussenluft_), anschluss.y};
  const Kanalzug zug{.element = geraet,
                     .laenge = laenge,
                     .strichmuster = {getKanalText(geraet.getKanalArtikel(seiteAusFlag(aussenluft_)))},
                     .laengs = aussenluft_ ? Laengslage::Anfang : Laengslage::Ende};
  kanal_.zeichneKanallaenge(zug, aussenluft_ ? wand : anschluss, aussenluft_ ? anschluss : wand);
}

void CRAVODrawAussenFortluft_V2::schreibeSVG(SvgZeilen& svg) const {
  beginneZeichnungsgruppe({}, metrik_, svg);
  if (bauteil_) bauteil_->schreibeSVG(svg);
  durchfuehrung_.schreibeSVG(svg);
  svg.haengeAn(kanal_.getStraenge().getLinien());
  if (schalldaempfer_) schalldaempfer_->schreibeSVG(svg);
  svg.haengeAn(kanal_.getStraenge().getBeschriftungen());
  svg.schliesseGruppe();
}

}  // namespace ravo
