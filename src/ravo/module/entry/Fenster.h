#pragma once

#include "ravo/module/Oberflaeche.h"

namespace ravo {

/// The module with its pages, dialogs and prints.
class Fenster final : public Oberflaeche {
 public:
  /// Makes the engine use the windows. Call it before CRavoApp::initModul().
  static void installiere();

  void registriereSeiten() override;
  void definiereDruckausgaben() override;
  PageClass getPlanKlasse(int version) const override;
  PageClass getZentralgeraetSeite() const override;
  bool waehleZentralgeraet(CRAVOZentralgeraetSettingsElex& zone, std::string_view titel) override;
  void oeffneAllgemeineEinstellungen() override;
};

}  // namespace ravo
