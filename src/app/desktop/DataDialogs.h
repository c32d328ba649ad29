#pragma once

#include <span>

#include "platform/host/Registry.h"

// The host's own dialogs. Each edit says whether it changed something, and then has marked the project.

namespace ravo {

/// The controls of their forms.
namespace DataControl {
inline constexpr int kName = 10, kZoneLevel = 11, kWithSections = 12, kWithDwellings = 13;
inline constexpr int kHeight = 20, kSlab = 21;
inline constexpr int kNumber = 30, kUse = 31, kLength = 32, kWidth = 33, kArea = 34;
inline constexpr int kRoomKind = 40, kFlow = 41;
inline constexpr int kSystemGrid = 50;
inline constexpr int kChildClass = 60;
}  // namespace DataControl

/// False for an element that is no building part.
bool editBuildingData(CProElement& element);
/// The room's kind and flow in the ventilation concept.
bool editConceptRoomData(CProElement& room);
/// The ventilation system of each usage unit.
bool editConceptSystemData();

/// The index of the chosen class; -1 when the user cancels.
int askForChildClass(std::span<const ChildClass> classes);

}  // namespace ravo
