/*
 * Writes a sheet of texts as an .xlsx file with libxlsxwriter. The exported function has the
 * library write a draft in the temp folder, reads that back into memory, deletes it and writes the
 * bytes to the requested path as a new file. While the library works, the calling thread uses the
 * C locale. An error in filling the sheet takes precedence over one in closing the workbook, and
 * either ends up as the text of the status.
 */
#include "platform/workbook/Workbook.h"

#include <locale.h>
#include <xlsxwriter.h>

#include "platform/common/Files.h"
#include "platform/common/Format.h"
#include "platform/common/Translation.h"

namespace ravo {
namespace {

/// The library prints column widths with printf, and a decimal comma there would spoil the file.
class ScopedCLocale {
 public:
  ScopedCLocale() = default;
  // The previous locale returns first, because one still in use must not be freed. If `newlocale`
  // failed, `uselocale` was given null, which only queries, and the thread kept its locale
  // throughout.
  ~ScopedCLocale() {
    ::uselocale(previous_);
    if (locale_) ::freelocale(locale_);
  }
  // A copy would free the same locale twice.
  ScopedCLocale(const ScopedCLocale&) = delete;
  ScopedCLocale& operator=(const ScopedCLocale&) = delete;

 private:
  // Must stay declared above `previous_`: members are initialised in this order, and the next one
  // already uses it.
  locale_t locale_ = ::newlocale(LC_ALL_MASK, "C", nullptr);
  locale_t previous_ = ::uselocale(locale_);
};

// The format belongs to the workbook, which frees it on closing, so an early return has nothing to
// clean up.
lxw_format* addTextFormat(lxw_workbook& workbook) {
  lxw_format* format = workbook_add_format(&workbook);
  if (!format) return nullptr;
  format_set_text_wrap(format);
  format_set_align(format, LXW_ALIGN_LEFT);
  return format;
}

lxw_error addSheet(lxw_workbook& workbook, const Worksheet& sheet) {
  lxw_worksheet* target = workbook_add_worksheet(&workbook, nullptr);
  lxw_format* plain = addTextFormat(workbook);
  lxw_format* bold = addTextFormat(workbook);
  if (!target || !plain || !bold) return LXW_ERROR_MEMORY_MALLOC_FAILED;
  format_set_bold(bold);

  // A sheet has at most LXW_COL_MAX columns; a wider row is refused, not wrapped round.
  const auto columnIndex = [](std::size_t column) { return static_cast<lxw_col_t>(column); };
  // Checked before any cast, because `lxw_col_t` has 16 bits and column 65536 would become 0.
  if (sheet.columnWidths.size() > LXW_COL_MAX) return LXW_ERROR_WORKSHEET_INDEX_OUT_OF_RANGE;
  for (std::size_t index = 0; index < sheet.columnWidths.size(); ++index) {
    const lxw_col_t column = columnIndex(index);
    const double width = sheet.columnWidths[index];
    // The default width of 0 is a marker and has to be translated, or the column would get no
    // width. The format set here also applies to the cells that are skipped as empty below.
    worksheet_set_column(target, column, column,
                         width == Worksheet::kDefaultWidth ? LXW_DEF_COL_WIDTH : width, plain);
  }
  // Rows need no check of their own: `worksheet_write_string` reports an index beyond the last row
  // as an error.
  for (lxw_row_t index = 0; index < sheet.rows.size(); ++index) {
    const Worksheet::Row& row = sheet.rows[index];
    if (row.cells.size() > LXW_COL_MAX) return LXW_ERROR_WORKSHEET_INDEX_OUT_OF_RANGE;
    for (std::size_t cell = 0; cell < row.cells.size(); ++cell) {
      const lxw_col_t column = columnIndex(cell);
      if (row.cells[cell].empty()) continue;
      const bool isBold =
          row.bold == Worksheet::Bold::All || (row.bold == Worksheet::Bold::FirstCell && column == 0);
      const lxw_error error =
          worksheet_write_string(target, index, column, row.cells[cell].c_str(), isBold ? bold : plain);
      if (error != LXW_NO_ERROR) return error;
    }
  }
  return LXW_NO_ERROR;
}

lxw_error writeXlsx(const Worksheet& sheet, const std::string& path) {
  const ScopedCLocale locale;
  std::string scratch = tempFolder();
  lxw_workbook_options options{.tmpdir = scratch.data()};
  lxw_workbook* workbook = workbook_new_opt(path.c_str(), &options);
  if (!workbook) return LXW_ERROR_MEMORY_MALLOC_FAILED;
  const lxw_error filled = addSheet(*workbook, sheet);
  // Runs even when filling failed, since closing is also what frees the workbook. A draft can
  // therefore exist after an error.
  const lxw_error closed = workbook_close(workbook);
  return filled != LXW_NO_ERROR ? filled : closed;
}

/// The library would overwrite its target, so it gets a draft to write.
Status writeNewWorkbook(const Worksheet& sheet, const std::string& path) {
  const std::string draft = tempFolder() + "workbook.xlsx";
  const lxw_error error = writeXlsx(sheet, draft);
  std::string content;
  const Status made = error == LXW_NO_ERROR
                          ? readFile(draft, content)
                          : Status::failure(formatText(tr("%s kann nicht geschrieben werden: %s"), path,
                                                       lxw_strerror(error)));
  // Removed whether or not it could be written or read; by now its content is in memory.
  removeFile(draft);
  return made ? writeNewFile(path, content) : made;
}

}  // namespace

// Declared through the interface's own type, so a definition that differs from it does not
// compile. C linkage keeps the exported name plain, as `kWriteWorkbookName` gives it.
extern "C" WriteWorkbook UtilV1_WriteWorkbook;

void UtilV1_WriteWorkbook(const Worksheet& sheet, const std::string& path, Status& status) {
  status = writeNewWorkbook(sheet, path);
}

}  // namespace ravo
