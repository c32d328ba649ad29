#pragma once

#include <cstddef>
#include <span>

#include "ravo/catalog/Typen.h"

// The project's own settings: manufacturer, preset and the number of devices.

namespace ravo {

class CRAVOGlobalSettingsElex;
struct Datensatz;

/// Finds the project's manufacturer among those on offer, which must not be empty, and takes its catalog. A
/// project without one takes the first; one whose manufacturer is no longer on offer is given the first.
/// Returns the place of the manufacturer in `datensaetze`.
std::size_t waehleDatensatzDesProjekts(CRAVOGlobalSettingsElex& global,
                                       std::span<const Datensatz> datensaetze);
/// The manufacturer that the user chose, with its catalog.
void waehleDatensatz(const Datensatz& datensatz);
/// A project that has no preset yet takes the catalog's first.
void ergaenzePreset(CRAVOGlobalSettingsElex& global);
/// Takes the preset over and designs every network anew for it.
void setzePreset(CRAVOGlobalSettingsElex& global, ArtikelHandle preset);
/// One device for the whole project, or one for each zone; the networks are designed anew for the zones.
void setzeEinGeraet(CRAVOGlobalSettingsElex& global, bool einGeraet);

}  // namespace ravo
