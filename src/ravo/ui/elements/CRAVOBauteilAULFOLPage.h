#pragma once

#include "ravo/ui/elements/Leitungsseite.h"

namespace ravo {

class CLAULFOLBauteil;

/// The page of an outdoor- or exhaust-air component: its articles and those of the duct that leads to it.
class CRAVOBauteilAULFOLPage : public Leitungsseite {
 public:
  static constexpr int kBauteilart = 1106;
  static constexpr int kSeite = 1149;

  CRAVOBauteilAULFOLPage();

 private:
  void fuelle() override;
  void zeigeStartbild() override;
  Artikelregeln getRegeln(Teil teil) override;
  void nachEingabe(Teil teil, const Artikeleingabe& eingabe) override;

  CLAULFOLBauteil* getBauteil() const;
  void ermittleArtikellisten();
  /// False when one of the two sets is missing.
  bool werteSetsAus(CLAULFOLBauteil& bauteil);
};

}  // namespace ravo
