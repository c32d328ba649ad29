#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/host/ProType.h"

namespace ravo {

/// The building part that a network element serves: a central unit's zone, a terminal's room. It is a member
/// of that element, and keeps an index through which the element is found without a walk of the network.
class Ortsverweis {
 public:
  explicit Ortsverweis(CProElement& element);
  ~Ortsverweis();
  Ortsverweis(const Ortsverweis&) = delete;
  Ortsverweis& operator=(const Ortsverweis&) = delete;

  /// 0 for none.
  ElementId id() const { return ort_; }
  void setze(ElementId ort);

  /// The elements of that type below `wurzel` that refer to `ort`, in the order of a walk.
  static std::vector<CProElement*> alle(enProType typ, ElementId ort, const CProElement& wurzel);
  /// The same in no particular order, which spares the sorting.
  static std::vector<CProElement*> alleUngeordnet(enProType typ, ElementId ort, const CProElement& wurzel);
  /// The first of them, or null.
  static CProElement* erstes(enProType typ, ElementId ort, const CProElement& wurzel);
  /// Moves on whenever any element's location changes.
  static std::uint64_t stand();

 private:
  struct Index;
  static const std::shared_ptr<Index>& index();

  CProElement& element_;
  ElementId ort_ = 0;
  /// Shared, because elements may outlive the static objects of this library.
  std::shared_ptr<Index> index_;
};

}  // namespace ravo
