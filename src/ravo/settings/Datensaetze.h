#pragma once

#include <string>
#include <vector>

#include "platform/catalog/Mat.h"

namespace ravo {

/// An installed catalog that holds ventilation data.
struct Datensatz {
  std::string katalogName;
  std::string hersteller;
  /// Its node "Lueftung".
  MatNode katalog = 0;
};

/// In the order in which they are offered.
std::vector<Datensatz> listeDatensaetze();

/// The manufacturer's name in the catalog that has this root node.
std::string getHerstellerName(MatNode katalogWurzel);

}  // namespace ravo
