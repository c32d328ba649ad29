#pragma once

#include <map>

#include "platform/catalog/Mat.h"

namespace ravo {

/// In place of a preset or an article: the user's own settings. Never passed to the catalog library.
inline constexpr ArtikelHandle kManuell = 99;

/// Quantity per article: pieces, or metres of a duct.
using MengenMap = std::map<ArtikelHandle, double>;
/// The article chosen from each group of alternatives in a set, by group number.
using AuswahlMap = std::map<int, ArtikelHandle>;

/// The tables below "Klassifizierung". An article may stand in several; none stands in `Keine`.
enum class Klasse {
  Kanal,
  Bogen,
  Verteiler,
  Durchlass,
  Zentralgeraet,
  Bedienelement,
  Drossel,
  Materialuebergang,
  TStueck,
  Blinddeckel,
  AussenFortluftBauteil,
  AussenFortluft,
  Schalldaempfer,
  Kreuzungsstueck,
  Keine,
};

}  // namespace ravo
