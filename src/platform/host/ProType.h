#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

namespace ravo {

/// The type code of an element. The set is open: a module adds its own codes.
enum class enProType : int {};

namespace ProType {
/// As a filter: every type. As the level of a page: the project.
inline constexpr enProType Any{0};
inline constexpr enProType Project{1};
inline constexpr enProType Section{2};
inline constexpr enProType Floor{3};
inline constexpr enProType Dwelling{4};
inline constexpr enProType Room{5};
inline constexpr enProType Templates{4505};
inline constexpr enProType RoomTemplateFolder{4506};
inline constexpr enProType RoomTemplate{4507};
/// Holds the modules' networks.
inline constexpr enProType Plant{4509};
}  // namespace ProType

/// Unique in its project and saved with it. 0 means no element.
using ElementId = std::int32_t;

/// The passes of a recalculation, in their order.
enum class CalcMode { Reset = 0, Refresh = 1, Calculate = 2, Check = 3 };

/// A class that the host can create without knowing it: a name and a factory.
template <class Base>
struct RuntimeClass {
  std::string_view name;
  std::unique_ptr<Base> (*create)() = nullptr;

  template <class Derived>
  static constexpr RuntimeClass of(std::string_view name) {
    return {name, []() -> std::unique_ptr<Base> { return std::make_unique<Derived>(); }};
  }

  explicit operator bool() const { return create != nullptr; }
  bool operator==(const RuntimeClass& other) const { return name == other.name; }
};

class CProElement;
class CProElex;
class HostPage;  // The base of all pages and views; the window layer defines it.

using ElementPtr = std::unique_ptr<CProElement>;
using ElementClass = RuntimeClass<CProElement>;
using ElexClass = RuntimeClass<CProElex>;
using PageClass = RuntimeClass<HostPage>;

}  // namespace ravo
