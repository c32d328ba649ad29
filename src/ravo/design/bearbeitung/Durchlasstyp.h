#pragma once

#include <string_view>

#include "ravo/catalog/Typen.h"

namespace ravo {

class CLDurchlass;

/// The valve that is offered for the terminal under that text; 0 when the text is none of the choices.
ArtikelHandle findeDurchlasstyp(const CLDurchlass& durchlass, std::string_view text);
/// Replaces the valve by another of the terminal's set. The duct length stays.
void setzeDurchlasstyp(CLDurchlass& durchlass, ArtikelHandle ventil);
/// Gives another terminal the valve chosen for `vorbild`, in the variant for its number of ducts, when it has
/// the same set and side. A kitchen keeps its valve, which may be a special one for grease.
void uebertrageDurchlasstyp(CLDurchlass& anderer, const CLDurchlass& vorbild, ArtikelHandle ventil);

}  // namespace ravo
