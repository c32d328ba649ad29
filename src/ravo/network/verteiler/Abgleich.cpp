// The distributor's steps of the balancing. Blanking covers end no strand and take no part.

#include <algorithm>

#include "ravo/catalog/Zahlen.h"
#include "ravo/network/CLAusgang.h"
#include "ravo/network/CLDurchlass.h"
#include "ravo/network/CLVerteiler.h"
#include "ravo/settings/CRAVOZentralgeraetSettingsElex.h"
#include "ravo/settings/Zonen.h"

namespace ravo {
namespace {

/// One of a terminal's two residual differences.
using Differenz = double (CLDurchlass::*)() const;

// Keeps the order of the range, which decides between equal terminals in the searches below.
std::vector<CLDurchlass*> mitRaum(const ElementRange<CLDurchlass>& durchlaesse) {
  std::vector<CLDurchlass*> liste;
  for (CLDurchlass& durchlass : durchlaesse) {
    if (durchlass.hatRaum()) liste.push_back(&durchlass);
  }
  return liste;
}

// Takes in terminals at every depth, so those behind sub-distributors count as strands of this
// distributor too.
std::vector<CLDurchlass*> straenge(const CLVerteiler& verteiler) {
  return mitRaum(verteiler.descendants<CLDurchlass>());
}

// The worst terminal is sought among all descendants. If it sits behind a sub-distributor, or
// there is none, nothing is erased and every direct child with a room stays in the list.
std::vector<CLDurchlass*> kinderAusserDemUnguenstigsten(const CLVerteiler& verteiler) {
  std::vector<CLDurchlass*> kinder = mitRaum(verteiler.children<CLDurchlass>());
  std::erase(kinder, verteiler.getUnguenstigsterDurchlass());
  return kinder;
}

/// Among equals the last.
CLDurchlass* mitKleinster(Differenz differenz, const CLVerteiler& verteiler) {
  CLDurchlass* kleinster = nullptr;
  for (CLDurchlass* durchlass : straenge(verteiler)) {
    if (!kleinster || (durchlass->*differenz)() <= (kleinster->*differenz)()) kleinster = durchlass;
  }
  return kleinster;
}

/// The terminal behind the throttle that has the least to spare.
CLDurchlass* bezugsdurchlass(const CLDrosselelement& drossel, Differenz differenz) {
  // Only a throttle that serves a single distributor is judged by the given difference, over all
  // strands behind it. In the other cases the throttle picks the terminal by strand loss. The
  // result may be null when no strand lies behind it.
  const std::vector<CProElement*> elemente = drossel.getElemente();
  const auto* verteiler = elemente.size() == 1 ? elementCast<CLVerteiler>(elemente.front()) : nullptr;
  return verteiler ? mitKleinster(differenz, *verteiler)
                   : drossel.getDurchlassMitKleinstemStrangdruckverlust();
}

/// Lets each of the distributor's own throttles absorb the difference of the strands behind it.
void stelleSetdrosselnEin(const Drosselliste& drosseln, Differenz differenz, auto rechneNach) {
  // Handles the throttles one by one. Unmarked and cloned ones are passed over, as are those whose
  // reference terminal has nothing left to absorb or already has an active throttle of its own.
  for (const auto& drossel : drosseln) {
    if (!drossel->istMarkiert() || drossel->geklont) continue;
    const CLDurchlass* bezug = bezugsdurchlass(*drossel, differenz);
    const double rest = bezug ? (bezug->*differenz)() : 0.0;
    if (rest <= 0.0 || bezug->istDurchlassDrosselAktiv()) continue;

    const bool warInaktiv = drossel->aktiviere();
    drossel->stelleEin(rest, warInaktiv);
    // A throttle that was inactive until now counts with a loss of 0.0 so far. If it is not fixed
    // yet and this loss is within the permitted maximum, it goes to its highest position and is
    // fixed there, which replaces the setting made just before.
    const double bisher = warInaktiv ? 0.0 : drossel->getDruckverlust(kDrosselnOffen);
    if (!drossel->istFestgelegt() && bisher <= drossel->ermittleMaxZulaessigenDruckverlust(false)) {
      drossel->stelleAufHoechsteStellung();
      drossel->legeFest();
    }
    // Recalculated after every throttle, so that the next one reads the difference that is left
    // and not the one already absorbed.
    rechneNach();
  }
}

void rechneSeiteNach(CRAVOZentralgeraetSettingsElex& zone, Seite seite) {
  zone.berechneStrangdruckverluste(kNachAbgleich);
  zone.aktualisiereDruckdifferenzen(seite);
}

// The strand losses are refreshed before the differences are set. The maximum in
// maxStrangdruckverlust_ is not touched, so the target stays the same while throttles are being
// set.
void rechneVerteilerNach(const CLVerteiler& verteiler) {
  verteiler.setzeDurchlassDrosselverluste(kNachAbgleich);
  verteiler.aktualisiereDurchlassDruckverluste();
}

}  // namespace

// Goes by the difference that the zone refreshes for a whole side, whereas getDurchlassMinWert2
// goes by the one set from this distributor's stored maximum. Both return null without strands.
CLDurchlass* CLVerteiler::getDurchlassMitKleinsterDruckdifferenz() const {
  return mitKleinster(&CLDurchlass::getDruckdifferenz, *this);
}

CLDurchlass* CLVerteiler::getDurchlassMinWert2() const {
  return mitKleinster(&CLDurchlass::getVerteilerDifferenz, *this);
}

// Among equal strands the first one wins. Null means that no terminal with a room lies below.
CLDurchlass* CLVerteiler::getUnguenstigsterDurchlass() const {
  const std::vector<CLDurchlass*> alle = straenge(*this);
  return alle.empty() ? nullptr : std::ranges::max(alle, {}, &CLDurchlass::getStrangdruckverlust);
}

void CLVerteiler::verteileDurchlassDruckverlust(bool nurZuleitung) {
  if (eigenTeil().drosseln.empty() && kanalTeil().drosseln.empty()) return;
  Zone* zone = getZentralgeraetSettings(this, Uebernahme::Ausfuehren);
  const CLDurchlass* bezug = getDurchlassMitKleinsterDruckdifferenz();
  if (!zone || !bezug) return;
  const auto rechneNach = [&] { rechneSeiteNach(*zone, getSeite()); };

  // A throttle in the supply duct burdens every strand, so it may take up no more than the
  // smallest difference: strands with 40, 60 and 90 to spare allow 40. The reference terminal
  // stays the same throughout, but its difference is read anew for each throttle.
  for (const auto& drossel : kanalTeil().drosseln) {
    if (!drossel->istMarkiert() || bezug->getDruckdifferenz() <= 0.0 || bezug->istDurchlassDrosselAktiv())
      continue;
    const bool warInaktiv = drossel->aktiviere();
    drossel->stelleEin(bezug->getDruckdifferenz(), warInaktiv);
    rechneNach();
  }
  // The own throttles follow the supply duct, as they work on what its throttles have left over.
  if (!nurZuleitung) stelleSetdrosselnEin(eigenTeil().drosseln, &CLDurchlass::getDruckdifferenz, rechneNach);
  rechneNach();
}

// In the decentral case the throttles in the supply duct are left alone, so a step meant for that
// duct alone has nothing to do here.
void CLVerteiler::verteileDruckverlustRekursiv(Abgleichschritt schritt) {
  if (!schritt.dezentral) return verteileDurchlassDruckverlust(schritt.nurZuleitung);
  Zone* zone = getZentralgeraetSettings(this, Uebernahme::Ausfuehren);
  if (schritt.nurZuleitung || eigenTeil().drosseln.empty() || !zone) return;
  const auto rechneNach = [&] { rechneSeiteNach(*zone, getSeite()); };
  stelleSetdrosselnEin(eigenTeil().drosseln, &CLDurchlass::getDruckdifferenz, rechneNach);
  rechneNach();
}

void CLVerteiler::sammleDrosselnDurchlaesse() {
  const CLDurchlass* unguenstigster = getUnguenstigsterDurchlass();
  for (CLDurchlass* durchlass : kinderAusserDemUnguenstigsten(*this)) {
    for (const auto wahl : {Drosselwahl::Ventil, Drosselwahl::Vordrosseln, Drosselwahl::Restabgleich}) {
      // Read again before each stage, because the stage before may have raised the loss of the
      // strand. With 120 at the worst strand and 90 here the first stage gets 30; if it brings the
      // strand to 110, the next gets 10. The worst terminal cannot be null here, since a listed
      // child is itself a strand.
      const double differenz = unguenstigster->getStrangdruckverlust() - durchlass->getStrangdruckverlust();
      if (istKleinerMitToleranz(differenz, 0.0)) break;
      durchlass->abgleichDrosseln4(differenz, wahl);
    }
  }
}

// Stores the target for aktualisiereDurchlassDruckverluste and berechneDurchlassDrosseln, so it
// has to run before them. It is never negative, and 0.0 without strands.
void CLVerteiler::speichereMaxStrangdruckverlust() {
  const CLDurchlass* unguenstigster = getUnguenstigsterDurchlass();
  maxStrangdruckverlust_ = unguenstigster ? std::max(0.0, unguenstigster->getStrangdruckverlust()) : 0.0;
}

void CLVerteiler::setzeDurchlassDrosselverluste(Drosselzustand zustand) const {
  for (CLDurchlass* durchlass : straenge(*this)) durchlass->aktualisiereStrangdruckverlust(zustand);
}

void CLVerteiler::aktualisiereDurchlassDruckverluste() const {
  for (CLDurchlass* durchlass : straenge(*this)) durchlass->setzeVerteilerDifferenz(maxStrangdruckverlust_);
}

void CLVerteiler::stelleDurchlassDrosselnEin() {
  if (eigenTeil().drosseln.empty() || !getZentralgeraetSettings(this, Uebernahme::Ausfuehren) ||
      !getDurchlassMinWert2())
    return;
  stelleSetdrosselnEin(eigenTeil().drosseln, &CLDurchlass::getVerteilerDifferenz,
                       [this] { rechneVerteilerNach(*this); });
  rechneVerteilerNach(*this);
  // The parent's recalculation also reaches the terminals of its sub-distributors and sets their
  // differences by its own maximum. The closing recalculation here sets them by the maximum of the
  // sub-distributor, even if its call returned early.
  for (CLVerteiler& unterverteiler : children<CLVerteiler>()) {
    unterverteiler.stelleDurchlassDrosselnEin();
    rechneVerteilerNach(unterverteiler);
  }
}

void CLVerteiler::berechneDurchlassDrosseln() {
  if (!getUnguenstigsterDurchlass() || !firstChild<CLDurchlass>()) return;
  // The list is fixed before any setting is changed, so it does not shift if another strand
  // becomes the worst on the way.
  const std::vector<CLDurchlass*> kinder = kinderAusserDemUnguenstigsten(*this);
  const double ziel = maxStrangdruckverlust_;

  for (CLDurchlass* durchlass : kinder) durchlass->abgleichDrosseln3(ziel, Drosselwahl::Ventil);
  stelleDurchlassDrosselnEin();
  for (CLDurchlass* durchlass : kinder) {
    // The valves are set a second time because the distributor's throttles have changed the strand
    // losses since the first pass. Pre-throttles follow only for a strand that is not above the
    // target and has no active throttle.
    durchlass->abgleichDrosseln3(ziel, Drosselwahl::Ventil);
    const bool ueberZiel = istKleinerMitToleranz(ziel, durchlass->getStrangdruckverlust());
    if (!ueberZiel && !durchlass->istDurchlassDrosselAktiv()) {
      durchlass->abgleichDrosseln3(ziel, Drosselwahl::Vordrosseln);
    }
  }
  // A separate pass, so the remaining balancing starts once every child has been through valve and
  // pre-throttles.
  for (CLDurchlass* durchlass : kinder) {
    if (!durchlass->istDurchlassDrosselAktiv()) durchlass->abgleichDrosseln3(ziel, Drosselwahl::Restabgleich);
  }
}

void CLVerteiler::berechneAlleDurchlaesseNeu() const {
  for (CLDurchlass* durchlass : straenge(*this)) durchlass->setzeDrosselMarkenZurueck();
  const CLAusgang* ausgang = ancestor<CLAusgang>();
  if (!ausgang) return;
  for (const CLVerteiler& verteiler : ausgang->children<CLVerteiler>()) {
    // Balancing passes over unmarked throttles, so this opens the supply ducts of the distributors
    // directly below the outlet to it. Without such an ancestor the marks are only reset.
    for (const auto& drossel : verteiler.kanalTeil().drosseln) drossel->markiere();
  }
}

}  // namespace ravo
