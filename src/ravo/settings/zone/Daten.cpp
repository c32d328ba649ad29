/*
 * Holds a zone's settings and moves them to and from the project record. Reading and writing share
 * one field list, felder, so the order is the same in both directions; readAttribute then replaces
 * some values, and writeAttribute makes two of these replacements on a copy beforehand. The
 * remaining methods build on the settings: they hand out the article set of a section, sum the
 * supply air of the rooms, and ask the ventilation concept for its system.
 */
#include <algorithm>

#include "platform/host/CProjekt.h"
#include "platform/host/Concept.h"
#include "ravo/settings/CRAVOGlobalSettingsElex.h"
#include "ravo/settings/CRAVORaumdatenElex.h"
#include "ravo/settings/CRAVOZentralgeraetSettingsElex.h"
#include "ravo/settings/Datensatzfelder.h"
#include "ravo/settings/Zonen.h"

namespace ravo {
namespace {

/// In m/s; for a record that holds no air velocity.
constexpr double kStandardPresetWert = 2.3;

// Both ranges include their ends and rest on the order of the enumerators, so a section inserted
// between two ends counts as stored without a change here.
bool wirdGespeichert(Abschnitt abschnitt) {
  return (abschnitt >= Abschnitt::Aussenluft && abschnitt <= Abschnitt::Geraet) ||
         (abschnitt >= Abschnitt::AussenluftBauteil && abschnitt <= Abschnitt::Bedienelement);
}

/// True also for a building part that the concept knows nothing of.
bool hatZuAbluftsystem(const CProElement* element) {
  CProElex* konzept = element->getElex(ConceptUnit::kKey);
  int system = -1;
  // A concept that gives no active status for the system yields false; the value is read only
  // after the call has succeeded.
  return !konzept || (konzept->getAktivStatus(ConceptRequest::System, system) &&
                      ConceptSystem{system} == ConceptSystem::SupplyAndExtract);
}

bool istKonzeptFuerAlleZonen() {
  const enProType ebene = rkGetAktProjekt()->getAllgProdaten().getLueftungszonenEinstellung();
  const std::vector<CProElement*> einheiten = getZonenElemente(getZonenebene(ebene));
  // all_of is true for an empty list, so a project without zones has to be ruled out first.
  return !einheiten.empty() && std::ranges::all_of(einheiten, hatZuAbluftsystem);
}

}  // namespace

// No call names its field, so the order of the calls is the layout of the record: moving, adding
// or dropping one in the middle shifts what follows. The parameters are templates because the
// reader fills the members while the writer takes constant data.
void CRAVOZentralgeraetSettingsElex::felder(auto& system, auto& daten, auto& satz) {
  using enum Abschnitt;
  const auto set = [&](Abschnitt abschnitt) {
    satz.artikel(system.sets[static_cast<std::size_t>(abschnitt)]);
  };
  const auto mengen = [&](Geraeteteil teil) { satz.mengen(daten.mengen[static_cast<std::size_t>(teil)]); };
  const auto auswahl = [&](Geraeteteil teil) { satz.auswahl(daten.auswahl[static_cast<std::size_t>(teil)]); };
  constexpr std::array kErsteTeile{Geraeteteil::Geraet, Geraeteteil::Aussenluft, Geraeteteil::Fortluft};

  satz.nichtNegativ(daten.sollVolumenstrom, Limits::kFlowM3h);
  satz.feld(system.unterverteilung);
  // The order differs from that of the enumerators: Aussenluft, the start of the first stored
  // range, follows only after weitererArtikel. A loop over the range would read the wrong sets.
  for (const Abschnitt abschnitt : {Fortluft, Hauptverteilung, Raumversorgung, Unterverteilung, Geraet}) {
    set(abschnitt);
  }
  satz.artikel(daten.weitererArtikel);
  for (const Abschnitt abschnitt : {Zentralverteiler, Unterverteiler, Aussenluft}) set(abschnitt);
  satz.feld(system.aussenluft.wand);
  satz.feld(system.fortluft.wand);
  // All three amounts come before the three selections, so the two loops must not be merged. The
  // control element's pair follows near the end.
  for (const Geraeteteil teil : kErsteTeile) mengen(teil);
  for (const Geraeteteil teil : kErsteTeile) auswahl(teil);
  satz.feld(system.dezentralErlaubt);
  satz.feld(daten.dezentraleEbene);
  satz.feld(daten.aktiv);
  satz.feld(system.anpassungsfaktor);
  satz.feld(system.faktorGueltig);
  satz.feld(system.presetWert);
  satz.feld(system.aussenluft.flachdach);
  satz.feld(system.fortluft.flachdach);
  satz.feld(system.aussenluft.erdwaerme);
  satz.feld(daten.zuluftFussbodenWanddurchlass);
  satz.feld(daten.zusatzoption);
  for (const Abschnitt abschnitt :
       {AussenluftBauteil, AussenluftBauteilKanal, FortluftBauteil, FortluftBauteilKanal}) {
    set(abschnitt);
  }
  satz.feld(daten.unterverteilungsEbene);
  set(Bedienelement);
  mengen(Geraeteteil::Bedienelement);
  auswahl(Geraeteteil::Bedienelement);
  satz.feld(daten.kommentarLinks);
  satz.feld(daten.kommentarRechts);
}

bool CRAVOZentralgeraetSettingsElex::readAttribute(std::string_view key, CProAttBase& record) {
  if (key != kKey) return false;
  DatensatzLeser satz(record);
  felder(system_, daten_, satz);
  // The next takeover reads it from the preset again.
  system_.dezentralErlaubt = true;
  // Only an exact zero counts as missing: 0.0 becomes 2.3, while 0.1 stays.
  if (system_.presetWert == 0.0) system_.presetWert = kStandardPresetWert;
  if (daten_.unterverteilungsEbene == ProType::Any) daten_.unterverteilungsEbene = ProType::Dwelling;
  return true;
}

void CRAVOZentralgeraetSettingsElex::writeAttribute(CProAttBase& record) const {
  // Written as it will be read, so that saving a loaded project changes nothing.
  System system = system_;
  // The corrections go to the copy, so a zone in memory keeps a dezentralErlaubt of false after
  // saving.
  system.dezentralErlaubt = true;
  if (system.presetWert == 0.0) system.presetWert = kStandardPresetWert;
  DatensatzSchreiber satz(record);
  felder(system, daten_, satz);
}

// Also resets what felder does not carry, such as neuberechnungNoetig.
void CRAVOZentralgeraetSettingsElex::initialisiere() {
  system_ = {};
  daten_ = {};
}

CLZentralgeraet* CRAVOZentralgeraetSettingsElex::getZentralgeraet() const {
  return getZentralgeraetDerZone(getOwner());
}

// The set of the decentral main distribution is derived from the main distribution's set at each
// call. Other sections that are not stored give 0.
ArtikelHandle CRAVOZentralgeraetSettingsElex::getArtikelsetId(Abschnitt abschnitt) const {
  if (abschnitt == Abschnitt::DezentraleHauptverteilung) return getDezentralesHauptkanalset();
  return wirdGespeichert(abschnitt) ? system_.set(abschnitt) : 0;
}

void CRAVOZentralgeraetSettingsElex::setArtikelsetId(ArtikelHandle set, Abschnitt abschnitt) {
  if (wirdGespeichert(abschnitt)) system_.set(abschnitt) = set;
}

// More than a query: it overwrites the target flow that felder stores. Only supply rooms count, so
// supply rooms of 30 and 40 beside an extract room of 50 give 70.
double CRAVOZentralgeraetSettingsElex::summeRaumdaten() {
  daten_.sollVolumenstrom = 0.0;
  if (!getOwner()) return 0.0;
  for (const CProElement& raum : getOwner()->descendants(ProType::Room)) {
    const CRAVORaumdatenElex* raumdaten = getRaumdaten(&raum);
    if (raumdaten && raumdaten->getRaumart() == Raumart::Zuluft) {
      daten_.sollVolumenstrom += raumdaten->getVolumenstrom();
    }
  }
  return daten_.sollVolumenstrom;
}

// Without the takeover the answer is true and no concept is asked. With getZoneAus set, all zones
// must agree, and the element matters only in that it must not be null.
bool CRAVOZentralgeraetSettingsElex::istAuslegungProNutzungseinheit(const CProElement* element) {
  const CRAVOGlobalSettingsElex* global = getGlobalSettings();
  if (!element || !global) return false;
  if (!global->getDinUebernahme()) return true;
  return global->getZoneAus() ? istKonzeptFuerAlleZonen() : hatZuAbluftsystem(element);
}

// Calc relies on this to leave settings alone whose owner is not of the zone level's type.
bool CRAVOZentralgeraetSettingsElex::gehoertZurLueftungszonenebene() const {
  const CRAVOGlobalSettingsElex* global = getGlobalSettings();
  return global && getOwner() &&
         getOwner()->getType() == getZonenElementTyp(global->getLueftungszonenEbene());
}

}  // namespace ravo
