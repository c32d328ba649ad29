#pragma once

#include "ravo/catalog/Seite.h"

namespace ravo {

/// In a plan y grows downwards.
struct Planpunkt {
  double x = 0.0;
  double y = 0.0;

  bool operator==(const Planpunkt&) const = default;
  friend Planpunkt operator+(Planpunkt a, Planpunkt b) { return {a.x + b.x, a.y + b.y}; }
};

struct Planrechteck {
  double x = 0.0;
  double y = 0.0;
  double breite = 0.0;
  double hoehe = 0.0;

  bool operator==(const Planrechteck&) const = default;

  Planpunkt ecke() const { return {x, y}; }
  double rechts() const { return x + breite; }
  double unten() const { return y + hoehe; }
  double mitteX() const { return x + breite * 0.5; }
  double mitteY() const { return y + hoehe * 0.5; }

  // Supply air is drawn left of the building and extract air right of it.
  /// The edge that faces the building.
  double innenkante(Seite seite) const { return seite == Seite::Zuluft ? rechts() : x; }
  /// The edge that faces the side's page margin.
  double aussenkante(Seite seite) const { return seite == Seite::Zuluft ? x : rechts(); }

  Planrechteck verschoben(Planpunkt um) const { return {x + um.x, y + um.y, breite, hoehe}; }
  /// The edges count as inside.
  bool enthaelt(Planpunkt punkt) const {
    return x <= punkt.x && punkt.x <= rechts() && y <= punkt.y && punkt.y <= unten();
  }
};

/// The sign of a move in x towards the building.
inline double zumGebaeude(Seite seite) { return seite == Seite::Zuluft ? 1.0 : -1.0; }

}  // namespace ravo
