// Nearly every change to the bytes of a JSON file only breaks its syntax. So most mutations here change one
// value instead: they drop it, repeat it, or put another in its place.

#include <algorithm>
#include <cstdint>
#include <random>

#include "platform/common/Json.h"
#include "platform/common/Text.h"

// Defined by libFuzzer, which ships no header for it.
extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t capacity);

namespace ravo {
namespace {

using Kind = Json::Kind;

const std::vector<Json>& childrenOf(const Json& value) {
  // Gives values without children something that a returned reference can safely refer to.
  static const std::vector<Json> none;
  return value.kind() == Kind::Object ? value.members() : value.kind() == Kind::Array ? value.items() : none;
}

// Picks values by their address inside the parsed tree and builds a changed copy. The tree must
// outlive this object and stay unchanged, because values_ and targets_ point into it.
class Mutator {
 public:
  Mutator(const Json& root, unsigned seed) : root_(root), random_(seed) { collect(root); }

  Json mutate() {
    constexpr std::size_t kMostChanges = 6;
    // Draws one to six targets, and the same value may be drawn twice. Drawing the root changes
    // nothing, since rebuild looks for targets among children only.
    for (std::size_t count = 1 + below(kMostChanges); count > 0; --count) targets_.push_back(&any());
    return rebuild(root_);
  }

 private:
  // The limit must not be zero. For values_ this holds, as collect always adds the root.
  std::size_t below(std::size_t limit) { return random_() % limit; }
  const Json& any() { return *values_[below(values_.size())]; }

  void collect(const Json& value) {
    values_.push_back(&value);
    for (const Json& child : childrenOf(value)) collect(child);
  }

  double oddNumber(double former) {
    // Besides the fixed numbers, a former 8 offers 9, 7 and 80.
    const double numbers[] = {0,     1,          -1,         2,          3,          4,
                              99,    0.5,        1e-12,      1e4,        2147483647, -2147483648.0,
                              1e300, former + 1, former - 1, former * 10};
    return numbers[below(std::size(numbers))];
  }

  /// Another value from the file, if possible one that plays the same role.
  Json similarTo(const Json& value) {
    constexpr int kTries = 200;
    for (int i = 0; i < kTries; ++i) {
      const Json& other = any();
      // The first 101 tries ask for the same kind and key, the rest for the kind alone. The value
      // itself can be drawn too, and then stays as it was.
      if (other.kind() == value.kind() && (other.key() == value.key() || i > kTries / 2)) return other;
    }
    return {};
  }

  Json replacementFor(const Json& value) {
    if (value.kind() == Kind::Number || value.kind() == Kind::Null) {
      return oddNumber(value.kind() == Kind::Number ? value.number() : 0.0);
    }
    if (value.kind() != Kind::Text) return similarTo(value);
    const std::string& text = value.text();
    if (text.starts_with("0x")) {
      // Flips one of the bits 0 to 30 and gives back a number, not text: "0x8" with bit 0 flipped
      // becomes 9.
      return static_cast<int>(std::strtol(text.c_str(), nullptr, 0) ^ (1L << below(31)));
    }
    // A number written as text stays text, so only its value changes.
    if (const std::optional<double> number = parseDouble(text)) return toText(oddNumber(*number));
    return below(4) == 0 ? Json(toText(oddNumber(0.0))) : similarTo(value);
  }

  Json rebuild(const Json& value) {
    if (childrenOf(value).empty()) return value;
    const bool isObject = value.kind() == Kind::Object;
    Json copy = isObject ? Json::object() : Json::array();
    for (const Json& child : childrenOf(value)) {
      const bool isTarget = std::ranges::count(targets_, &child) > 0;
      // Of six equal chances, 0 drops the child. In an array, 1 keeps it and adds the replacement
      // after it; otherwise it is replaced. A replaced child is not descended into, so targets
      // below it have no effect.
      const std::size_t change = isTarget ? below(6) : 0;
      if (isTarget && change == 0) continue;
      if (isTarget && change == 1 && !isObject) copy.add({}, child);
      copy.add(child.key(), isTarget ? replacementFor(child) : rebuild(child));
    }
    return copy;
  }

  const Json& root_;
  std::minstd_rand random_;
  std::vector<const Json*> values_;
  std::vector<const Json*> targets_;
};

}  // namespace
}  // namespace ravo

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t capacity,
                                               unsigned seed) {
  constexpr unsigned kOneByteMutationIn = 8;
  // One seed in eight goes straight to the byte mutation, which keeps broken syntax among the
  // inputs.
  if (seed % kOneByteMutationIn != 0) {
    try {
      const ravo::Json root = ravo::Json::parse({reinterpret_cast<const char*>(data), size});
      const std::string text = ravo::Mutator(root, seed).mutate().write();
      // A result too long for the buffer is given up, and the unchanged input falls through to the
      // byte mutation below.
      if (text.size() <= capacity) return static_cast<std::size_t>(std::ranges::copy(text, data).out - data);
    } catch (const ravo::InputError&) {
      return LLVMFuzzerMutate(data, size, capacity);
    }
  }
  return LLVMFuzzerMutate(data, size, capacity);
}
