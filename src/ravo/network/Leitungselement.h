#pragma once

#include "ravo/catalog/Seite.h"
#include "ravo/network/Netzelement.h"
#include "ravo/network/SetTeil.h"

namespace ravo {

/// A network element that is made of two sets: its own, and that of the duct leading to it. Terminals,
/// distributors, T-pieces and outdoor/exhaust-air components are such.
class Leitungselement : public Netzelement {
 public:
  SetTeil& eigenTeil() { return eigenTeil_; }
  const SetTeil& eigenTeil() const { return eigenTeil_; }
  SetTeil& kanalTeil() { return kanalTeil_; }
  const SetTeil& kanalTeil() const { return kanalTeil_; }

  /// Whether the air flows towards the rooms: supply air, and outdoor air.
  bool istZuluft() const { return seite_ == Seite::Zuluft; }
  Seite getSeite() const { return seite_; }
  void setSeite(Seite seite) { seite_ = seite; }

 protected:
  using Netzelement::Netzelement;

  // The four maps as every record holds them: both quantity maps, then both choice maps.
  static void setFelder(auto& element, auto& satz) {
    satz.mengen(element.eigenTeil().mengen);
    satz.mengen(element.kanalTeil().mengen);
    satz.auswahl(element.eigenTeil().auswahl);
    satz.auswahl(element.kanalTeil().auswahl);
  }
  void seitenFeld(DatensatzSchreiber& satz) const;
  void seitenFeld(DatensatzLeser& satz);

 private:
  SetTeil eigenTeil_;
  SetTeil kanalTeil_;
  Seite seite_ = Seite::Zuluft;
};

}  // namespace ravo
