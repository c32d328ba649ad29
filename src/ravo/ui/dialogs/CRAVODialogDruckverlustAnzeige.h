#pragma once

#include <string_view>

#include "platform/ui/CDialogExt.h"
#include "platform/ui/CListenGrid.h"
#include "ravo/network/CRAVOBautMitDruckverl.h"

namespace ravo {

/// Shows the components that make up the pressure loss of a network element and of its feed duct.
class CRAVODialogDruckverlustAnzeige : public CDialogExt {
 public:
  static constexpr int kHauptSumme = 1022;
  static constexpr int kZuleitungSumme = 1023;
  static constexpr int kZuleitungGrid = 1093;
  static constexpr int kHauptGrid = 1127;

  struct Verluste {
    Bauteilliste bauteile;
    /// In Pa.
    double summe = 0.0;
  };

  CRAVODialogDruckverlustAnzeige(std::string_view name, Verluste haupt, Verluste zuleitung);

 private:
  void DoDataExchange(CDataExchange& dx) override;

  Verluste haupt_;
  Verluste zuleitung_;
  CListenGrid hauptGrid_;
  CListenGrid zuleitungGrid_;
};

}  // namespace ravo
