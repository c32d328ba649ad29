#pragma once

#include <string>
#include <string_view>

#include "platform/ui/CTelformView.h"
#include "ravo/ui/dialogs/Geraeteauswahl.h"

namespace ravo {

/// While it is set, the central-unit page shows this zone instead of that of its element.
inline CRAVOZentralgeraetSettingsElex* seitenUebergabeZentralgeraetSettings = nullptr;

/// The device and the control set of a ventilation zone, beside a summary of its duct system. Every choice
/// goes into the zone's settings at once.
class CPageZentralgeraetRAVO : public CTelformView {
 public:
  enum Id : int {
    kFormular = 9553,
    kGeraeteArtikel = 1032,
    kAussenluftArtikel = 1033,
    kFortluftArtikel = 1040,
    kGrenzenIgnorieren = 1041,
    kDruckIgnorieren = 1043,
    kEinstellungen = 1070,
    kPreset = 1102,
    kAussenluft = 1104,
    kFortluft = 1105,
    kAussenluftDurchfuehrung = 1106,
    kFortluftDurchfuehrung = 1107,
    kSammelleitung = 1108,
    kZentralverteiler = 1109,
    kUnterverteilleitung = 1110,
    kUnterverteiler = 1111,
    kRaumversorgung = 1112,
    kDurchlassart = 1113,
  };

  CPageZentralgeraetRAVO();

  /// A set's text as far as it names the set: its first line, without a comma at the end.
  static std::string bereinigeSetname(std::string_view text);

 private:
  using Zone = CRAVOZentralgeraetSettingsElex;

  void DoDataExchange(CDataExchange& dx) override;

  /// Null when the page's element has no zone settings, or the project no global ones.
  Zone* getZone() const;
  /// A handler that runs only when there is a zone.
  Handler mitZone(std::function<void(Zone&)> handler);

  void aktualisiereSeite(Zone& zone);
  void waehleGeraetAus(Zone& zone);
  void waehleBedienelementSetAus(Zone& zone);
  void zeigeSetTexte(Zone& zone);

  void uebernehmeGeraeteAuswahl(Zone& zone);
  void uebernehmeSetAuswahl(Zone& zone);
  void uebernehmeGruppenAuswahl(Zone& zone);

  Geraeteauswahl auswahl_{*this};
};

}  // namespace ravo
