#include "platform/catalog/RowIndex.h"

#include <bit>

namespace ravo {

void RowIndex::add(std::uint32_t row, const std::vector<CatalogLine>* lines) {
  // At most half full, so that a search for a missing row ends soon.
  if (2 * (size_ + 1) > slots_.size()) {
    std::vector<Slot> old = std::move(slots_);
    slots_.assign(old.empty() ? 8 : 2 * old.size(), Slot{});
    shift_ = 64 - std::countr_zero(slots_.size());
    for (const Slot& slot : old) {
      if (slot.row != 0) place(slot);
    }
  }
  if (place({row, lines})) ++size_;
}

void RowIndex::clear() {
  slots_.clear();
  size_ = 0;
  shift_ = 64;
}

bool RowIndex::place(const Slot& slot) {
  std::size_t i = slotOf(slot.row);
  while (slots_[i].row != 0 && slots_[i].row != slot.row) i = (i + 1) & (slots_.size() - 1);
  const bool isNew = slots_[i].row == 0;
  slots_[i] = slot;
  return isNew;
}

}  // namespace ravo
