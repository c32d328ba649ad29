#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/common/Text.h"
#include "support/Process.h"

namespace ravo {

/// The rows of a workbook as an independent reader, openpyxl, finds them, without the empty cells at their
/// ends. A bold cell begins with "*", and one that is no text with "!". The column widths come as a last row.
inline std::vector<std::vector<std::string>> readSpreadsheet(const std::string& path) {
  constexpr const char* kScript = R"(
import openpyxl, sys
sys.stdout.reconfigure(encoding='utf-8')
sheet = openpyxl.load_workbook(sys.argv[1]).active
def text(cell):
    if cell.value is None:
        return ''
    return '!' * (cell.data_type != 's') + '*' * bool(cell.font.b) + str(cell.value)
for row in sheet.iter_rows():
    print('\t'.join(map(text, row)).rstrip('\t'))
print('\t'.join(str(int(column.width)) for column in sheet.column_dimensions.values()), end='')
)";
  // The system's interpreter is the one that sees the distribution's packages.
  const ProcessResult result = runProgram({"/usr/bin/python3", "-c", kScript, path});
  if (result.status != 0) throw std::runtime_error(result.errors);
  std::vector<std::vector<std::string>> rows;
  for (const std::string& line : split(result.output, '\n')) rows.push_back(split(line, '\t'));
  return rows;
}

}  // namespace ravo
