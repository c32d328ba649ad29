#pragma once

#include "ravo/ui/elements/Elementseite.h"

namespace ravo {

/// The page of an outlet of the central unit. It only tells what is connected there.
class CRAVOAusgangPage : public Elementseite {
 public:
  static constexpr int kArt = 1154;
  static constexpr int kAnschluesse = 1155;

  CRAVOAusgangPage();

 private:
  void fuelle() override;
};

}  // namespace ravo
