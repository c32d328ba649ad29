/*
 * Shows a T-piece with its flow and evaluates its own set and that of its main duct. Unlike the
 * texts, the article lists need a zone and the contents of both sets; if one of these is missing,
 * the grids are emptied. An edit comes back here only to have the lists evaluated again and the
 * zone calculated. The page offers no set to choose.
 */
#include "ravo/ui/elements/CRAVOTStueckPage.h"

#include "platform/ui/Controls.h"
#include "ravo/catalog/KatalogWahl.h"
#include "ravo/catalog/Tabellen.h"
#include "ravo/network/CLTStueck.h"
#include "ravo/settings/CRAVOZentralgeraetSettingsElex.h"
#include "ravo/settings/Zonen.h"
#include "ravo/ui/Zahlenformen.h"

namespace ravo {
namespace {

constexpr int kFormular = 11022;
constexpr int kAdresse = 1109;
constexpr int kName = 1110;
constexpr int kSeite = 1143;

}  // namespace

CRAVOTStueckPage::CRAVOTStueckPage()
    : Leitungsseite(kFormular, CLTStueck::kType, "RAVOTStueckpage_Durchlass", "RAVOTStueckpage_Luftkanal") {}

CLTStueck* CRAVOTStueckPage::getTStueck() const { return elementCast<CLTStueck>(getElement()); }

void CRAVOTStueckPage::fuelle() {
  CLTStueck* tstueck = getTStueck();
  // Depends only on whether the element was handed over, not on whether it is a T-piece.
  ShowDlgItem(kNachOben, wurdeUebergeben());
  // Unrounded, unlike the flow of a terminal or a distributor.
  setzeControlText(*this, kVolumenstrom,
                   festeStellen(tstueck ? tstueck->getVolumenstrom() : 0.0, kStellenVolumenstrom));
  setzeControlText(*this, kAdresse, tstueck ? tstueck->getTypBezeichnung() : "");
  setzeControlText(*this, kName, tstueck ? tstueck->getName() : "");
  setzeControlText(*this, kSeite, tstueck ? seitentext(tstueck->getSeite()) : "");
  // The texts above are already cleared at this point, so only the grids remain to be emptied.
  if (!tstueck) return leereListen();
  ermittleArtikellisten(*tstueck);
}

void CRAVOTStueckPage::zeigeStartbild() { gitter(Teil::Eigen).zeigeBildDerKlasse(Klasse::TStueck); }

void CRAVOTStueckPage::ermittleArtikellisten(CLTStueck& tstueck) {
  const auto* zone = getZentralgeraetSettings(&tstueck, Uebernahme::Ausfuehren);
  const MatNode eigenInhalt = getArtikelTabelleSetsTStueck(projektKatalog(), tstueck.eigenTeil().set);
  const MatNode kanalInhalt = getArtikelTabelleSetsLuftkanaele(projektKatalog(), tstueck.getKanalset());
  // Checked before the first evaluation, since the zone supplies the adjustment factor for both
  // parts and neither grid should be filled alone.
  if (!zone || !eigenInhalt || !kanalInhalt) return leereListen();

  // Each of the two outlets counts as one connection. The main duct's length goes into both parts.
  const Kalkulationsgroessen groessen{
      .anschluesseAusgang1 = 1.0, .anschluesseAusgang2 = 1.0, .kanallaenge = tstueck.getKanalMenge()};
  // Only the T-piece's own articles must be made for its side. The flow that enters is given
  // together with its two shares, that of the branch and that of the next element in line.
  werteAus(Teil::Eigen,
           {.inhalt = eigenInhalt,
            .pflichtFlags = artikelFlagDerSeite(tstueck.getSeite()),
            .anpassungsfaktor = zone->getAnpassungsfaktor(),
            .klasse = Klasse::TStueck,
            .volumenstrom = tstueck.getVolumenstrom(),
            .volumenstromAusgang1 = tstueck.getVolumenstromZweig1(),
            .volumenstromAusgang2 = tstueck.getVolumenstromNachfolger()},
           groessen);
  // The duct carries the full entering flow with a single connection, and has no flags to fulfil.
  werteAus(Teil::Kanal,
           {.inhalt = kanalInhalt,
            .anpassungsfaktor = zone->getAnpassungsfaktor(),
            .klasse = Klasse::Kanal,
            .volumenstrom = tstueck.getVolumenstrom(),
            .anschluesseEingang = 1},
           groessen);
  zeigeListen();
}

Artikelregeln CRAVOTStueckPage::getRegeln(Teil /*teil*/) {
  // Sets nothing but the length, so the default rules hold: whole pieces, and no number of ducts
  // in front of a description. The function keeps a pointer to the T-piece and needs one on the
  // page.
  return {.kanallaenge = [tstueck = getTStueck()](const CRAVOArtikel&) { return tstueck->getKanalMenge(); }};
}

void CRAVOTStueckPage::nachEingabe(Teil /*teil*/, const Artikeleingabe& /*eingabe*/) {
  // The evaluation comes first, so the zone is calculated after the lists reflect the edit.
  ermittleArtikellisten(*getTStueck());
  berechneZone();
}

}  // namespace ravo
