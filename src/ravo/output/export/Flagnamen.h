#pragma once

#include <span>
#include <string>
#include <string_view>

#include "ravo/catalog/Flags.h"

// What the catalog's flags are called, in the order in which the export lists them. No name is translated
// yet.

namespace ravo {

struct Artikelflagname {
  ArtikelFlag flag;
  std::string_view name;
  /// Of the flag's column, in characters.
  double spaltenbreite;
};

struct Setflagname {
  SetFlag flag;
  std::string_view name;
};

std::span<const Artikelflagname> artikelflagnamen();
std::span<const Setflagname> setflagnamen();

/// Translated; empty for a value that has no name, such as a combination of flags.
std::string getArtikelFlagName(ArtikelFlag flag);
std::string getSetFlagName(SetFlag flag);

}  // namespace ravo
