#include "ravo/output/export/Setexport.h"

#include "platform/common/Files.h"
#include "platform/common/Prompts.h"
#include "platform/common/Text.h"
#include "platform/common/Translation.h"
#include "platform/ui/CFileDialog.h"
#include "ravo/catalog/KatalogWahl.h"
#include "ravo/module/Bibliothekslader.h"

namespace ravo {
namespace {

/// Null when the writer is not installed; the user is told so the first time.
WriteWorkbook* schreiber() {
  static void* const funktion = bindeFunktion({kWorkbookLibrary, kWriteWorkbookName, kWriteWorkbookOrdinal});
  return reinterpret_cast<WriteWorkbook*>(funktion);
}

void exportiereSetsNachExcel(MatNode katalog, const Exportspalten& spalten) {
  if (!getSetabschnitt(katalog)) return;
  const CFileDialog dialog{.mode = CFileDialog::Mode::Save,
                           .title = "Zieldatei auswählen oder eine neue Datei erstellen",
                           .initialName = "Excel-Struktur-Datei",
                           .filter = "Excel-Strukturdateien (*.xls *.xlsx)",
                           .confirmOverwrite = false};
  const std::optional<std::string> gewaehlt = dialog.DoModal();
  if (!gewaehlt || !schreiber()) return;

  const std::string pfad = mitExcelEndung(*gewaehlt);
  if (const Status status = schreibeExcelDatei(katalog, pfad, spalten); !status) showFailure(status.reason());
  if (fileExists(pfad)) prompts().openFile(pfad, WhenUnopened::Report);
}

}  // namespace

void exportiereSets(const Exportspalten& spalten) { exportiereSetsNachExcel(projektKatalog(), spalten); }

std::string mitExcelEndung(const std::string& pfad) {
  return contains(fileNameOf(pfad), ".") ? pfad : pfad + ".xlsx";
}

Status schreibeExcelDatei(MatNode katalog, const std::string& pfad, const Exportspalten& spalten) {
  if (!getSetabschnitt(katalog)) return Status::failure(tr("Es sind keine Lüftungsdaten vorhanden."));
  WriteWorkbook* const schreibe = schreiber();
  if (!schreibe) return Status::failure(tr("Die Arbeitsmappe wurde nicht geschrieben."));
  if (fileExists(pfad)) return Status::failure("Bitte eine neue Datei erstellen!");

  const WaitCursor warten;
  Status status;
  schreibe(baueSettabelle(katalog, spalten), pfad, status);
  return status;
}

}  // namespace ravo
