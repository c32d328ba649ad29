#pragma once

#include "ravo/catalog/Seite.h"

namespace ravo {

class CRAVOZentralgeraetSettingsElex;

/// Sets the throttles of one side, by the catalog's method, so that each strand comes as close as it can to
/// the loss of the worst one. Expects open throttles and fresh strand losses. With `csv` the strands are
/// written to a file after each stage.
void abgleichen(CRAVOZentralgeraetSettingsElex& zone, Seite seite, bool csv);

}  // namespace ravo
