#pragma once

#include "ravo/settings/Auslegungsschritte.h"

// The steps of the design that the settings set off, and those that the pages and menus call.

namespace ravo {

class CRAVORaumdatenElex;

/// Makes the settings use these steps. Call it before CRavoApp::initModul().
void installiereAuslegung();

/// A terminal that finds no outlet is deleted, and the user is told.
void netzAuslegen(Zonenebene alteEbene, Zonenebene neueEbene, Auslegungsanlass anlass);
/// A zone without a device takes that of the zone which the terminal comes from. A terminal that finds no
/// outlet is deleted, and the user is told.
void verlegeDurchlaesseInIhreZone();
void berechneDruckverlusteUndAbgleich(CRAVOZentralgeraetSettingsElex& zone, bool csv);
/// Also a side whose worst strand does not leave the first of its distributors.
void pruefeAbgleich(CRAVOZentralgeraetSettingsElex& zone);

/// Gives a room without terminals as many as its flow needs, or with `weitererDurchlass` an equipped room
/// one more.
void erzeugeDurchlaesse(CRAVORaumdatenElex& daten, bool weitererDurchlass);
/// Moves or deletes the room's terminals after its kind has changed.
void ordneDurchlaesseZu(CRAVORaumdatenElex& daten);

}  // namespace ravo
