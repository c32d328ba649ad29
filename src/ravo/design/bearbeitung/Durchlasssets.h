#pragma once

#include <optional>

#include "ravo/catalog/Typen.h"

// The two sets of a terminal: its own, which holds the valve, and that of the duct that feeds it in the room.
// Each edit designs the terminal anew and marks the project as changed.

namespace ravo {

class CLDurchlass;
struct SetTeil;

/// The articles chosen from the old set are forgotten.
void wechsleDurchlassset(CLDurchlass& durchlass, ArtikelHandle set);
/// The duct articles chosen from the old set are forgotten, and the terminal's throttles dropped.
void wechsleRaumverteilungsset(CLDurchlass& durchlass, ArtikelHandle set);

// An entry in one of the terminal's article lists, in two steps around the lists' evaluation.

/// Before it: a duct length stored as `menge` is the terminal's own from now on, and the list's throttles
/// are dropped.
void uebernehmeDurchlasseingabe(CLDurchlass& durchlass, SetTeil& teil, ArtikelHandle artikel,
                                std::optional<double> menge);
/// After it, when an article was chosen: the valve's maximum flow is checked, and a terminal below another
/// stands on its own. The valve that its own list now holds, unless 0, names it.
void schliesseDurchlasswahlAb(CLDurchlass& durchlass, bool gewaehlt, ArtikelHandle ventil);

}  // namespace ravo
