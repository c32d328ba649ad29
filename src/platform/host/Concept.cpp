/*
 * Answers requests about the ventilation data of rooms and usage units, and reads and writes that
 * data as records. A room's kind and supply factor are optional: while none is stored, both follow
 * from the room's use. A request that an object does not know gets false and changes nothing. A
 * change accepted by setWert() marks the project, whereas setKind() leaves that to its caller.
 */
#include "platform/host/Concept.h"

#include <algorithm>
#include <cmath>

#include "platform/common/Translation.h"
#include "platform/host/Building.h"
#include "platform/host/CProjekt.h"
#include "platform/host/HostShell.h"

namespace ravo {
namespace {

/// In a record: the user has entered nothing.
constexpr int kNotEntered = -1;
/// Intensive ventilation in relation to nominal ventilation.
constexpr double kIntensiveFactor = 1.3;

/// A room's weight when the supply air is shared out, and how far a planner may depart from it.
struct FactorRange {
  double nominal;
  double tolerance;
};

// The tolerance is absolute and applies to both sides: a living room may have 2.5 to 3.5, a
// bedroom 1.0 to 3.0, and every other use 1.0 to 2.0.
FactorRange supplyFactorOf(int use) {
  if (use == RoomUse::Living) return {3.0, 0.5};
  if (use == RoomUse::Bedroom) return {2.0, 1.0};
  return {1.5, 0.5};
}

/// The larger of the supply and the extract flow of the rooms below.
double nominalFlow(const CProElement& unit) {
  double supply = 0.0;
  double extract = 0.0;
  for (const Raum& room : unit.descendants<Raum>()) {
    const auto* data = room.getElex<ConceptRoom>();
    if (!data) continue;
    const ConceptRoomKind kind = data->kind();
    // A room of kind SupplyAndExtract counts on the supply side only. Transfer and unventilated
    // rooms add to neither sum.
    if (kind == ConceptRoomKind::Supply || kind == ConceptRoomKind::SupplyAndExtract) supply += data->flow();
    if (kind == ConceptRoomKind::Extract) extract += data->flow();
  }
  return std::max(supply, extract);
}

}  // namespace

ConceptRoomKind roomKindOfUse(int use) {
  constexpr int kSupplyUses[] = {RoomUse::Living, RoomUse::Bedroom, 9, 10, RoomUse::GeneralSupply, 40, 41};
  constexpr int kExtractUses[] = {
      RoomUse::Kitchen, RoomUse::Bath, RoomUse::Wc, RoomUse::GeneralExtract, 43, 50, 51};
  if (std::ranges::count(kSupplyUses, use) > 0) return ConceptRoomKind::Supply;
  if (std::ranges::count(kExtractUses, use) > 0) return ConceptRoomKind::Extract;
  if (use == RoomUse::Hall) return ConceptRoomKind::Transfer;
  return use == RoomUse::Combined ? ConceptRoomKind::SupplyAndExtract : ConceptRoomKind::Unventilated;
}

// The cast is unchecked and the owner is null until the object is attached, so kind(), setKind(),
// getWert() and setWert() may be called only once it hangs on a room.
int ConceptRoom::use() const { return static_cast<const Raum*>(getOwner())->getNutzung(); }

ConceptRoomKind ConceptRoom::kind() const { return chosenKind_ ? *chosenKind_ : roomKindOfUse(use()); }

void ConceptRoom::setKind(ConceptRoomKind kind) {
  // Choosing the kind that the use implies stores nothing. A kitchen set to Extract therefore
  // becomes Supply when its use changes to Living, while one set to Transfer stays Transfer.
  chosenKind_ = kind == roomKindOfUse(use()) ? std::nullopt : std::optional(kind);
}

bool ConceptRoom::readAttribute(std::string_view key, CProAttBase& record) {
  if (key != kKey) return false;
  int kind = kNotEntered;
  record.getSubString(kind);
  // The values have a gap: 4 is no kind, so 5 is tested apart from the range 0 to 3.
  const bool known = (kind >= 0 && kind <= static_cast<int>(ConceptRoomKind::Unventilated)) ||
                     kind == static_cast<int>(ConceptRoomKind::SupplyAndExtract);
  if (!known && kind != kNotEntered) record.reject(tr("unbekannte Raumart"));
  chosenKind_ = known ? std::optional(ConceptRoomKind{kind}) : std::nullopt;

  double factor = kNotEntered;
  record.getSubString(factor);
  if (factor < 0.0 && factor != kNotEntered) record.reject(tr("die Zahl darf nicht negativ sein"));
  // 0 counts as entered. A factor of -1 silently means none, while -0.5 is rejected and also
  // leaves the nominal factor in force.
  supplyFactor_ = factor >= 0.0 ? std::optional(factor) : std::nullopt;
  return true;
}

// The flow is not part of the record: files give it as a key of the room, where it is easy to write.
void ConceptRoom::writeAttribute(CProAttBase& record) const {
  // Kind first, then factor: readAttribute() takes the fields by position.
  record.setSubString(chosenKind_ ? static_cast<int>(*chosenKind_) : kNotEntered);
  record.setSubString(supplyFactor_.value_or(kNotEntered));
}

bool ConceptRoom::getAktivStatus(RequestCode request, int& value) {
  if (request != ConceptRequest::RoomKind && request != ConceptRequest::EditRoom) return false;
  // The kind is read after the dialog, so the caller gets the new choice, or the unchanged kind if
  // the user made none.
  if (request == ConceptRequest::EditRoom && hostShell().editConceptRoom(*getOwner())) rkSetModified();
  value = static_cast<int>(kind());
  return true;
}

bool ConceptRoom::getWert(RequestCode request, double& value) const {
  const FactorRange range = supplyFactorOf(use());
  switch (request) {
    case ConceptRequest::SupplyFlow:
    case ConceptRequest::ExtractFlow: value = flow_; return true;
    case ConceptRequest::SupplyFactor: value = supplyFactor_.value_or(range.nominal); return true;
    case ConceptRequest::SupplyFactorByHand: value = supplyFactor_ ? 1.0 : 0.0; return true;
    case ConceptRequest::SupplyFactorNominal: value = range.nominal; return true;
    case ConceptRequest::SupplyFactorTolerance: value = range.tolerance; return true;
    default: return false;
  }
}

bool ConceptRoom::setWert(RequestCode request, double value) {
  const FactorRange range = supplyFactorOf(use());
  if (request == ConceptRequest::ResetSupplyFactor) {
    supplyFactor_.reset();
  } else if (request == ConceptRequest::SupplyFactor && std::abs(value - range.nominal) <= range.tolerance) {
    // The limits are included: a bedroom takes 3.0, but 3.1 is refused and the earlier factor
    // stays. Entering the nominal value still counts as set by hand, until ResetSupplyFactor
    // removes it.
    supplyFactor_ = value;
  } else {
    return false;
  }
  rkSetModified();
  return true;
}

bool ConceptUnit::readAttribute(std::string_view key, CProAttBase& record) {
  if (key != kKey) return false;
  int system = static_cast<int>(system_);
  record.getSubString(system);
  // The systems run from 0 to 3 without a gap, so a range test is enough. A rejected number keeps
  // the present system.
  if (system < 0 || system > static_cast<int>(ConceptSystem::SupplyOnly)) {
    record.reject(tr("unbekanntes Lüftungssystem"));
  } else {
    system_ = ConceptSystem{system};
  }
  return true;
}

void ConceptUnit::writeAttribute(CProAttBase& record) const {
  record.setSubString(static_cast<int>(system_));
}

bool ConceptUnit::getAktivStatus(RequestCode request, int& value) {
  switch (request) {
    case ConceptRequest::UsageUnitLevel:
      value = static_cast<int>(rkGetAktProjekt()->getAllgProdaten().getLueftungszonenEinstellung());
      return true;
    case ConceptRequest::IsActive: value = 1; return true;
    case ConceptRequest::System: value = static_cast<int>(system_); return true;
    case ConceptRequest::EditBuildingData:
      if (hostShell().editConceptSystems()) rkSetModified();
      return true;
    default: return false;
  }
}

bool ConceptUnit::getWert(RequestCode request, double& value) const {
  if (request != ConceptRequest::IntensiveFlow) return false;
  // Worked out at each request. With 120 m³/h of supply and 100 of extract below the unit, the
  // larger counts and the answer is 156.
  value = kIntensiveFactor * nominalFlow(*getOwner());
  return true;
}

bool ConceptUnit::setWert(RequestCode request, double /*value*/) {
  if (request != ConceptRequest::UseBalancedSystem) return false;
  const auto balance = [](const CProElement& element) {
    if (auto* unit = element.getElex<ConceptUnit>()) unit->setSystem(ConceptSystem::SupplyAndExtract);
  };
  const CProElement& root = *rkGetAktProjekt()->getRootElement();
  // The walk below leaves out its start, so the root's own unit is switched here.
  balance(root);
  for (const CProElement& element : root.descendants()) balance(element);
  rkSetModified();
  return true;
}

}  // namespace ravo
