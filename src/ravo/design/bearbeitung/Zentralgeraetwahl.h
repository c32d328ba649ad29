#pragma once

#include "ravo/catalog/Typen.h"

namespace ravo {

class CRAVOZentralgeraetSettingsElex;

/// Puts the control set into the zone and forgets what the user has entered for the set before it.
void setzeBedienelementset(CRAVOZentralgeraetSettingsElex& zone, ArtikelHandle set);
/// Keeps the user's entries for the set; only a set other than the zone's marks the project as changed.
void behalteBedienelementset(CRAVOZentralgeraetSettingsElex& zone, ArtikelHandle set);
/// Takes over a control set of the same group: the user's entries stay as far as their article is itself one
/// of the device's control sets. The project is marked as changed.
void waehleBedienelementset(CRAVOZentralgeraetSettingsElex& zone, ArtikelHandle set);
/// Puts another device into the zone in place of one that can no longer be offered, and takes over its data.
/// The project is marked as changed.
void ersetzeZentralgeraet(CRAVOZentralgeraetSettingsElex& zone, ArtikelHandle geraet);
/// Brings the articles, the outside and exhaust air parts and the distributor outlets in line with the
/// device.
void aktualisiereGeraeteteile(CRAVOZentralgeraetSettingsElex& zone);

}  // namespace ravo
