/*
 * Stores rows by open addressing: rows_ and lines_ share slot numbers, and a taken slot sends the
 * search on to the next, wrapping at the end. add() makes room before place() probes, since
 * probing needs a free slot to stop at.
 */
#include "platform/catalog/RowIndex.h"

#include <algorithm>
#include <bit>

namespace ravo {

void RowIndex::add(std::uint32_t row, const std::vector<CatalogLine>* lines) {
  reserve(size_ + 1);
  if (place(row, lines)) ++size_;
}

void RowIndex::reserve(std::size_t rows) {
  // At most half full, so that a search for a missing row ends soon.
  if (2 * rows <= rows_.size()) return;
  const std::vector<std::uint32_t> oldRows = std::move(rows_);
  const std::vector<const std::vector<CatalogLine>*> oldLines = std::move(lines_);
  // The wrapping mask needs a power of two: 5 rows ask for 10 slots and get 16.
  const std::size_t slots = std::bit_ceil(std::max<std::size_t>(2 * rows, 8));
  rows_.assign(slots, 0);
  lines_.assign(slots, nullptr);
  // For 16 slots the shift is 60, leaving the top four bits as slots 0 to 15.
  shift_ = 64 - std::countr_zero(slots);
  for (std::size_t i = 0; i < oldRows.size(); ++i) {
    if (oldRows[i] != 0) place(oldRows[i], oldLines[i]);
  }
}

void RowIndex::clear() {
  rows_.clear();
  lines_.clear();
  size_ = 0;
  shift_ = 64;
}

bool RowIndex::place(std::uint32_t row, const std::vector<CatalogLine>* lines) {
  std::size_t i = slotOf(row);
  while (rows_[i] != 0 && rows_[i] != row) i = (i + 1) & (rows_.size() - 1);
  const bool isNew = rows_[i] == 0;
  rows_[i] = row;
  lines_[i] = lines;
  return isNew;
}

}  // namespace ravo
