#pragma once

#include <cstdint>
#include <vector>

#include "platform/catalog/CatalogFile.h"

namespace ravo {

/// Finds the lines of a table's row by its handle. Callers ask for rows by the million, most often only
/// whether a table has one; a standard hash map divides for every node that it looks at, and this table never
/// does. It holds pointers to lines that live elsewhere.
class RowIndex {
 public:
  const std::vector<CatalogLine>* find(std::uint32_t row) const {
    if (slots_.empty()) return nullptr;
    for (std::size_t i = slotOf(row);; i = (i + 1) & (slots_.size() - 1)) {
      if (slots_[i].row == row) return slots_[i].lines;
      if (slots_[i].row == 0) return nullptr;
    }
  }

  /// `row` is never 0, and the lines stay where they are until the row is removed or the index cleared. A
  /// row that is there already gets the new lines.
  void add(std::uint32_t row, const std::vector<CatalogLine>* lines);
  void clear();

 private:
  struct Slot {
    std::uint32_t row = 0;
    const std::vector<CatalogLine>* lines = nullptr;
  };

  std::size_t slotOf(std::uint32_t row) const {
    // Fibonacci hashing spreads consecutive handles; the top bits index the table.
    return static_cast<std::size_t>((row * 0x9E3779B97F4A7C15ull) >> shift_);
  }
  /// False when the row was there already.
  bool place(const Slot& slot);

  std::vector<Slot> slots_;
  std::size_t size_ = 0;
  int shift_ = 64;
};

}  // namespace ravo
