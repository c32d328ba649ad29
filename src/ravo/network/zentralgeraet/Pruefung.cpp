/*
 * Checks a central unit in the phases given by CalcMode and records messages for the user. In each
 * phase the distributors of both sides go first, then the unit does its own part: Reset clears the
 * old messages and checks zone and ventilation concept, Calculate lets the zone work out pressure
 * losses and balancing, and Check compares the volume flows. Messages from Reset therefore stay
 * while later phases add theirs. hatFehler looks through the messages of the unit and of the
 * distributors and air outlets below it.
 */
#include <algorithm>

#include "platform/common/Format.h"
#include "platform/common/Translation.h"
#include "platform/host/CProjekt.h"
#include "platform/host/Concept.h"
#include "ravo/catalog/Spalten.h"
#include "ravo/catalog/Tabellen.h"
#include "ravo/catalog/Zahlen.h"
#include "ravo/catalog/Zeile.h"
#include "ravo/network/CLAusgang.h"
#include "ravo/network/CLDurchlass.h"
#include "ravo/network/CLVerteiler.h"
#include "ravo/network/CLZentralgeraet.h"
#include "ravo/settings/CRAVOGlobalSettingsElex.h"
#include "ravo/settings/CRAVOZentralgeraetSettingsElex.h"
#include "ravo/settings/Zonen.h"

