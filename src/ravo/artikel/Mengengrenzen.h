#pragma once

#include <string>
#include <vector>

#include "ravo/catalog/Typen.h"

namespace ravo {

/// One line for each article whose quantity lies outside the range that its set allows.
struct MengenAusserhalb {
  std::vector<std::string> unterMinimum;
  std::vector<std::string> ueberMaximum;
};

/// `klasse` tells the kind of set: of a terminal, distributor, device or duct.
MengenAusserhalb getArtikelMengenText(ArtikelHandle set, Klasse klasse, const MengenMap& mengen);

}  // namespace ravo
