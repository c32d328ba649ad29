#pragma once

#include <string>

#include "platform/catalog/Mat.h"
#include "platform/common/Status.h"
#include "ravo/output/export/Settabelle.h"

// Writes all article sets of a catalog to a workbook, for the catalog's authors to review.

namespace ravo {

/// Exports the project's catalog to a file that the user chooses, then opens that file.
void exportiereSets(const Exportspalten& spalten = {});

/// Adds ".xlsx" to a file name that has no dot.
std::string mitExcelEndung(const std::string& pfad);

/// `katalog` is a node "Lueftung". A file that exists is never overwritten.
Status schreibeExcelDatei(MatNode katalog, const std::string& pfad, const Exportspalten& spalten = {});

}  // namespace ravo
