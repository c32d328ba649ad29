// The terminal's own losses, and the strand from it to the central unit.

#include <algorithm>

#include "ravo/catalog/Druckverluste.h"
#include "ravo/catalog/KatalogWahl.h"
#include "ravo/catalog/Klassen.h"
#include "ravo/network/CLDurchlass.h"
#include "ravo/network/CLVerteiler.h"
#include "ravo/settings/CRAVOZentralgeraetSettingsElex.h"
#include "ravo/settings/Zonen.h"

namespace ravo {
namespace {

// Adds up what the air loses between a terminal and the central unit. The articles first give the
// terminal its own and its duct losses; the path up the tree then collects these and the losses of
// distributors, T-pieces and branch components into a sum without throttles. The throttle losses
// come on top, and the difference to the zone's worst strand follows from that, so the steps must
// run in this order. Path, throttles and components of the strand are remembered between calls.
bool hatEinfachenVerlust(const CRAVOArtikel& artikel) {
  return istDruckverlustrelevant(artikel) && artikel.hat(ArtikelFlag::EinfacherDruckverlust);
}

/// For the elements of a path: terminals, distributors and T-pieces.
const Leitungselement& alsLeitung(const CProElement& element) {
  // The cast is unchecked, so an outlet must not be passed in; ermittlePfad() stops before it.
  return static_cast<const Leitungselement&>(element);
}

bool beendetZweig(const CProElement& element) {
  return element.getType() == Typ::Ausgang || element.getType() == Typ::TStueck;
}

/// Appends what the air passes at the outlet before it reaches the path's last element, nearest first.
void ergaenzeHauptleitung(std::vector<CProElement*>& pfad) {
  // The path must not be empty; it holds at least the terminal itself.
  CProElement* eltern = pfad.back()->getParent();
  if (!eltern) return;
  const bool amTStueck = eltern->getType() == Typ::TStueck;
  const CProElement* ausgang = amTStueck ? eltern->getParent() : eltern;
  if (!ausgang) return;

  // An outlet with a T-piece is walked by its T-pieces, otherwise by its distributors.
  const enProType typ = ausgang->getNextChild(Typ::TStueck) ? Typ::TStueck : Typ::Verteiler;
  int index = ausgang->getChildCount() - 1;
  if (amTStueck) {
    // Starts at the T-piece itself, which the path has not taken up yet. With T-pieces 0, 1 and 2
    // and a strand at 1, the path gains 1 and then 0; the air does not pass 2.
    index = ausgang->getChildIndex(eltern);
  } else if (typ == Typ::Verteiler) {
    // The last element is in the path already, so the walk begins one before it.
    index = ausgang->getChildIndex(pfad.back()) - 1;
  }
  for (; index >= 0; --index) {
    if (CProElement* davor = ausgang->getChild(index); davor->getType() == typ) pfad.push_back(davor);
  }
}

/// The components of a distributor or T-piece that lie in the branch to `zweig`.
std::vector<const CRAVOBautMitDruckverl*> bauteileZu(const CProElement& element, const CProElement& zweig) {
  std::vector<const CRAVOBautMitDruckverl*> bauteile;
  // A terminal's losses reach the strand through its own and its duct part, so it contributes no
  // branch components.
  if (element.getType() == Typ::Durchlass) return bauteile;
  for (const auto& bauteil : alsLeitung(element).eigenTeil().bauteile) {
    // The pointers lead into the element's own list and are valid only until that list changes.
    if (bauteil.gehoertZu(zweig)) bauteile.push_back(&bauteil);
  }
  return bauteile;
}

double getBauteilDruckverlust(const CProElement& element, const CProElement* zweig) {
  double summe = 0.0;
  // The first element of a path has no branch below it and adds nothing.
  if (zweig) {
    for (const auto* bauteil : bauteileZu(element, *zweig)) summe += bauteil->druckverlust;
  }
  return summe;
}

/// What the element itself, without its duct, costs the strand of the terminal.
double eigenerVerlust(const Leitungselement& element, const CLDurchlass& strangende) {
  if (const auto* durchlass = elementCast<CLDurchlass>(&element);
      durchlass && durchlass->istUntergeordnet()) {
    // The own part of a chained terminal is left out of the strand; its duct still counts.
    return 0.0;
  }
  // A chained terminal hangs at the outlet of its parent's distributor and passes through none.
  const auto* verteiler = elementCast<CLVerteiler>(&element);
  // Distributors that the strand merely passes through cost their pass-through loss if they have
  // one; the terminal's own distributor costs its normal loss.
  if (verteiler && verteiler != strangende.ancestor<CLVerteiler>() &&
      verteiler->getDurchschleifDruckverlust() != 0.0) {
    return verteiler->getDurchschleifDruckverlust();
  }
  return element.eigenTeil().druckverlust;
}

}  // namespace

void CLDurchlass::berechneDruckverlust(const Artikellisten& listen) {
  // Cleared before the early return, so a terminal without a room or articles does not keep old
  // losses.
  eigenTeil().leereVerluste();
  kanalTeil().leereVerluste();
  if (listen.eigen.empty() || listen.kanal.empty() || !hatRaum()) return;

  const auto addiere = [&](SetTeil& teil, const CRAVOArtikel& artikel, double menge, double volumenstrom) {
    const double verlust =
        getDruckverlustArtikel(artikel.handle, 0, volumenstrom, getSeite(), Verlustart::Einfach);
    // The marker for missing data must not enter the sum as if it were a loss.
    if (verlust == kKeineDaten) return;
    teil.addiereVerlust(erzeugeBautMitDruckverl(artikel.handle, verlust * menge, volumenstrom, {this}));
  };

  const double volumenstrom = getVolumenstrom();
  for (const CRAVOArtikel& artikel : listen.eigen) {
    const double menge = eigenTeil().menge(artikel);
    if (menge == 0.0 || !hatEinfachenVerlust(artikel)) continue;
    // Continuous articles cost something only in a chained terminal.
    if (artikel.hat(ArtikelFlag::Durchgaengig) && !istUntergeordnet()) continue;
    addiere(eigenTeil(), artikel, menge, volumenstrom);
  }

  const double kanalstrom = getVolumenstrom(true);
  for (const CRAVOArtikel& artikel : listen.kanal) {
    const double menge = kanalTeil().menge(artikel);
    if (menge == 0.0 || !hatEinfachenVerlust(artikel)) continue;
    // Parallel ducts share flow and fittings; the air passes only one of them.
    const int parallele = artikel.hat(ArtikelFlag::BelegtZweiAnschluesse) ? 1 : std::max(anschluesse_, 1);
    const bool istKanal = istArtikelInKlasse(artikel.handle, Klasse::Kanal);
    // With two connections, a flow of 60 and two fittings, one fitting is counted at a flow of 30.
    // A duct is counted with its stored length, which is not divided, because the air travels that
    // length in whichever duct it takes.
    addiere(kanalTeil(), artikel, istKanal ? getArtikelMenge(artikel) : menge / parallele,
            kanalstrom / parallele);
  }
}

bool CLDurchlass::berechneDrosselDruckverluste(Drosselzustand zustand) {
  if (!hatRaum() || !getTabelleDruckverlusteSeite(projektKatalog(), Verlustart::Mehrfach, getSeite())) {
    return false;
  }
  for (SetTeil* teil : {&eigenTeil(), &kanalTeil()}) {
    // Builds on the plain losses, so berechneDruckverlust() has to run before.
    teil->druckverlustMitDrosseln = teil->druckverlust + summeDruckverluste(teil->drosseln, zustand);
  }
  return true;
}

void CLDurchlass::leereListen() {
  eigenTeil().bauteile.clear();
  kanalTeil().bauteile.clear();
}

std::vector<CProElement*> CLDurchlass::getPfad() const {
  return gemerkt_.pfad.hole([this] { return ermittlePfad(); });
}

// The order runs from the terminal upwards, and the other walks rely on it: the element before
// another one is the branch the air comes from.
std::vector<CProElement*> CLDurchlass::ermittlePfad() const {
  if (!hatRaum()) return {};
  std::vector<CProElement*> pfad;
  // Constness is shallow in the project tree.
  CProElement* element = const_cast<CLDurchlass*>(this);
  // The outlet or T-piece that ends the climb is not added here; a T-piece follows through the
  // main line.
  for (; element && !beendetZweig(*element); element = element->getParent()) pfad.push_back(element);
  ergaenzeHauptleitung(pfad);
  return pfad;
}

std::vector<CLDrosselelement*> CLDurchlass::getStrangdrosseln() const {
  return gemerkt_.strangdrosseln.hole([this] { return sammleStrangdrosseln(); });
}

std::vector<CLDrosselelement*> CLDurchlass::sammleStrangdrosseln() const {
  std::vector<CLDrosselelement*> drosseln;
  const CProElement* zweig = nullptr;
  for (const CProElement* element : getPfad()) {
    // Throttles are collected only up to the first T-piece.
    if (element->getType() == Typ::TStueck) break;
    const auto sammle = [&](const SetTeil& teil) {
      for (const auto& drossel : teil.drosseln) {
        // A twin sits in the parallel duct of the same strand.
        if (drossel->geklont) continue;
        // The terminal's own throttles count without a test. Further up, a throttle must serve
        // this terminal, the branch just left or the element itself, since a distributor also
        // holds throttles for other branches.
        if (element == this || drossel->bedient(this) || drossel->bedient(zweig) ||
            drossel->bedient(element)) {
          drosseln.push_back(drossel.get());
        }
      }
    };
    const Leitungselement& leitung = alsLeitung(*element);
    // A parent terminal adds only the throttles of its duct, not those of its own part.
    if (element == this || element->getType() == Typ::Verteiler) sammle(leitung.eigenTeil());
    sammle(leitung.kanalTeil());
    zweig = element;
  }
  return drosseln;
}

bool CLDurchlass::hatDrossel(const CLDrosselelement* drossel) const {
  const auto drosseln = getStrangdrosseln();
  return std::ranges::find(drosseln, drossel) != drosseln.end();
}

std::vector<const CRAVOBautMitDruckverl*> CLDurchlass::getStrangbauteile() const {
  return gemerkt_.strangbauteile.hole([this] { return sammleStrangbauteile(); });
}

std::vector<const CRAVOBautMitDruckverl*> CLDurchlass::sammleStrangbauteile() const {
  std::vector<const CRAVOBautMitDruckverl*> alle;
  const auto pfad = getPfad();
  // Starts at 1, because each step needs the element below it as the branch.
  for (std::size_t i = 1; i < pfad.size(); ++i) {
    const auto bauteile = bauteileZu(*pfad[i], *pfad[i - 1]);
    alle.insert(alle.end(), bauteile.begin(), bauteile.end());
  }
  return alle;
}

void CLDurchlass::berechneStrangDruckverlust() {
  if (!hatRaum()) return;
  // Every strand sum rests on this part.
  Rechenstufe::verwirfVerluste();
  strang_.ohneDrosseln = 0.0;
  const CProElement* zweig = nullptr;
  for (const CProElement* element : getPfad()) {
    const Leitungselement& leitung = alsLeitung(*element);
    if (const double eigen = eigenerVerlust(leitung, *this); eigen > 0.0) {
      // Branch components count only together with a positive loss of the element. A terminal with
      // 5 and a duct of 12, then a distributor with 8, a component of 3 and a duct of 10, give 38.
      strang_.ohneDrosseln += eigen + getBauteilDruckverlust(*element, zweig);
    }
    // A negative duct loss counts as 0 and cannot lower the sum.
    strang_.ohneDrosseln += std::max(leitung.kanalTeil().druckverlust, 0.0);
    zweig = element;
  }
}

double CLDurchlass::getDrosselDruckverlust(Drosselzustand zustand) const {
  if (!hatRaum()) return 0.0;
  double summe = 0.0;
  for (const CLDrosselelement* drossel : getStrangdrosseln()) summe += drossel->getDruckverlust(zustand);
  // The result is the whole strand including the part without throttles, so
  // berechneStrangDruckverlust() must have run for the present losses.
  return summe + strang_.ohneDrosseln;
}

void CLDurchlass::aktualisiereStrangdruckverlust(Drosselzustand zustand) {
  const double bisher = strang_.mitDrosseln;
  strang_.mitDrosseln = getDrosselDruckverlust(zustand);
  // Reported only on a change, so an unchanged strand causes no further work.
  if (strang_.mitDrosseln != bisher) Rechenstufe::meldeStrang(*this);
}

void CLDurchlass::aktualisiereDruckdifferenz() {
  if (const auto* zone = getZentralgeraetSettings(this, Uebernahme::Auslassen)) {
    // The worst strand gets 0; with a maximum of 120, a strand of 95 has 25 left. Relies on an
    // up-to-date strand loss, and without a zone the old difference stays.
    strang_.differenz = zone->getMaxStrangdruckverlust(getSeite()) - strang_.mitDrosseln;
  }
}

void CLDurchlass::setzeDruckverlusteZurueck(bool alles) {
  // Only a full reset gives up the strand sums; the throttles of both parts are reset in either
  // case.
  if (alles) {
    strang_ = {};
    Rechenstufe::verwirfVerluste();
  }
  strang_.verteilerDifferenz = 0.0;
  setzeDrosselnZurueck(eigenTeil().drosseln);
  setzeDrosselnZurueck(kanalTeil().drosseln);
}

}  // namespace ravo