namespace ravo {
namespace {

// In m³/h.
constexpr double kBilanztoleranz = 6.01;
constexpr double kSolltoleranz = 1.0;

// True only if a concept exists, is active and names a system other than supply and extract. A
// usage unit without a concept, or with an inactive one, does not count as deviating.
bool hatAnderesKonzept(const CProElement& nutzungseinheit) {
  CProElex* konzept = nutzungseinheit.getElex(ConceptUnit::kKey);
  int system = -1;
  return konzept && konzept->getAktivStatus(ConceptRequest::System, system) &&
         system != static_cast<int>(ConceptSystem::SupplyAndExtract);
}

}  // namespace

void CLZentralgeraet::Check(CalcMode mode) {
  // Sorting and updating come before the loop below, so that the distributors are checked in their
  // new order and state.
  if (mode == CalcMode::Reset) {
    if (istPlanVersion2()) sortiereVerteilerDerAusgaenge();
    aktualisiereVerteiler();
  }
  for (const Seite seite : kBeideSeiten) {
    const CLAusgang* ausgang = getAusgang(seite);
    if (!ausgang) continue;
    for (CLVerteiler* verteiler : ausgang->sammleVerteiler()) verteiler->Check(mode);
  }

  switch (mode) {
    case CalcMode::Reset:
      // Old messages must go before the two checks that follow, or each Reset would add the same
      // ones again.
      loescheMeldungen();
      pruefeZone();
      pruefeLueftungskonzept();
      break;
    case CalcMode::Refresh: break;
    case CalcMode::Calculate:
      if (auto* zone = getZentralgeraetSettings(this, Uebernahme::Ausfuehren))
        zone->berechneDruckverlusteUndAbgleich(false);
      break;
    case CalcMode::Check: pruefeVolumenstroeme(); break;
  }
}

// Any stored message counts, whether on the unit itself, on a distributor or on an air outlet at
// any depth below it.
bool CLZentralgeraet::hatFehler() const {
  return hatMeldungen() || std::ranges::any_of(descendants<CLVerteiler>(), &Netzelement::hatMeldungen) ||
         std::ranges::any_of(descendants<CLDurchlass>(), &Netzelement::hatMeldungen);
}

void CLZentralgeraet::sortiereVerteilerDerAusgaenge() {
  for (const Seite seite : kBeideSeiten) {
    if (CLAusgang* ausgang = getAusgang(seite)) ausgang->sortiereVerteiler();
  }
}

// Compares only if the global settings take the flows from the concept; otherwise, or without a
// zone, there is no deviation.
bool CLZentralgeraet::weichtVomLueftungskonzeptAb() const {
  const CRAVOGlobalSettingsElex* global = getGlobalSettings();
  const CProElement* zone = rkGetElementById(getOrtId());
  if (!global || !zone || !global->getDinUebernahme()) return false;

  // A unit for the whole project serves all the usage units of the concept.
  const enProType ebene = rkGetAktProjekt()->getAllgProdaten().getLueftungszonenEinstellung();
  // With zones below project level, one deviating unit of that level inside the zone is enough. In
  // the other cases the zone element's own concept decides.
  if (global->getZoneAus() && ebene != ProType::Any && ebene != ProType::Project) {
    return std::ranges::any_of(zone->descendants(ebene), hatAnderesKonzept);
  }
  return hatAnderesKonzept(*zone);
}

void CLZentralgeraet::pruefeLueftungskonzept() {
  if (!weichtVomLueftungskonzeptAb()) return;
  merkeMeldung(alsFehler(
      tr("Das ausgelegte Lüftungssystem weicht vom gewählten Lüftungskonzept ab, die Volumenströme der "
         "Auslegung sollen aber aus dem Lüftungskonzept übernommen werden.") +
      "\r\n" +
      tr("Abhilfe 1: Stellen Sie in der Auslegung \"Volumenströme berechnet nach:\" auf \"manuell\".") +
      "\r\n" + tr("Abhilfe 2: Wählen Sie im Lüftungskonzept ein System, das zur Auslegung passt.")));
  zaehleFehler();
}

/// A second unit for the rooms of another would quote them twice.
void CLZentralgeraet::pruefeZone() {
  const CProElement* zone = rkGetElementById(getOrtId());
  if (!zone) return;
  // Walks the siblings in order and stops at this unit, so only the later of two overlapping units
  // reports the conflict and the first stays without a message.
  for (const CLZentralgeraet& frueheres : getParent()->children<CLZentralgeraet>()) {
    if (&frueheres == this) return;
    const CProElement* andere = rkGetElementById(frueheres.getOrtId());
    // Zones overlap if they are the same element or if either contains the other, such as a flat
    // and the storey it lies in.
    if (andere && (andere == zone || andere->hatUnterelement(zone) || zone->hatUnterelement(andere))) {
      meldeFehler(formatText(tr("Die Räume dieser Lüftungszone versorgt schon %s; ihre "
                                "Artikel stehen doppelt in der Stückliste."),
                             frueheres.getDisplayName()));
      return;
    }
  }
}

/// True when the supply flow exceeds what the device admits.
bool CLZentralgeraet::pruefeMaxVolumenstrom() const {
  const auto* zone = getZentralgeraetSettings(this, Uebernahme::Ausfuehren);
  if (!zone) return false;
  const Zeile set(getTabelleSetsZentralgeraete(projektKatalog()), zone->getArtikelsetId(Abschnitt::Geraet));
  // The adjustment factor raises the catalog limit: 300 with a factor of 0.1 admits 330, so a
  // supply flow of 340 is reported. A maximum of 0 means that no limit is checked.
  const double maximum = set.zahl(SetSpalte::MaxVolumenstrom) * (1.0 + zone->getAnpassungsfaktor());
  return maximum != 0.0 && istKleinerMitToleranz(maximum, getZuluftVolumenstrom());
}

// The three comparisons are independent, so one run can leave several messages.
void CLZentralgeraet::pruefeVolumenstroeme() {
  if (pruefeMaxVolumenstrom()) {
    meldeFehler(tr("Der maximale Volumenstrom des Zentralgeräts wurde überschritten!"));
  }
  const double zuluft = getZuluftVolumenstrom();
  // Small differences between the two sides are accepted: 200 against 206 gives no warning, 200
  // against 210 does.
  if (!istGleich(getVolumenstrom(Seite::Abluft), zuluft, kBilanztoleranz)) {
    meldeWarnung(
        tr("Der Zuluftvolumenstrom der Durchlässe entspricht nicht dem Abluftvolumenstrom der Durchlässe!"));
  }
  auto* zone = getZentralgeraetSettings(this, Uebernahme::Ausfuehren);
  const double soll = zone ? zone->summeRaumdaten() : 0.0;
  // A sum of 0 stands for a missing zone or missing room data and skips the comparison. Otherwise
  // the sum may lie up to 1 m³/h below the supply flow: 199.5 against 200 passes, 198 does not.
  if (soll != 0.0 && soll < zuluft - kSolltoleranz) {
    meldeFehler(tr("Für das ausgewählte Zentralgerät ist der Gesamtsollvolumenstrom zu groß!"));
  }
}

}  // namespace ravo
