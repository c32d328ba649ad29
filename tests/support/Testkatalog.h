#pragma once

#include <string_view>

#include <string>

#include "platform/catalog/Mat.h"
#include "platform/common/Json.h"
#include "ravo/catalog/Flags.h"

// Small catalogs written in a test, and changes to a catalog that is loaded. Each function throws when
// something it is given does not exist or is refused.

namespace ravo {

/// Loads a catalog and makes it the current one and, if the project has global settings, the project's.
/// `json` is a whole catalog file, or only its node "Lueftung": {"rows": …, "nodes": …}. Gives that node.
MatNode ladeTestkatalog(std::string_view json = "{}", std::string_view name = "Test");

/// The handle of a key, looked for in the current catalog first.
ArtikelHandle handleVon(std::string_view schluessel);

// A path names nodes below "Lueftung" in the current catalog, as in "WoLuft/Sets_Verteiler/VT8". The empty
// path is "Lueftung" itself, and a path that begins with "/" starts at the catalog: "/StringTable".

MatNode katalogknoten(std::string_view pfad);

// These add the nodes and the rows that are missing.

/// `zeilen` is JSON, written like a node's "rows": {"KEY": [1, "text"], "OTHER": {"9": "0x2"}}.
void setzeZeilen(std::string_view pfad, std::string_view zeilen);
/// `Json()` empties the cell.
void setzeZelle(std::string_view pfad, std::string_view schluessel, int spalte, const Json& wert,
                int linie = 0);

/// A row of a set's content table, by its columns.
struct Setartikel {
  /// Rows of one group are alternatives; 0: none.
  int gruppe = 0;
  /// Keys separated by ";"; empty when the article needs no other.
  std::string fuehrungsartikel = {};
  double minMenge = 0.0;
  double maxMenge = 0.0;
  /// -1 where the quantity is computed.
  double standardmenge = 0.0;
  double minVolumenstrom = 0.0;
  /// 0: no limit.
  double maxVolumenstrom = 0.0;
  int anschluesse = 0;
  int ordnung = 0;
  ArtikelFlags flags = {};
};
/// Adds the row to a set's content table, or gives a row there these columns.
void setzeSetartikel(std::string_view pfad, std::string_view schluessel, const Setartikel& artikel);

void entferneZeile(std::string_view pfad, std::string_view schluessel);
void entferneKnoten(std::string_view pfad);

}  // namespace ravo
