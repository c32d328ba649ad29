#pragma once

#include <string>

// The projects and the catalog that the benchmarks work on.

namespace ravo {

/// Starts a project of dwellings with eight rooms, five to a floor, each a zone of its own.
void baueWohnanlage(int wohnungen);
/// Starts a project that is one zone of small rooms, half of them supply rooms, five of each to a floor.
void baueGrosseZone(int raeume);
/// The same with all the rooms in one dwelling.
void baueGrosseWohnung(int raeume);
/// Designs the current project. Ends the program when that fails, since the figures would mean nothing.
void legeAus(const std::string& preset = {});

/// Designs each of the buildings above as the benchmarks do, and writes into a folder of its own below
/// `ordner` the project, the parts list and, for each zone, the balancing files and the plan. Two builds
/// whose folders are byte-identical calculate these buildings alike.
void schreibeGebaeude(const std::string& ordner);

enum class Kurztexte { Mit, Ohne };
/// Writes Musterluft with that many more articles, in duct sets of twenty, and gives the file's path. Without
/// short texts, the check lists each of them.
std::string schreibeGrossenKatalog(int artikel, Kurztexte kurztexte = Kurztexte::Mit);

}  // namespace ravo
