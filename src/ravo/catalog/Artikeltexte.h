#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ravo/catalog/Typen.h"

namespace ravo {

class CProElement;

/// A pseudo-article's own text, else the description of the real article. It may hold line breaks.
std::string getArtikelText(ArtikelHandle artikel);
std::string getArtikelTextImKatalog(MatNode katalog, ArtikelHandle artikel);

/// The file name of an operating element's picture.
std::string getBedienelementText(MatNode katalog, ArtikelHandle geraet, ArtikelHandle bedienelement);
/// The name of the group that an operating element is offered in.
std::string getBedienelementBezeichnung(ArtikelHandle geraet, ArtikelHandle bedienelement);

/// Empty unless the article's picture file exists.
std::string getArtikelBildPfad(ArtikelHandle artikel);

/// The articles of ";"-separated keys, up to the first empty one; 0 for an unknown key. Line breaks are
/// ignored. Keys are looked up first in the catalog that holds `knoten`, by default the current one.
std::vector<ArtikelHandle> uebernehmeArtikelAusText(std::string_view text, MatNode knoten = 0);

// Characters that the labels of the plan do not show.

std::vector<std::string> sammleSonderzeichen(std::string_view text);
bool enthaeltSonderzeichen(std::string_view text);
/// What is written in place of "&"; empty for any other text.
std::string getUndErsatz(std::string_view sonderzeichen);
std::string ersetzePlatzhalter(std::string_view text);
/// The same for an element's display name; empty for null.
std::string ersetzePlatzhalterText(const CProElement* element);

}  // namespace ravo
