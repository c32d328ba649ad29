/*
 * Models the throttles that balance the network, each with an article, a flow and a position that
 * stands for a line of the catalog's loss table. A throttle is listed when its set gives it a
 * quantity, and active when its loss counts; balancing can activate one that is not listed.
 * stelleEin() and stelleNach() choose where sucheStellung() starts, which then walks up the lines
 * until the loss meets the target. The free functions at the end carry this state over to rebuilt
 * lists and write the number of throttles in use into the quantities.
 */
#include "ravo/network/CLDrosselelement.h"

#include <algorithm>
#include <set>
#include <utility>

#include "platform/host/CProjekt.h"
#include "ravo/artikel/CRAVOArtikel.h"
#include "ravo/catalog/Druckverluste.h"
#include "ravo/catalog/KatalogWahl.h"
#include "ravo/catalog/Klassen.h"
#include "ravo/catalog/Spalten.h"
#include "ravo/catalog/Tabellen.h"
#include "ravo/catalog/Zahlen.h"
#include "ravo/catalog/Zeile.h"
#include "ravo/network/CLDurchlass.h"
#include "ravo/network/CLVerteiler.h"
#include "ravo/network/Netzelement.h"
#include "ravo/settings/CRAVOGlobalSettingsElex.h"
#include "ravo/settings/CRAVOZentralgeraetSettingsElex.h"
#include "ravo/settings/Zonen.h"

