/*
 * Shows a central unit with the results of its zone and evaluates the three article sets of
 * device, outdoor air and exhaust air into one grid each. A fill ends in ermittleArtikellisten(),
 * which the grids also call after an entry, so the lists are rebuilt in one way only. Quantities
 * and choices are read from the zone and written there, not to the unit, so without a zone the
 * grids stay empty. The loss dialog reads the unit anew and changes nothing in the lists.
 */
#include "ravo/ui/elements/CRAVOZentralgeraetPage.h"

#include "platform/common/Format.h"
#include "platform/common/Translation.h"
#include "platform/host/CProjekt.h"
#include "platform/ui/Controls.h"
#include "ravo/network/CLZentralgeraet.h"
#include "ravo/settings/CRAVOZentralgeraetSettingsElex.h"
#include "ravo/settings/Zonen.h"
#include "ravo/ui/dialogs/CRAVODialogDruckverlustAnzeige.h"

namespace ravo {
namespace {

constexpr int kFormular = 9556;
// These ids hold for this form only: 1120 is the name here, but the set combo on the distributor's
// page.
constexpr int kOrt = 1119;
constexpr int kName = 1120;

std::string getOrtText(const CLZentralgeraet& geraet) {
  const CProElement* ort = rkGetElementById(geraet.getOrtId());
  return ort ? ort->getName() + ' ' + ort->getTypBezeichnung() : "";
}

std::string getFehlertext(const CLZentralgeraet& geraet) {
  std::string text;
  // The error count decides, not the messages: at 0 the text stays empty, which makes fuelle()
  // hide the field. Otherwise each message gets its own prefixed line.
  if (geraet.getErrorCount() == 0) return text;
  for (const std::string& meldung : geraet.getMeldungen()) text += tr("FEHLER: ") + meldung + "\r\n";
  return text;
}

}  // namespace

CRAVOZentralgeraetPage::CRAVOZentralgeraetPage()
    : Elementseite(kFormular, CLZentralgeraet::kType),
      geraet_(erzeugeGitter(Geraeteteil::Geraet,
                            {.id = kGeraeteartikel, .layout = "RAVOZentralgeraetepage_Zentralgeraet"})),
      aussenluft_(erzeugeGitter(
          Geraeteteil::Aussenluft,
          {.id = kAussenluftartikel, .layout = "RAVOZentralgeraetepage_Aussenluft", .mitLaengen = true})),
      fortluft_(erzeugeGitter(
          Geraeteteil::Fortluft,
          {.id = kFortluftartikel, .layout = "RAVOZentralgeraetepage_Fortluft", .mitLaengen = true})) {
  // Set once here and not in fuelle(), so a refill keeps what the user has ticked.
  setzeCheck(*this, kZeigeAussenluft, true);
  onClicked(kDruckverluste, &CRAVOZentralgeraetPage::zeigeDruckverluste);
}

// Builds a grid that looks up the zone whenever it needs its table, as the page can show another
// element later. The grids share bild_, which must therefore be declared before them in the class.
Artikelgitter CRAVOZentralgeraetPage::erzeugeGitter(Geraeteteil teil, const Artikelgitter::Aufbau& aufbau) {
  const auto tabelle = [this, teil]() -> std::optional<Artikeltabelle> {
    CRAVOZentralgeraetSettingsElex* zone = getZone();
    if (!zone) return std::nullopt;
    return Artikeltabelle({.aussenFortluftInStueck = true, .meldetMaximum = false}, zone->mengen(teil),
                          zone->auswahl(teil));
  };
  // An entry in one grid rebuilds all three lists, since the device's articles depend on those of
  // the outdoor-air duct.
  return {*this, bild_, aufbau, tabelle, [this](const Artikeleingabe&) { ermittleArtikellisten(); }};
}

CLZentralgeraet* CRAVOZentralgeraetPage::getZentralgeraet() const {
  return elementCast<CLZentralgeraet>(getElement());
}

CRAVOZentralgeraetSettingsElex* CRAVOZentralgeraetPage::getZone() const {
  return getZentralgeraetSettings(getElement(), Uebernahme::Ausfuehren);
}

void CRAVOZentralgeraetPage::fuelle() {
  const CLZentralgeraet* geraet = getZentralgeraet();
  setzeControlText(*this, kOrt, geraet ? getOrtText(*geraet) : "");
  setzeControlText(*this, kName, geraet ? geraet->getName() : "");
  setzeControlText(*this, kVolumenstrom, geraet ? formatText("%.0f", geraet->getZuluftVolumenstrom()) : "");
  if (CRAVOZentralgeraetSettingsElex* zone = getZone()) {
    // Dereferencing geraet relies on getZone() giving no zone when the page has no element.
    zeigeErgebnisse(*geraet, *zone);
  } else {
    // Clears the results of the element shown before, which would otherwise stay visible.
    for (const int feld : {kStrangZuluft, kStrangAbluft, kStrangAussenluft, kStrangFortluft,
                           kMaxExternerDruck, kErforderlicherDruck}) {
      setzeControlText(*this, feld, "");
    }
  }
  // Also called without a unit or zone, because it is what empties the grids then.
  ermittleArtikellisten();

  const std::string fehler = geraet ? getFehlertext(*geraet) : "";
  setzeControlText(*this, kFehlermeldungen, fehler);
  ShowDlgItem(kFehlermeldungen, !fehler.empty());
}

void CRAVOZentralgeraetPage::zeigeStartbild() { geraet_.zeigeBildDerKlasse(Klasse::Zentralgeraet); }

// The supply and extract losses come from the zone, the other two from the unit, where
// Seite::Zuluft selects the outdoor-air and Seite::Abluft the exhaust-air duct. An absent maximum
// pressure appears as 0.0.
void CRAVOZentralgeraetPage::zeigeErgebnisse(const CLZentralgeraet& geraet,
                                             CRAVOZentralgeraetSettingsElex& zone) {
  const auto zeige = [this](int feld, double druck) {
    setzeControlText(*this, feld, formatText("%.1f", druck));
  };
  zeige(kStrangZuluft, zone.getMaxStrangdruckverlust(Seite::Zuluft));
  zeige(kStrangAbluft, zone.getMaxStrangdruckverlust(Seite::Abluft));
  zeige(kStrangAussenluft, geraet.getDruckverlustAussenFortluft(Seite::Zuluft));
  zeige(kStrangFortluft, geraet.getDruckverlustAussenFortluft(Seite::Abluft));
  zeige(kMaxExternerDruck, zone.getMaxExternerDruck(Seite::Zuluft).value_or(0.0));
  zeige(kErforderlicherDruck, zone.getErforderlicherExternerDruck());
}

// Works for all grids or none: a single missing set empties all three, so no list of an earlier
// state remains beside a new one.
void CRAVOZentralgeraetPage::ermittleArtikellisten() {
  const bool ausgewertet = werteSetsAus();
  for (Artikelgitter* gitter : {&geraet_, &aussenluft_, &fortluft_}) {
    if (ausgewertet) {
      gitter->zeigeZusammengefasst();
    } else {
      gitter->leere();
    }
  }
  // The picture belongs to no single grid, so it is cleared here once.
  if (!ausgewertet) bild_.Load({});
}

bool CRAVOZentralgeraetPage::werteSetsAus() {
  CRAVOZentralgeraetSettingsElex* zone = getZone();
  if (!zone) return false;
  const CLZentralgeraet& geraet = *getZentralgeraet();
  const double volumenstrom = geraet.getZuluftVolumenstrom();
  const auto inhalt = [&](Geraeteteil teil) { return geraet.getSetauswertung(teil, volumenstrom).inhalt; };
  const MatNode geraeteInhalt = inhalt(Geraeteteil::Geraet);
  const MatNode aussenluftInhalt = inhalt(Geraeteteil::Aussenluft);
  // Checked before the first grid is touched, so a return of false leaves the lists and the zone's
  // quantities as they were.
  if (!geraeteInhalt || !aussenluftInhalt || !inhalt(Geraeteteil::Fortluft)) return false;

  const auto werteAus = [&](Artikelgitter& gitter, Geraeteteil teil) {
    Setauswertung auswertung = geraet.getSetauswertung(teil, volumenstrom);
    // Set on the local evaluation, so that the quantities held by the zone are the ones shown.
    auswertung.mengenUeberschreiben = true;
    gitter.werteAus(auswertung, zone->mengen(teil), zone->auswahl(teil));
  };
  werteAus(geraet_, Geraeteteil::Geraet);
  werteAus(aussenluft_, Geraeteteil::Aussenluft);
  werteAus(fortluft_, Geraeteteil::Fortluft);
  // Needs the finished lists of device and outdoor air, so it follows their evaluation. Only the
  // device's quantities and choices are passed for adjustment; the exhaust-air list takes no part.
  geraet_.liste().setzeSetabhaengigkeiten(MatGetNodeName(geraeteInhalt), aussenluft_.liste(),
                                          MatGetNodeName(aussenluftInhalt), zone->mengen(Geraeteteil::Geraet),
                                          zone->auswahl(Geraeteteil::Geraet));
  return true;
}

void CRAVOZentralgeraetPage::zeigeDruckverluste() {
  // Pending updates run first, and the unit is fetched only afterwards, so the dialog gets the
  // losses that follow the last entry.
  rkFlushUpdates();
  const CLZentralgeraet* geraet = getZentralgeraet();
  if (!geraet) return;
  const Seite seite = seiteAusFlag(istGecheckt(*this, kZeigeAussenluft));
  CRAVODialogDruckverlustAnzeige dialog(
      geraet->getName(), {geraet->geraeteTeil().bauteile, geraet->geraeteTeil().druckverlust},
      {geraet->kanalTeil(seite).bauteile, geraet->getDruckverlustAussenFortluft(seite)});
  dialog.DoModal();
}

}  // namespace ravo
