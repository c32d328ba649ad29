#pragma once

#include <string>

#include "platform/common/Status.h"
#include "platform/host/ProType.h"
#include "ravo/settings/Begriffe.h"

// The steps that design a whole project. The pages run them one by one, the command line in a row.

namespace ravo {

struct Datensatz;

/// Switches the project to another manufacturer and its first preset. This deletes all networks.
/// False, and nothing changes, when it is the project's manufacturer already.
bool uebernehmeDatensatz(const Datensatz& datensatz);

/// Designs all networks anew around their terminals: for the current preset, and for the current zone
/// level when that is no longer `alteEbene`.
void legeProjektNeuAus(Zonenebene alteEbene);

/// Gives every room below the element its terminals, then calculates all networks.
void legeAlleRaeumeAus(const CProElement& element);

/// Switches the project to the catalog of that name. Without a name the project keeps its catalog, or else
/// takes the first on offer. An unknown name is refused, with those that exist.
Status waehleKatalog(const std::string& name);

/// Names and keys as the catalog has them. What is empty stays as it is, or else takes the first on offer.
struct Auslegungsvorgaben {
  std::string katalog;
  std::string preset;
  /// For the zones that have no device yet.
  std::string geraet;
};

/// Designs the project without asking anything. An unknown name is refused, with those that exist.
Status legeProjektAus(const Auslegungsvorgaben& vorgaben);

}  // namespace ravo
