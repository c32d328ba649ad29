#pragma once

#include "ravo/catalog/Typen.h"

namespace ravo {

/// Stores a quantity entered in an article list. With `ersetztVarianten`, an article that is no duct drops
/// the entries of the other variants of its real article, so that only one of them is ordered.
void setzeArtikelmenge(MengenMap& mengen, ArtikelHandle artikel, double menge, bool ersetztVarianten);

}  // namespace ravo
