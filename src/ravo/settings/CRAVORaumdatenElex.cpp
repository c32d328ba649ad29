/*
 * Answers which ventilation kind, flow and duct length hold for a room, preferring the concept
 * attached to the same element and falling back to the stored fields or the room's use. The
 * getters work this out on each call and cache nothing, so a change in the concept takes effect
 * without any update step. getRaumart() is the base: list index, flow, duct length and access to
 * the supply factor all branch on its result.
 */
#include "ravo/settings/CRAVORaumdatenElex.h"

#include "platform/common/Translation.h"
#include "platform/host/Building.h"
#include "platform/host/Concept.h"
#include "platform/host/Messages.h"
#include "ravo/module/CRavoApp.h"
#include "ravo/module/Kennungen.h"
#include "ravo/network/CLDurchlass.h"
#include "ravo/settings/CRAVOGlobalSettingsElex.h"
#include "ravo/settings/Datensatzfelder.h"
#include "ravo/settings/Nennlueftung.h"
#include "ravo/settings/Zonen.h"

namespace ravo {
namespace {

/// What the concept answers when it has no flow for a room.
constexpr double kKeinVolumenstrom = -1.0;

bool istRaum(const CProElement* element) { return element && element->getType() == ProType::Room; }

bool istRaumOderVorlage(const CProElement* element) {
  return istRaum(element) || (element && element->getType() == ProType::RoomTemplate);
}

// Empty only when the room has no concept object. If the request leaves art untouched, its 0 is
// cast and returned like an answer.
std::optional<Raumart> raumartLautKonzept(const CProElement& raum) {
  CProElex* konzept = raum.getElex(ConceptRoom::kKey);
  if (!konzept) return std::nullopt;
  int art = 0;
  konzept->getAktivStatus(ConceptRequest::RoomKind, art);
  return static_cast<Raumart>(art);
}

// Folds a missing concept and a refused request into one empty result, so that each caller picks
// its own fallback.
std::optional<double> frage(const CProElex* konzept, RequestCode anfrage) {
  double wert = 0.0;
  return konzept && konzept->getWert(anfrage, wert) ? std::optional(wert) : std::nullopt;
}

}  // namespace

// A foreign key returns false and leaves the fields alone. The values carry no names, so their
// order here must match writeAttribute().
bool CRAVORaumdatenElex::readAttribute(std::string_view key, CProAttBase& record) {
  if (key != kKey) return false;
  DatensatzLeser satz(record);
  satz.feld(raumart_);
  satz.nichtNegativ(volumenstrom_, Limits::kFlowM3h);
  satz.nichtNegativ(kanallaenge_, Limits::kLengthM);
  return true;
}

void CRAVORaumdatenElex::writeAttribute(CProAttBase& record) const {
  DatensatzSchreiber satz(record);
  satz.feld(raumart_);
  satz.nichtNegativ(volumenstrom_, Limits::kFlowM3h);
  satz.nichtNegativ(kanallaenge_, Limits::kLengthM);
}

void CRAVORaumdatenElex::Calc(CalcMode mode) {
  CProElement* raum = getOwner();
  if (mode != CalcMode::Check || !ravoApp().istAktiv() || !istRaumOderVorlage(raum)) return;

  // Flows are compared only once the zone has a central unit. An empty text means that there is
  // nothing to warn about.
  if (getZentralgeraetDerZone(raum)) {
    std::string warnung = getNennlueftungWarnung(getVolumenstrom(), getSummeDurchlassVolumenstrom());
    if (!warnung.empty()) rkAddWarnung(raum, kModulId, std::move(warnung));
  }
  // Asks the concept directly, because getRaumart() has already turned ZuAbluft into Zuluft and
  // would never trigger this hint.
  if (raumartLautKonzept(*raum) == Raumart::ZuAbluft) {
    rkAddHinweis(raum, kModulId,
                 tr("Zu-Ablufträume werden nicht unterstützt. Der Raum wird als Zuluftraum betrachtet."));
  }
}

// An owner that is no room or template, or no owner at all, gets the stored kind. A room without a
// concept gets the kind of its use.
Raumart CRAVORaumdatenElex::getRaumart() const {
  const CProElement* raum = getOwner();
  if (!istRaumOderVorlage(raum)) return raumart_;
  const std::optional<Raumart> art = raumartLautKonzept(*raum);
  if (!art) return getStandardLueftungsart(*raum);
  return art == Raumart::ZuAbluft ? Raumart::Zuluft : *art;
}

int CRAVORaumdatenElex::getRaumartIndex() const {
  switch (getRaumart()) {
    case Raumart::Zuluft: return 0;
    case Raumart::Abluft: return 1;
    case Raumart::Ueberstroem: return 2;
    case Raumart::NichtBelueftet: return 3;
    // Comes only from a stored kind or one derived from the use, since getRaumart() replaces the
    // concept's ZuAbluft.
    case Raumart::ZuAbluft: return 4;
    default: return -1;
  }
}

double CRAVORaumdatenElex::getVolumenstrom() const {
  const CRAVOGlobalSettingsElex* global = getGlobalSettings();
  // Room templates stop here too: they take their kind from a concept, but keep their own flow.
  // Without a settings object the concept is still asked.
  if ((global && !global->getDinUebernahme()) || !istRaum(getOwner())) return volumenstrom_;

  const Raumart art = getRaumart();
  // The concept is asked for a flow only for these two kinds; the others keep the room's own
  // value.
  if (art != Raumart::Zuluft && art != Raumart::Abluft) return volumenstrom_;
  const RequestCode anfrage =
      art == Raumart::Zuluft ? ConceptRequest::SupplyFlow : ConceptRequest::ExtractFlow;
  const double lautKonzept =
      frage(getOwner()->getElex(ConceptRoom::kKey), anfrage).value_or(kKeinVolumenstrom);
  // Both a missing answer and a literal -1 select the own value, while 0 is a real answer. With an
  // own flow of 40, the concept's 0 gives 0 and its -1 gives 40.
  return lautKonzept == kKeinVolumenstrom ? volumenstrom_ : lautKonzept;
}

bool CRAVORaumdatenElex::istEigeneRaumdaten() {
  const CRAVOGlobalSettingsElex* global = getGlobalSettings();
  return !global || !global->getDinUebernahme();
}

// Room templates give 0, as only real rooms are searched for terminals.
double CRAVORaumdatenElex::getSummeDurchlassVolumenstrom() const {
  if (!istRaum(getOwner())) return 0.0;
  double summe = 0.0;
  for (CLDurchlass* durchlass : sammleDurchlaesseDesRaums(getOwner()))
    summe += durchlass->getVolumenstrom(false);
  return summe;
}

double CRAVORaumdatenElex::getKanallaenge() const {
  const Raumart art = getRaumart();
  return art == Raumart::Zuluft || art == Raumart::Abluft || art == Raumart::ZuAbluft ? kanallaenge_ : 0.0;
}

// The owner is tested separately because getRaumart() also answers without one, from the stored
// kind. The result is null as well when the owner has no concept, so callers must check it.
CProElex* CRAVORaumdatenElex::konzeptDesZuluftraums() const {
  const Raumart art = getRaumart();
  const bool zuluftraum = art == Raumart::Zuluft || art == Raumart::ZuAbluft;
  return zuluftraum && getOwner() ? getOwner()->getElex(ConceptRoom::kKey) : nullptr;
}

// 0 also stands for a room that is no supply room or whose concept gives no factor.
double CRAVORaumdatenElex::getLuftRaumWertC8() const {
  return frage(konzeptDesZuluftraums(), ConceptRequest::SupplyFactor).value_or(0.0);
}

// False when there is no concept to write to or when it does not accept the factor.
bool CRAVORaumdatenElex::setzeLuftRaumWertC8(double faktor) {
  CProElex* konzept = konzeptDesZuluftraums();
  return konzept && konzept->setWert(ConceptRequest::SupplyFactor, faktor);
}

// The concept answers this yes-or-no question with a number: above 0 means yes, and no answer
// counts as no.
bool CRAVORaumdatenElex::getLuftRaumWertC9() const {
  return frage(konzeptDesZuluftraums(), ConceptRequest::SupplyFactorByHand).value_or(0.0) > 0.0;
}

// Needs both answers; with only one of them the range stays empty.
std::optional<CRAVORaumdatenElex::Zuluftfaktorbereich> CRAVORaumdatenElex::getLuftRaumWertCA() const {
  const CProElex* konzept = konzeptDesZuluftraums();
  const std::optional<double> nennwert = frage(konzept, ConceptRequest::SupplyFactorNominal);
  const std::optional<double> toleranz = frage(konzept, ConceptRequest::SupplyFactorTolerance);
  if (!nennwert || !toleranz) return std::nullopt;
  return Zuluftfaktorbereich{*nennwert, *toleranz};
}

void CRAVORaumdatenElex::setzeLuftRaumWertCC() {
  if (CProElex* konzept = konzeptDesZuluftraums()) konzept->setWert(ConceptRequest::ResetSupplyFactor, 0.0);
}

CRAVORaumdatenElex* getRaumdaten(const CProElement* raum) {
  return raum ? raum->getElex<CRAVORaumdatenElex>() : nullptr;
}

Raumart getStandardLueftungsart(const CProElement& raum) {
  // Must come before the cast to Raum below, which does no check at run time.
  if (!istRaumOderVorlage(&raum)) return Raumart::NichtBelueftet;
  // The concept's kinds have the same codes as the module's.
  return static_cast<Raumart>(roomKindOfUse(static_cast<const Raum&>(raum).getNutzung()));
}

std::string getLueftungsartText(Raumart art) {
  switch (art) {
    case Raumart::Zuluft: return "Zuluftraum";
    case Raumart::Ueberstroem: return "Überströmraum";
    case Raumart::Abluft: return "Abluftraum";
    case Raumart::NichtBelueftet: return "Nicht belüftet";
    case Raumart::ZuAbluft: return "ZuAbluftraum";
    default: return {};
  }
}

}  // namespace ravo
