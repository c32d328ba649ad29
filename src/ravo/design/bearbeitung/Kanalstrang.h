#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/host/ProType.h"
#include "ravo/artikel/CRAVOArtikelliste.h"
#include "ravo/catalog/Seite.h"

namespace ravo {

/// Names a duct run of the plan by the element that it feeds. A central unit has two: the supply side's
/// outdoor-air leg and the extract side's exhaust-air leg.
struct Strangkennung {
  ElementId element = 0;
  Seite seite = Seite::Zuluft;

  bool operator==(const Strangkennung&) const = default;
};

/// The duct run of an element, alike for all kinds of element. Lengths are in m; a port is one of the at most
/// two ducts of the run, from 1. It refers to the element, so make one for each use.
/// This base class is the run of an element that has none, or is gone.
class Kanalstrang {
 public:
  virtual ~Kanalstrang() = default;

  /// Ducts, bends and the other parts of the run.
  virtual CRAVOArtikelliste ermittleArtikel() { return {}; }
  /// The real article; 0 for a port that the run lacks.
  virtual ArtikelHandle getKanalArtikel(int /*port*/) { return 0; }
  virtual double getLaenge(int /*port*/) { return 0.0; }
  /// What the label in the plan shows.
  virtual double getGesamtlaenge() { return getLaenge(1); }
  virtual bool kannZweiKanaeleHaben() const { return false; }
  /// Whether two ducts run side by side.
  virtual bool istDoppelt() const { return false; }

  /// The least length of the port's duct; nothing for a port that takes no length.
  std::optional<double> getMindestlaenge(int port);
  /// As entered, else as the set gives it.
  double getMenge(const CRAVOArtikel& artikel);

  // Each marks the project as changed.
  void setzeLaenge(int port, double laenge);
  void setzeMenge(ArtikelHandle artikel, double menge);

 private:
  virtual void schreibeLaenge(int /*port*/, double /*laenge*/) {}
  /// The entered quantities.
  virtual MengenMap* getMengen() { return nullptr; }
};

/// Never null.
std::unique_ptr<Kanalstrang> erzeugeKanalstrang(Strangkennung strang);

}  // namespace ravo
