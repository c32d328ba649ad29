#pragma once

#include "ravo/settings/Begriffe.h"

// The steps of the design that the settings set off. The design defines them; they are declared here because
// the settings lie below it.

namespace ravo {

class CRAVORaumdatenElex;
class CRAVOZentralgeraetSettingsElex;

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

/// Calculates the losses of the zone's network and balances both sides. With `csv` each balancing stage is
/// written to a file.
void berechneDruckverlusteUndAbgleich(CRAVOZentralgeraetSettingsElex& zone, bool csv);
/// Reports the terminals that cannot absorb their residual difference, and a side whose worst strand does
/// not leave the first of its distributors.
void pruefeAbgleich(CRAVOZentralgeraetSettingsElex& zone);

/// Gives a room without terminals as many as its flow needs, or with `weitererDurchlass` an equipped room
/// one more.
void erzeugeDurchlaesse(CRAVORaumdatenElex& daten, bool weitererDurchlass);
/// Moves or deletes the room's terminals after its kind has changed.
void ordneDurchlaesseZu(CRAVORaumdatenElex& daten);

}  // namespace ravo
