#pragma once

#include <optional>

#include "ravo/catalog/Typen.h"

namespace ravo {

struct SetTeil;

/// After an entry in an element's article list: its throttles are dropped, as the balancing must place them
/// anew, and a quantity that was entered is stored.
void uebernehmeArtikeleingabe(SetTeil& teil, ArtikelHandle artikel, std::optional<double> menge);
/// Forgets the user's choices of articles, and the throttles with them, when the set changes.
void verwirfAuswahl(SetTeil& teil);

}  // namespace ravo
