#pragma once

#include "ravo/settings/Begriffe.h"

namespace ravo {

class CRAVOZentralgeraetSettingsElex;

/// Why the networks are designed anew.
enum class Auslegungsanlass {
  /// Other sets or another preset: devices and articles that no longer fit are replaced.
  SetsGeaendert,
  /// The new zones inherit the settings of the old level, and every terminal chooses its article again.
  EbeneGeaendert,
};

/// The steps of the design that the settings set off. The settings lie below the design, so the design
/// installs them (`installiereAuslegung`).
class Auslegungsschritte {
 public:
  virtual ~Auslegungsschritte() = default;

  /// Rebuilds the networks of all zones around the terminals that exist. The global settings must hold the
  /// new zone level already.
  virtual void netzAuslegen(Zonenebene alteEbene, Zonenebene neueEbene, Auslegungsanlass anlass) = 0;
  /// After building parts were moved: hangs each terminal whose room now lies in another zone into that
  /// zone's network.
  virtual void verlegeDurchlaesseInIhreZone() = 0;
  /// Calculates the losses of the zone's network and balances both sides. With `csv` each balancing stage
  /// is written to a file.
  virtual void berechneDruckverlusteUndAbgleich(CRAVOZentralgeraetSettingsElex& zone, bool csv) = 0;
  /// Reports the terminals that cannot absorb their residual difference.
  virtual void pruefeAbgleich(CRAVOZentralgeraetSettingsElex& zone) = 0;
};

/// Throws std::logic_error while none is installed.
Auslegungsschritte& auslegung();
void setAuslegung(Auslegungsschritte* schritte);

}  // namespace ravo
