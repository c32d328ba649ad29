/*
 * Keeps pointers to the registered print groups, sorted by rank as they are inserted.
 */
#include "platform/print/CAusgabeItem.h"

#include <algorithm>

namespace ravo {
namespace {

std::vector<const CAusgabeItem*>& groups() {
  static std::vector<const CAusgabeItem*> registered;
  return registered;
}

}  // namespace

void rkRegisterAusgabe(const CAusgabeItem& group) {
  if (std::ranges::count(groups(), &group) > 0) return;
  // upper_bound puts a newcomer behind groups of equal rank, so these keep their order of
  // registration.
  groups().insert(std::ranges::upper_bound(groups(), group.rank, {}, &CAusgabeItem::rank), &group);
}

const std::vector<const CAusgabeItem*>& rkGetAusgaben() { return groups(); }

}  // namespace ravo