namespace ravo {
namespace {

MatNode stellungstabelle(Seite seite) {
  return getTabelleDruckverlusteSeite(projektKatalog(), Verlustart::Mehrfach, seite);
}

int zeileDerStellung(int nummer) { return std::max(nummer - 1, 0); }

}  // namespace

struct CLDrosselelement::Suchbeginn {
  int zeile = 0;
  /// The loss that the strand's figures contain already.
  double grundverlust = 0.0;
  /// Where to go when the line before line 0 is wanted.
  int rueckfall = 0;
};

// A quantity above 0 makes the throttle listed, and a listed one starts active. aktiv_ is
// initialised from gelistet, which must therefore be declared before it.
CLDrosselelement::CLDrosselelement(const CRAVOArtikel& eintrag, CProElement& besitzer, double volumenstrom,
                                   Seite seite)
    : artikel(eintrag.handle),
      element(&besitzer),
      volumenstrom(volumenstrom),
      ordnungsschluessel(eintrag.ordnung),
      seite(seite),
      gelistet(eintrag.menge > 0.0),
      aktiv_(gelistet) {
  ermittleDrosselArtikel();
}

std::unique_ptr<CLDrosselelement> CLDrosselelement::clone() const {
  auto zwilling = std::make_unique<CLDrosselelement>(*this);
  zwilling->stroemungsrauschen = 0.0;
  zwilling->geklont = true;
  zwilling->quelle = this;
  return zwilling;
}

void CLDrosselelement::setzeZurueck() {
  Rechenstufe::meldeDrossel(*this);
  stellung = 0;
  markiert_ = true;
  festgelegt_ = false;
  // Valves and listed throttles stay in use; one that the balancing put in drops out until it is
  // activated again.
  if (!istVentil && !gelistet) aktiv_ = false;
}

bool CLDrosselelement::aktiviere() {
  Rechenstufe::meldeDrossel(*this);
  return !std::exchange(aktiv_, true);
}

void CLDrosselelement::nimmAusDemEinsatz() {
  Rechenstufe::meldeDrossel(*this);
  aktiv_ = false;
}

void CLDrosselelement::machZumVentil() { istVentil = aktiv_ = gelistet = true; }

void CLDrosselelement::nimmAusDemSet() { aktiv_ = gelistet = false; }

void CLDrosselelement::uebernimmAbgleich(const CLDrosselelement& alte) {
  stellung = alte.stellung;
  markiert_ = alte.markiert_;
  festgelegt_ = alte.festgelegt_;
  // Only a use that the balancing decided is carried over. For a throttle that was listed, the new
  // quantity decides, so one that now has quantity 0 stays inactive.
  if (alte.aktiv_ && !alte.gelistet) aktiv_ = true;
}

// Ids are kept rather than pointers, so that getElemente() can skip an element that no longer
// exists.
void CLDrosselelement::fuegeElementHinzu(const CProElement& bedient) { elemente.push_back(bedient.getId()); }

bool CLDrosselelement::bedient(const CProElement* kandidat) const {
  return kandidat && std::ranges::find(elemente, kandidat->getId()) != elemente.end();
}

std::vector<CProElement*> CLDrosselelement::getElemente() const {
  std::vector<CProElement*> vorhandene;
  for (const ElementId id : elemente) {
    if (CProElement* bedient = rkGetElementById(id)) vorhandene.push_back(bedient);
  }
  return vorhandene;
}

CLDurchlass* CLDrosselelement::getDurchlassMitKleinstemStrangdruckverlust() const {
  CLDurchlass* bester = nullptr;
  for (CProElement* bedient : getElemente()) {
    auto* verteiler = elementCast<CLVerteiler>(bedient);
    // A distributor stands for its terminal with the smallest pressure difference. Of terminals
    // with equal strand losses the first is kept.
    CLDurchlass* kandidat =
        verteiler ? verteiler->getDurchlassMitKleinsterDruckdifferenz() : elementCast<CLDurchlass>(bedient);
    if (kandidat && (!bester || kandidat->getStrangdruckverlust() < bester->getStrangdruckverlust())) {
      bester = kandidat;
    }
  }
  return bester;
}

int CLDrosselelement::ermittleDrosselArtikel() {
  const MatNode tabelle = stellungstabelle(seite);
  for (const ArtikelHandle schluessel : {getEchterArtikel(artikel), artikel}) {
    if (const Zeile zeile(tabelle, schluessel); zeile) return anzahlStellungen = zeile.anzahlLinien();
  }
  return 0;
}

ArtikelHandle CLDrosselelement::getArtikel() const {
  if (!istVentil) return artikel;
  // For a valve, artikel is the terminal, and the valve's own article stands in that terminal's
  // catalog row.
  return Zeile(getKlassifizierungstabelle(projektKatalog(), Klasse::Durchlass), artikel)
      .artikel(DurchlassSpalte::Ventil);
}

std::string CLDrosselelement::getStellungText() const {
  const MatNode tabelle = stellungstabelle(seite);
  const ArtikelHandle schluessel = MatHasRow(tabelle, artikel) ? artikel : getEchterArtikel(artikel);
  return Zeile(tabelle, schluessel).linie(stellung).text(DruckverlustSpalte::Bezeichnung);
}

// The balancing asks each throttle for the same few lines again after every step, across the whole zone, and
// a search may go through every setting that a catalog claims. Only the lines that the catalog has are kept,
// and one value for an article whose loss does not depend on the line.
double CLDrosselelement::getDruckverlustBei(int zeile) const {
  const std::uint64_t stempel = Rechenstufe::stempel(Stufenumfang::Netz);
  // A stamp of 0 turns the cache off, and a negative line could not index it.
  if (stempel == 0 || zeile < 0) return berechneDruckverlustBei(zeile);
  // The kept losses hold for one stamp, article, flow and side. When one of these changes, the
  // assignment empties all the other fields too.
  if (verluste_.stempel != stempel || verluste_.artikel != artikel ||
      verluste_.volumenstrom != volumenstrom || verluste_.seite != seite) {
    verluste_ = {.stempel = stempel, .artikel = artikel, .volumenstrom = volumenstrom, .seite = seite};
  }
  if (!verluste_.jeLinie) verluste_.jeLinie = hatDruckverlustJeLinie(artikel, seite, Verlustart::Mehrfach);
  if (!*verluste_.jeLinie) {
    if (!verluste_.fuerAlle) verluste_.fuerAlle = berechneDruckverlustBei(zeile);
    return *verluste_.fuerAlle;
  }
  if (zeile >= anzahlStellungen) return berechneDruckverlustBei(zeile);
  auto& jeZeile = verluste_.jeZeile;
  const auto index = static_cast<std::size_t>(zeile);
  if (index >= jeZeile.size()) jeZeile.resize(index + 1);
  std::optional<double>& verlust = jeZeile[index];
  if (!verlust) verlust = berechneDruckverlustBei(zeile);
  return *verlust;
}

double CLDrosselelement::berechneDruckverlustBei(int zeile) const {
  return std::max(getDruckverlustArtikel(artikel, zeile, volumenstrom, seite, Verlustart::Mehrfach), 0.0);
}

double CLDrosselelement::getDruckverlust(Drosselzustand zustand) const {
  if (!aktiv_ || (zustand.nurGelistete && !gelistet)) return 0.0;
  return getDruckverlustBei(zustand.offen ? 0 : stellung);
}

double CLDrosselelement::getDruckToleranz(Toleranzrichtung richtung) const {
  const CRAVOGlobalSettingsElex* global = getGlobalSettings();
  if (!element || !global || !global->getKatalog()) return 0.0;
  const bool oben = richtung == Toleranzrichtung::Oben;
  if (oben ? global->istDruckverlustToleranzAktiv2() : global->istDruckverlustToleranzAktiv1()) {
    return oben ? global->getDruckverlustToleranzAbsolut2() : global->getDruckverlustToleranzAbsolut1();
  }
  const auto* zone = getZentralgeraetSettings(element, Uebernahme::Ausfuehren);
  if (!zone) return 0.0;
  // The percentage is used as a factor here: 0.05 with a largest strand loss of 120 Pa gives 6 Pa.
  return zone->getMaxStrangdruckverlust(seite) *
         (oben ? global->getDruckverlustToleranzProzent2() : global->getDruckverlustToleranzProzent1());
}

bool CLDrosselelement::pruefeMaxDruckverlust(int zeile) const {
  if (getEchterArtikel(artikel) == 0) return true;
  const double grenze =
      getMaxDruckverlust(projektKatalog(), artikel, volumenstrom, Verlustart::Mehrfach, seite);
  // A limit of 0 or less means no limit, and a loss equal to the limit passes.
  return grenze <= 0.0 || getDruckverlustBei(zeile) <= grenze;
}

double CLDrosselelement::ermittleMaxZulaessigenDruckverlust(bool erweitert) const {
  if (getEchterArtikel(artikel) == 0) return 0.0;
  const int hoechste = zeileDerStellung(erweitert ? anzahlStellungen : getDrosselWertA(artikel, seite));
  const int niedrigste = zeileDerStellung(getDrosselWertB(artikel, seite));
  for (int zeile = hoechste; zeile >= niedrigste; --zeile) {
    if (pruefeMaxDruckverlust(zeile)) return getDruckverlustBei(zeile);
  }
  return getDruckverlustBei(hoechste);
}

void CLDrosselelement::stelleAufHoechsteStellung() {
  Rechenstufe::meldeDrossel(*this);
  stellung = zeileDerStellung(getDrosselWertA(artikel, seite));
}

void CLDrosselelement::stelleAufNiedrigsteStellung() {
  Rechenstufe::meldeDrossel(*this);
  stellung = zeileDerStellung(getDrosselWertB(artikel, seite));
}

bool CLDrosselelement::stelleEin(double dp, bool warInaktiv) {
  Rechenstufe::meldeDrossel(*this);
  if (warInaktiv) return sucheStellung(dp, {});
  const int niedrigste = zeileDerStellung(getDrosselWertB(artikel, seite));
  // The strand's figures already contain the loss at the lowest position. If that is 10 Pa and 25
  // Pa more are needed, the search aims at 35 Pa. A throttle that was inactive has no such loss
  // and aims at dp alone.
  return sucheStellung(
      dp, {.zeile = niedrigste, .grundverlust = getDruckverlustBei(niedrigste), .rueckfall = niedrigste});
}

bool CLDrosselelement::stelleNach(double dp, bool warInaktiv) {
  Rechenstufe::meldeDrossel(*this);
  if (!festgelegt_) return stelleEin(dp, warInaktiv);
  // Once settled, the search goes on from the present line and adds dp to the loss there.
  return sucheStellung(dp, {.zeile = stellung, .grundverlust = getDruckverlustBei(stellung)});
}

bool CLDrosselelement::sucheStellung(double dp, const Suchbeginn& beginn) {
  if (!aktiv_) return false;
  if (dp == 0.0) return true;
  if (!stellungstabelle(seite)) return false;

  // With a target of 30 and tolerances of 3 below and 2 above, a loss of 28 is taken at once. One
  // of 31 is taken too, though the result stays false, and one of 34 sends the throttle back to
  // the line before.
  const double ziel = beginn.grundverlust + dp;
  const double untergrenze = ziel - getDruckToleranz(Toleranzrichtung::Unten);
  const double obergrenze = ziel + getDruckToleranz(Toleranzrichtung::Oben);
  const int ende = getDrosselWertA(artikel, seite);
  const auto davor = [&](int zeile) { return zeile > 0 ? zeile - 1 : beginn.rueckfall; };

  bool getroffen = false;
  int zeile = beginn.zeile;
  for (; zeile < ende; ++zeile) {
    const double verlust = getDruckverlustBei(zeile);
    if (verlust >= untergrenze && verlust < ziel) {
      if (!pruefeMaxDruckverlust(zeile)) continue;
      getroffen = true;
      stellung = zeile;
      break;
    }
    // With a lower tolerance of 0 the range above is empty; this test still catches a loss that
    // equals the target but for rounding.
    if (istGleich(verlust, ziel)) {
      getroffen = pruefeMaxDruckverlust(zeile);
      stellung = getroffen ? zeile : davor(zeile);
      break;
    }
    if (verlust > ziel) {
      stellung = verlust <= obergrenze ? zeile : davor(zeile);
      if (!pruefeMaxDruckverlust(stellung)) stellung = davor(stellung);
      break;
    }
  }

  // A throttle that falls short closes as far as the noise limit allows; for a valve its terminal decides.
  const bool zuSchwach = zeile >= ende;
  if (zuSchwach && !istVentil) {
    // If the walk ends at -1, no line keeps the limit, and the position stays as it was.
    zeile = ende - 1;
    while (zeile >= 0 && !pruefeMaxDruckverlust(zeile)) --zeile;
    if (zeile >= 0) stellung = zeile;
  }
  // A valve that falls short stays unsettled, so the next stelleNach() starts over with
  // stelleEin().
  festgelegt_ = !zuSchwach || !istVentil;
  if (!gelistet && stellung == 0 && getDruckverlust() > ziel) aktiv_ = false;
  return getroffen;
}

bool istEinzubauendeDrossel(const CRAVOArtikel& eintrag) {
  return eintrag.hat(ArtikelFlag::Drossel) && !eintrag.hat(ArtikelFlag::Alternativartikel);
}

void erneuereDrosseln(Drosselliste& drosseln, Drosselliste neue) {
  // Strands keep pointers to throttles.
  Rechenstufe::verwirfVerluste();
  // The quantity of these articles is the balancing's own doing, and does not make them listed.
  std::set<ArtikelHandle> eingesetzt;
  for (const auto& alte : drosseln) {
    if (alte->istAktiv() && !alte->gelistet) eingesetzt.insert(alte->artikel);
  }

  for (const auto& neu : neue) {
    // Must come before uebernimmAbgleich(), which may set the throttle active again.
    if (eingesetzt.contains(neu->artikel)) neu->nimmAusDemSet();
    const auto gleiche = std::ranges::find_if(drosseln, [&](const auto& alte) {
      return alte && alte->artikel == neu->artikel && alte->geklont == neu->geklont &&
             alte->elemente == neu->elemente;
    });
    if (gleiche == drosseln.end()) continue;
    // Moving leaves a null entry, so that of two equal throttles each takes over a different old
    // one.
    const auto alte = std::move(*gleiche);
    neu->uebernimmAbgleich(*alte);
  }
  drosseln = std::move(neue);
}

void sortiereDrosseln(Drosselliste& drosseln) {
  std::ranges::stable_sort(drosseln, {}, &CLDrosselelement::ordnungsschluessel);
}

void setzeDrosselnZurueck(Drosselliste& drosseln) {
  for (const auto& drossel : drosseln) drossel->setzeZurueck();
}

void loescheDrosselListe(Drosselliste& drosseln, MengenMap& mengen) {
  // Strands keep pointers to throttles.
  Rechenstufe::verwirfVerluste();
  for (const auto& drossel : drosseln) mengen.erase(drossel->artikel);
  drosseln.clear();
}

double summeDruckverluste(const Drosselliste& drosseln, Drosselzustand zustand) {
  double summe = 0.0;
  for (const auto& drossel : drosseln) summe += drossel->getDruckverlust(zustand);
  return summe;
}

void zaehleDrosseln(const Drosselliste& drosseln, MengenMap& mengen, Drosselzaehlung zaehlung) {
  // Counting apart and then assigning keeps a repeated call from adding up. An article whose
  // throttles are all out of use gets 0 and does not keep its old number.
  MengenMap gezaehlt;
  for (const auto& drossel : drosseln) {
    if (zaehlung == Drosselzaehlung::OhneGelistete && drossel->gelistet) continue;
    gezaehlt[drossel->artikel] += drossel->istImEinsatz() ? 1.0 : 0.0;
  }
  for (const auto& [artikel, anzahl] : gezaehlt) mengen[artikel] = anzahl;
}

}  // namespace ravo
