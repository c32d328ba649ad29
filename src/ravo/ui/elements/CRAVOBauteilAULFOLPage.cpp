/*
 * Shows an outdoor- or exhaust-air component and evaluates two article sets for it, its own and
 * that of its duct. Filling the page and finishing an edit both go through the same evaluation,
 * which fills both grids or, if a set has no content, empties them. After an edit the zone is
 * calculated as well.
 */
#include "ravo/ui/elements/CRAVOBauteilAULFOLPage.h"

#include "platform/common/Translation.h"
#include "platform/ui/Controls.h"
#include "ravo/network/CLAULFOLBauteil.h"

namespace ravo {
namespace {

constexpr int kFormular = 11024;
constexpr int kKanalTitel = 1113;
constexpr int kName = 1150;
constexpr int kAdresse = 1151;

std::string luftart(const CLAULFOLBauteil& bauteil) {
  return bauteil.istZuluft() ? tr("Außenluft") : tr("Fortluft");
}

}  // namespace

CRAVOBauteilAULFOLPage::CRAVOBauteilAULFOLPage()
    : Leitungsseite(kFormular, CLAULFOLBauteil::kType, "RAVOBauteilAULFOLpage_Bauteil",
                    "RAVODurchlasspage_Luftkanal") {}

CLAULFOLBauteil* CRAVOBauteilAULFOLPage::getBauteil() const {
  return elementCast<CLAULFOLBauteil>(getElement());
}

void CRAVOBauteilAULFOLPage::fuelle() {
  const CLAULFOLBauteil* bauteil = getBauteil();
  // Without a component each text is cleared, so that nothing of the element shown before remains.
  setzeControlText(*this, kAdresse, bauteil ? bauteil->getTypBezeichnung() : "");
  setzeControlText(*this, kName, bauteil ? bauteil->getName() : "");
  setzeControlText(*this, kSeite, bauteil ? luftart(*bauteil) : "");
  setzeControlText(*this, kBauteilart, bauteil ? bauteil->getBauteilartText() : "");
  ermittleArtikellisten();
}

void CRAVOBauteilAULFOLPage::zeigeStartbild() {
  gitter(Teil::Eigen).zeigeBildDerKlasse(Klasse::AussenFortluftBauteil);
}

void CRAVOBauteilAULFOLPage::ermittleArtikellisten() {
  if (CLAULFOLBauteil* bauteil = getBauteil(); bauteil && werteSetsAus(*bauteil)) {
    zeigeListen();
  } else {
    leereListen();
  }
  // Must follow the filling or emptying above, as it reads the resulting duct list: if that is
  // empty, the duct's title and grid are hidden.
  ShowWindows(!gitter(Teil::Kanal).liste().empty(), {kKanalTitel, kKanalartikel});
}

bool CRAVOBauteilAULFOLPage::werteSetsAus(CLAULFOLBauteil& bauteil) {
  Setauswertung eigen = bauteil.getSetauswertung(/*eigen=*/true);
  const Setauswertung kanal = bauteil.getSetauswertung(/*eigen=*/false);
  // Both contents are checked before either part is evaluated, so a missing set cannot leave one
  // grid filled and the other stale.
  if (!eigen.inhalt || !kanal.inhalt) return false;

  // The page offers only the articles that are made for the component's side.
  eigen.pflichtFlags = artikelFlagDerSeite(bauteil.getSeite());
  // Both parts are calculated with the same duct length, so articles of the component's own set
  // can depend on it too.
  const Kalkulationsgroessen groessen{.kanallaenge = bauteil.getKanalMenge()};
  werteAus(Teil::Eigen, eigen, groessen);
  werteAus(Teil::Kanal, kanal, groessen);
  setzeAbhaengigkeiten(eigen.inhalt, kanal.inhalt);
  return true;
}

Artikelregeln CRAVOBauteilAULFOLPage::getRegeln(Teil /*teil*/) {
  // The component is looked up once and its pointer kept in the function, which reads the length
  // anew at each call. The rules may therefore be used only while the page has a component and
  // that component exists.
  return {.zeigtAnschluesse = true,
          .kanallaenge = [bauteil = getBauteil()](const CRAVOArtikel&) { return bauteil->getKanalMenge(); }};
}

void CRAVOBauteilAULFOLPage::nachEingabe(Teil /*teil*/, const Artikeleingabe& /*eingabe*/) {
  // The lists are rebuilt from the edited set before the zone is calculated.
  ermittleArtikellisten();
  berechneZone();
}

}  // namespace ravo
