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
    if (rows_.empty()) return nullptr;
    for (std::size_t i = slotOf(row);; i = (i + 1) & (rows_.size() - 1)) {
      if (rows_[i] == row) return lines_[i];
      if (rows_[i] == 0) return nullptr;
    }
  }

  /// `row` is never 0, and the lines stay where they are until the row is removed or the index cleared. A
  /// row that is there already gets the new lines.
  void add(std::uint32_t row, const std::vector<CatalogLine>* lines);
  void clear();
  /// Room for that many rows in all, so that loading a table does not grow the index step by step.
  void reserve(std::size_t rows);

 private:
  std::size_t slotOf(std::uint32_t row) const {
    // Fibonacci hashing spreads consecutive handles; the top bits index the table.
    return static_cast<std::size_t>((row * 0x9E3779B97F4A7C15ull) >> shift_);
  }
  /// False when the row was there already.
  bool place(std::uint32_t row, const std::vector<CatalogLine>* lines);

  // A search reads only the handles, which are packed closer than the pointers; 0 marks a free slot.
  std::vector<std::uint32_t> rows_;
  std::vector<const std::vector<CatalogLine>*> lines_;
  std::size_t size_ = 0;
  int shift_ = 64;
};

}  // namespace ravo
