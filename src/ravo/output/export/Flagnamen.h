#pragma once

#include <span>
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

}  // namespace ravo
