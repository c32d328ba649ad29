#pragma once

#include <string_view>

#include "platform/catalog/Mat.h"
#include "platform/common/Json.h"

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

void entferneZeile(std::string_view pfad, std::string_view schluessel);
void entferneKnoten(std::string_view pfad);

}  // namespace ravo
