#pragma once

#include <string_view>

#include "ravo/catalog/Seite.h"

namespace ravo {

class CLAusgang;

/// As files name a side; not translated.
constexpr std::string_view getSeitenname(Seite seite) { return seite == Seite::Zuluft ? "Zuluft" : "Abluft"; }

/// Writes every strand behind an indoor outlet, with all its flows and losses, to a ";"-separated file in the
/// temporary folder and opens it. A file that cannot be written is reported and not opened.
void schreibeDruckverlustCsv(const CLAusgang& ausgang, std::string_view dateiname = {});

}  // namespace ravo
