#pragma once

#include <string>
#include <vector>

// Tells the author of a catalog what is missing or inconsistent in it. The design never reads the result.

namespace ravo {

struct Pruefprotokoll {
  /// One per line of the log; an entry may hold line breaks of its own.
  std::vector<std::string> eintraege;
  /// Whether any section has found something.
  bool beanstandet = false;
};

/// Appends the sections for the catalog library's current catalog, provided it holds ventilation data.
void pruefeKatalogdaten(Pruefprotokoll& protokoll);

/// The whole log, over all installed catalogs. A catalog file that cannot be read is a finding too.
Pruefprotokoll pruefeAlleKataloge();

/// Writes the log into the temporary folder and opens it.
void zeigePruefprotokoll(const Pruefprotokoll& protokoll);

}  // namespace ravo
