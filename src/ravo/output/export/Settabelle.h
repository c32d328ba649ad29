#pragma once

#include "platform/catalog/Mat.h"
#include "platform/workbook/Workbook.h"

namespace ravo {

/// The optional columns of the article sets' sheet.
struct Exportspalten {
  enum class Flags { Keine, AlsZahl, AlsSpalten };

  bool minVolumenstrom = true;
  bool maxVolumenstrom = true;
  bool minMenge = true;
  bool maxMenge = true;
  bool standardmenge = true;
  Flags flags = Flags::AlsSpalten;
};

/// The node whose set tables are exported; 0 when the catalog has none.
MatNode getSetabschnitt(MatNode katalog);

/// A header, then for each set a block with its name, its properties and one row per article.
Worksheet baueSettabelle(MatNode katalog, const Exportspalten& spalten);

}  // namespace ravo
