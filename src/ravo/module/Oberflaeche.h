#pragma once

#include <string_view>

#include "platform/host/ProType.h"

namespace ravo {

class CRAVOZentralgeraetSettingsElex;

// The page titles by which the plan pages are found again; not yet translated.
inline constexpr std::string_view kTitelRaumliste = "Raumliste";
inline constexpr std::string_view kTitelLuftmengenplan = "Luftmengenplan";

/// The module's windows, as far as the engine reaches them. This base class is the module without windows:
/// it has no pages, and every dialog is cancelled.
class Oberflaeche {
 public:
  virtual ~Oberflaeche() = default;

  virtual void registriereSeiten() {}
  virtual void definiereDruckausgaben() {}

  /// The plan view; any version but 2 means 1.
  virtual PageClass getPlanKlasse(int /*version*/) const { return {}; }
  /// The central-unit page of the building tree.
  virtual PageClass getZentralgeraetSeite() const { return {}; }

  /// Lets the user choose the zone's device and writes it into the settings. False when cancelled.
  virtual bool waehleZentralgeraet(CRAVOZentralgeraetSettingsElex& /*zone*/, std::string_view /*titel*/) {
    return false;
  }
  /// Shows the project page, on which the data set is chosen.
  virtual void oeffneAllgemeineEinstellungen() {}
};

Oberflaeche& oberflaeche();
/// Null puts the module without windows back.
void setOberflaeche(Oberflaeche* fenster);

}  // namespace ravo
