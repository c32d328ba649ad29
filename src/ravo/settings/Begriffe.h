#pragma once

#include <cstddef>

// The codes that the settings objects hand out. Their values are saved with the project.

namespace ravo {

/// The building level at which each part has a ventilation unit of its own.
enum class Zonenebene { Projekt = 0, Bauabschnitt = 1, Geschoss = 2, Wohnung = 3 };

enum class Raumart {
  Zuluft = 0,
  Ueberstroem = 1,
  Abluft = 2,
  NichtBelueftet = 3,
  Unbestimmt = 4,
  ZuAbluft = 5,
};

/// The parts of a zone's network; the zone settings keep one article set for each.
enum class Abschnitt {
  Aussenluft = 0,       ///< Duct from the outdoor-air penetration to the device.
  Fortluft = 1,         ///< Duct from the device to the exhaust-air penetration.
  Hauptverteilung = 2,  ///< Duct from the device to a central distributor or T-piece.
  Unterverteilung = 3,  ///< Duct from a central distributor to a sub-distributor.
  Raumversorgung = 4,   ///< Duct from the last distributor to a terminal.
  Zentralverteiler = 5,
  Unterverteiler = 6,
  Geraet = 7,
  DezentraleHauptverteilung = 9,  ///< Duct between chained distributors; computed, not stored.
  AussenluftBauteil = 10,
  FortluftBauteil = 11,
  AussenluftBauteilKanal = 12,
  FortluftBauteilKanal = 13,
  Bedienelement = 14,
};

/// Where the outdoor or the exhaust air passes the building's envelope.
enum class Durchfuehrungsart { Wand, Flachdach, Schraegdach, Erdwaerme };

/// The sets of the central unit whose quantities and alternatives the user can edit.
enum class Geraeteteil { Geraet, Aussenluft, Fortluft, Bedienelement };
inline constexpr std::size_t kAnzahlGeraeteteile = static_cast<std::size_t>(Geraeteteil::Bedienelement) + 1;

}  // namespace ravo
