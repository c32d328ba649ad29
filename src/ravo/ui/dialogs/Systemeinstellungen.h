#pragma once

#include "platform/host/ProType.h"
#include "ravo/ui/dialogs/Aussenleitungen.h"

namespace ravo {

/// The settings dialog's working copy of a zone's duct and distributor system.
struct Systemeinstellungen {
  /// The sets from the device to the rooms.
  struct Verteilung {
    ArtikelHandle sammelleitung = 0;
    ArtikelHandle zentralverteiler = 0;
    bool unterverteilung = false;
    ArtikelHandle unterverteilleitung = 0;
    ArtikelHandle unterverteiler = 0;
    ArtikelHandle raumversorgung = 0;

    bool operator==(const Verteilung&) const = default;
  };

  static Systemeinstellungen von(CRAVOZentralgeraetSettingsElex& zone);
  /// When anything differs from the zone: stores it, switches the project to manual settings and brings the
  /// network in line, if need be by designing it anew.
  void uebernehmeIn(CRAVOZentralgeraetSettingsElex& zone) const;

  Aussenleitungen leitungen;
  Verteilung verteilung;
  Zonenebene zentralverteilerEbene = Zonenebene::Projekt;
  enProType unterverteilerEbene = ProType::Dwelling;
  bool auslassWandFussboden = false;
  /// Whether `geschwindigkeit` replaces the preset's.
  bool experte = false;
  /// The highest air velocity in m/s.
  double geschwindigkeit = 0.0;
};

}  // namespace ravo
