#pragma once

#include <string_view>

#include "platform/host/Building.h"

/// The vocabulary that the reader and the writer of project files share.
namespace ravo::ProjectFormat {

inline constexpr std::string_view kName = "ravo-project";
inline constexpr int kVersion = 1;

/// The highest id and the highest number that a file may hold.
inline constexpr int kHighestId = 1'000'000'000;

template <class Value>
struct Named {
  std::string_view name;
  Value value;
};

inline constexpr Named<enProType> kZoneLevels[] = {{"project", ProType::Project},
                                                   {"section", ProType::Section},
                                                   {"floor", ProType::Floor},
                                                   {"dwelling", ProType::Dwelling}};

/// The key under which an element of each level lists its children.
inline constexpr Named<enProType> kChildLists[] = {{"sections", ProType::Project},
                                                   {"floors", ProType::Section},
                                                   {"dwellings", ProType::Floor},
                                                   {"rooms", ProType::Dwelling}};

inline constexpr Named<int> kUses[] = {{"none", RoomUse::None},       {"living", RoomUse::Living},
                                       {"bedroom", RoomUse::Bedroom}, {"kitchen", RoomUse::Kitchen},
                                       {"bath", RoomUse::Bath},       {"wc", RoomUse::Wc},
                                       {"hall", RoomUse::Hall},       {"combined", RoomUse::Combined}};

inline constexpr Named<CEinheiten Raum::Masse::*> kRoomMeasures[] = {{"length", &Raum::Masse::laenge},
                                                                     {"width", &Raum::Masse::breite},
                                                                     {"height", &Raum::Masse::hoehe},
                                                                     {"slab", &Raum::Masse::deckendicke}};

/// Empty when the table has no name for the value.
template <class Value, std::size_t Size>
constexpr std::string_view nameOf(const Named<Value> (&table)[Size], Value value) {
  for (const Named<Value>& entry : table) {
    if (entry.value == value) return entry.name;
  }
  return {};
}

}  // namespace ravo::ProjectFormat
