#pragma once

#include "ravo/settings/Begriffe.h"

// The design steps that the global settings set off when the zone level changes or building parts move.
// The design defines them; they are declared here because the settings lie below it.

namespace ravo {

/// Why the networks are designed anew.
enum class Auslegungsanlass {
  /// Other sets or another preset: devices and articles that no longer fit are replaced.
  SetsGeaendert,
  /// The new zones inherit the settings of the old level, and every terminal chooses its article again.
  EbeneGeaendert,
};

/// Rebuilds the networks of all zones around the terminals that exist. The global settings must hold the
/// new zone level already. A terminal that finds no outlet is deleted, and the user is told.
void netzAuslegen(Zonenebene alteEbene, Zonenebene neueEbene, Auslegungsanlass anlass);

/// After building parts were moved: hangs each terminal whose room now lies in another zone into that zone's
/// network. A zone without a device takes that of the zone which the terminal comes from. A terminal that
/// finds no outlet is deleted, and the user is told.
void verlegeDurchlaesseInIhreZone();

}  // namespace ravo
