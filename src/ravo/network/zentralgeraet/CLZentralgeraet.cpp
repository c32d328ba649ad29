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

constexpr std::array kAusgangsarten{Ausgangsart::Aussenluft, Ausgangsart::Fortluft, Ausgangsart::Zuluft,
                                    Ausgangsart::Abluft};

}  // namespace

CLZentralgeraet::CLZentralgeraet() : Netzelement(kType, kKey, tr("Zentralgerät")) {
  addFlags(ElementFlag::HasPage | ElementFlag::Copyable);
}

// What the user entered for this device must not turn up at the zone's next one.
CLZentralgeraet::~CLZentralgeraet() {
  const bool warImProjekt = getId() != 0 && (!getProjekt() || getProjekt() == rkGetAktProjekt());
  auto* zone = warImProjekt ? getZentralgeraetSettings(this, Uebernahme::Auslassen) : nullptr;
  if (!zone) return;
  for (const Geraeteteil teil : {Geraeteteil::Geraet, Geraeteteil::Aussenluft, Geraeteteil::Fortluft}) {
    zone->mengen(teil).clear();
    zone->auswahl(teil).clear();
  }
}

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
  ausgaengeErzeugt_ = true;
}

CLAusgang* CLZentralgeraet::getAusgang(bool zuluft, bool innen) const {
  for (CLAusgang& ausgang : children<CLAusgang>()) {
    if (ausgang.istZuluft() == zuluft && ausgang.istInnen() == innen) return &ausgang;
  }
  return nullptr;
}

double CLZentralgeraet::getVolumenstrom(bool zuluft) const {
  return getAusgangVolumenstrom(getAusgang(zuluft));
}

bool CLZentralgeraet::hatVierAusgaenge() const {
  return children<CLAusgang>().count() >= std::ssize(kAusgangsarten);
}

bool CLZentralgeraet::CanInsertChild(const CProElement& child) const {
  if (const auto* verteiler = elementCast<CLVerteiler>(&child)) {
    const CLAusgang* ausgang = getAusgang(verteiler->istZuluft());
    return ausgang && ausgang->CanInsertChild(child);
  }
  return child.getType() == Typ::Ausgang && !hatVierAusgaenge();
}

CProElement* CLZentralgeraet::InsertChild(ElementPtr&& child, int /*position*/) {
  if (!child || !CanInsertChild(*child)) return nullptr;
  if (const auto* verteiler = elementCast<CLVerteiler>(child.get())) {
    return getAusgang(verteiler->istZuluft())->InsertChild(std::move(child));
  }
  auto& ausgang = static_cast<CLAusgang&>(*child);
  if (ausgaengeErzeugt_) bestimmeAusgangsart(ausgang);
  linkChild(std::move(child), positionByNummer(ausgang));
  rkSetModified();
  NeedToCalc();
  return &ausgang;
}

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
  for (const bool zuluft : {true, false}) {
    const CLAusgang* ausgang = getAusgang(zuluft);
    if (!ausgang) continue;
    for (CLVerteiler& verteiler : ausgang->children<CLVerteiler>()) verteiler.pruefeFolgeVerteiler();
  }
}

void CLZentralgeraet::aktualisiereBeideSeiten() {
  if (!getZentralgeraetSettings(this, Uebernahme::Ausfuehren)) return;
  aktualisiereSeite(true);
  aktualisiereSeite(false);
}

void CLZentralgeraet::aktualisiereSeite(bool aussenluft) { erzeugeAULFOLBauteile(*this, aussenluft); }

void CLZentralgeraet::entferneAULFOLBauteil(bool aussenluft) {
  CLAusgang* ausgang = getAusgang(aussenluft, false);
  if (CProElement* bauteil = ausgang ? ausgang->getNextChild(Typ::AULFOLBauteil) : nullptr) {
    ausgang->RemoveChild(*bauteil);
  }
}

}  // namespace ravo
