#pragma once

#include "ravo/ui/elements/Leitungsseite.h"

namespace ravo {

class CLTStueck;

/// The page of a T-piece: its flow, its articles and those of the main duct that leads to it.
class CRAVOTStueckPage : public Leitungsseite {
 public:
  CRAVOTStueckPage();

 private:
  void fuelle() override;
  void zeigeStartbild() override;
  Artikelregeln getRegeln(Teil teil) override;
  void nachEingabe(Teil teil, const Artikeleingabe& eingabe) override;

  CLTStueck* getTStueck() const;
  void ermittleArtikellisten(CLTStueck& tstueck);
};

}  // namespace ravo
