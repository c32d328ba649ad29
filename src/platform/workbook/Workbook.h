#pragma once

#include <string>
#include <vector>

#include "platform/common/Status.h"

// The interface of the workbook writer. Nobody links that library: it is loaded when it is first needed.

namespace ravo {

/// A sheet of texts, left-aligned and wrapped. No cell is read as a number or a formula.
struct Worksheet {
  enum class Bold { None, FirstCell, All };

  struct Row {
    std::vector<std::string> cells;
    Bold bold = Bold::None;
  };

  static constexpr double kDefaultWidth = 0.0;

  std::vector<Row> rows;
  /// In characters.
  std::vector<double> columnWidths;
};

/// Writes the sheet as a new .xlsx file. A file that exists is never overwritten.
using WriteWorkbook = void(const Worksheet& sheet, const std::string& path, Status& status);

inline constexpr const char* kWorkbookLibrary = "UtilV1_Workbook.so";
/// The library's one function, and its number as messages give it.
inline constexpr const char* kWriteWorkbookName = "UtilV1_WriteWorkbook";
inline constexpr int kWriteWorkbookOrdinal = 1;

}  // namespace ravo
