/*
 * Builds and maintains the element tree below a central unit: up to four outlets as direct
 * children, with distributors hanging on the outlet of their side. Insertion goes through
 * CanInsertChild, which decides whether a child is taken, and InsertChild, which passes
 * distributors on to an outlet. Until the standard outlets have been created, inserted outlets
 * keep their own kind; afterwards each new one gets the first kind that is missing. The settings
 * live in the zone, not in the unit, so the destructor clears entries there and the update methods
 * do nothing without a zone.
 */
#include "ravo/network/CLZentralgeraet.h"

#include <algorithm>
#include <array>

#include "platform/common/Text.h"
#include "platform/common/Translation.h"
#include "platform/host/CProjekt.h"
#include "ravo/network/CLAusgang.h"
#include "ravo/network/CLVerteiler.h"
#include "ravo/network/Elementdienste.h"
#include "ravo/settings/CRAVOZentralgeraetSettingsElex.h"
#include "ravo/settings/Datensatzfelder.h"
#include "ravo/settings/Zonen.h"

namespace ravo {
namespace {

// The order matters twice: the outlets are created in it, and bestimmeAusgangsart searches it for
// the first missing kind. Its length is also the limit in hatVierAusgaenge.
constexpr std::array kAusgangsarten{Ausgangsart::Aussenluft, Ausgangsart::Fortluft, Ausgangsart::Zuluft,
                                    Ausgangsart::Abluft};

}  // namespace

CLZentralgeraet::CLZentralgeraet() : Netzelement(kType, kKey, tr("Zentralgerät")) {
  addFlags(ElementFlag::HasPage | ElementFlag::Copyable);
}

// What the user entered for this device must not turn up at the zone's next one.
CLZentralgeraet::~CLZentralgeraet() {
  // The zone is touched only for a unit with an id that belongs to no project or to the current
  // one. Destroying a temporary without an id, or a unit of another project, must not clear the
  // settings of a zone in the current project.
  const bool warImProjekt = getId() != 0 && (!getProjekt() || getProjekt() == rkGetAktProjekt());
  auto* zone = warImProjekt ? getZentralgeraetSettings(this, Uebernahme::Auslassen) : nullptr;
  if (!zone) return;
  for (const Geraeteteil teil : {Geraeteteil::Geraet, Geraeteteil::Aussenluft, Geraeteteil::Fortluft}) {
    zone->mengen(teil).clear();
    zone->auswahl(teil).clear();
  }
}

// One field list for both writing and reading, so the two cannot drift apart. The order of the
// calls is the order in the record; moving a field or inserting one in between makes existing
// records read wrongly.
void CLZentralgeraet::felder(auto& geraet, auto& satz) {
  satz.feld(geraet.gespeicherterWert_);
  geraet.ortsFeld(satz);
  satz.feld(geraet.warDezentral_);
}

void CLZentralgeraet::writeAttribute(CProAttBase& record) const {
  DatensatzSchreiber satz(record);
  felder(*this, satz);
}

void CLZentralgeraet::leseDatensatz(CProAttBase& record) {
  DatensatzLeser satz(record);
  felder(*this, satz);
}

void CLZentralgeraet::erzeugeAusgaenge() {
  for (const Ausgangsart art : kAusgangsarten) {
    auto ausgang = std::make_unique<CLAusgang>();
    ausgang->setArt(art);
    InsertChild(std::move(ausgang));
  }
  // Set only after the loop, because InsertChild would otherwise choose the kind itself instead of
  // keeping the one given here.
  ausgaengeErzeugt_ = true;
}

// Returns the first outlet that matches both side and position, or null. Callers have to expect
// null, since outlets may be missing.
CLAusgang* CLZentralgeraet::getAusgang(Seite seite, bool innen) const {
  for (CLAusgang& ausgang : children<CLAusgang>()) {
    if (ausgang.getSeite() == seite && ausgang.istInnen() == innen) return &ausgang;
  }
  return nullptr;
}

double CLZentralgeraet::getVolumenstrom(Seite seite) const {
  return getAusgangVolumenstrom(getAusgang(seite));
}

bool CLZentralgeraet::hatVierAusgaenge() const {
  return children<CLAusgang>().count() >= std::ssize(kAusgangsarten);
}

// A distributor is accepted if the outlet of its side exists and accepts it. Anything else must be
// an outlet, and only while there are fewer than four.
bool CLZentralgeraet::CanInsertChild(const CProElement& child) const {
  if (const auto* verteiler = elementCast<CLVerteiler>(&child)) {
    const CLAusgang* ausgang = getAusgang(verteiler->getSeite());
    return ausgang && ausgang->CanInsertChild(child);
  }
  return child.getType() == Typ::Ausgang && !hatVierAusgaenge();
}

// Returns null if the child is refused; the pointer has then not been moved from, so the caller
// still owns the element. On success the result is the inserted element, which for a distributor
// sits below an outlet and not directly below the unit.
CProElement* CLZentralgeraet::InsertChild(ElementPtr&& child, int /*position*/) {
  if (!child || !CanInsertChild(*child)) return nullptr;
  if (const auto* verteiler = elementCast<CLVerteiler>(child.get())) {
    // The outlet cannot be null here, because CanInsertChild has just found it for the same side.
    return getAusgang(verteiler->getSeite())->InsertChild(std::move(child));
  }
  // The cast relies on CanInsertChild, which lets nothing but outlets through once distributors
  // are dealt with. The reference stays valid after the move, as only ownership changes hands.
  auto& ausgang = static_cast<CLAusgang&>(*child);
  if (ausgaengeErzeugt_) bestimmeAusgangsart(ausgang);
  linkChild(std::move(child), positionByNummer(ausgang));
  rkSetModified();
  NeedToCalc();
  return &ausgang;
}

// Compares by name, ignoring case. If Aussenluft, Fortluft and Abluft exist, the new outlet
// becomes Zuluft; if no kind is missing, it keeps its own. Must run before the new outlet is
// linked, or its current name would count as present.
void CLZentralgeraet::bestimmeAusgangsart(CLAusgang& neuer) const {
  const auto fehlende = std::ranges::find_if(kAusgangsarten, [this](Ausgangsart art) {
    return std::ranges::none_of(children<CLAusgang>(), [art](const CLAusgang& ausgang) {
      return equalsIgnoreCase(ausgang.getName(), CLAusgang::getArtName(art));
    });
  });
  if (fehlende != kAusgangsarten.end()) neuer.setArt(*fehlende);
}

void CLZentralgeraet::aktualisiereVerteiler() {
  const auto* zone = getZentralgeraetSettings(this, Uebernahme::Ausfuehren);
  if (!zone || !zone->istSetVerfuegbar()) return;
  for (const Seite seite : kBeideSeiten) {
    const CLAusgang* ausgang = getAusgang(seite);
    if (!ausgang) continue;
    for (CLVerteiler& verteiler : ausgang->children<CLVerteiler>()) verteiler.pruefeFolgeVerteiler();
  }
}

void CLZentralgeraet::aktualisiereBeideSeiten() {
  if (!getZentralgeraetSettings(this, Uebernahme::Ausfuehren)) return;
  aktualisiereSeite(Seite::Zuluft);
  aktualisiereSeite(Seite::Abluft);
}

void CLZentralgeraet::aktualisiereSeite(Seite seite) { erzeugeAULFOLBauteile(*this, seite); }

// Removes at most one component per call, from the outer outlet of the side. A missing outlet or
// component is no error.
void CLZentralgeraet::entferneAULFOLBauteil(Seite seite) {
  CLAusgang* ausgang = getAusgang(seite, false);
  if (CProElement* bauteil = ausgang ? ausgang->getNextChild(Typ::AULFOLBauteil) : nullptr) {
    ausgang->RemoveChild(*bauteil);
  }
}

}  // namespace ravo
