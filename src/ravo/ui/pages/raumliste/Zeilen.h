#pragma once

#include <vector>

#include "platform/host/ProType.h"

// The columns and rows of the room list.

namespace ravo {

namespace RaumlistenSpalte {
enum : int {
  Bild,
  Lueftungsart,
  Ort,
  Breite,
  Laenge,
  Flaeche,
  Zuluftfaktor,
  Raumvolumenstrom,
  Ventilvolumenstrom,
  Bezeichnung,
  Kanallaenge,
  Set,
  Blende,
  Druckverlust,
  Fehler,
};
}  // namespace RaumlistenSpalte

struct Sortierung {
  static constexpr int kKeine = -1;

  int spalte = kKeine;
  bool aufsteigend = true;

  /// What a click on the header leads to: ascending, then descending, then the order of the building.
  Sortierung nachKlickAuf(int geklickt) const;
};

/// The floors and dwellings below the element, each followed by its rooms in sorted order. A room that has
/// terminals appears as these.
std::vector<ElementId> baueZeilen(const CProElement& element, Sortierung sortierung);
/// Whether it is a floor or a dwelling.
bool istGruppenzeile(const CProElement& element);

}  // namespace ravo
