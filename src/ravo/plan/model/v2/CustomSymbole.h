#pragma once

#include <string>

#include "ravo/plan/model/Planmetrik.h"

namespace ravo {

class Plansymbol;
struct Zeichenmittel;

/// The catalog's own symbol for the article that a symbol stands for: the path, without its extension, of a
/// file that is named after the article's key and the side. Empty when there is none.
std::string sucheCustomSymbol(const Plansymbol& symbol, Strangseite seite, Zeichenmittel& mittel);

}  // namespace ravo
