#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/host/Messages.h"
#include "support/EngineTest.h"
#include "support/Netzbau.h"
#include "support/Testkatalog.h"

#include "ravo/catalog/Seite.h"

namespace ravo {

/// A central unit on a catalog whose losses are all proportional to the flow, so they can be worked out by
/// hand. The zone has the distributor set VT4.
class VerteilerTest : public EngineTest {
 protected:
  using Mengen = std::map<std::string, double>;
  using Texte = std::vector<std::string>;

  /// A throttle of this catalog, for either side: its loss depends on its setting.
  static constexpr Setartikel kDrossel{
      .maxMenge = 1,
      .flags = ArtikelFlag::Drossel | ArtikelFlag::EinstellungsabhaengigerDruckverlust |
               ArtikelFlag::Druckverlustrelevant | ArtikelFlag::Zuluft | ArtikelFlag::Abluft};

  VerteilerTest();

  CLAusgang& zuluft() const { return *plant().firstChild<CLZentralgeraet>()->getAusgang(Seite::Zuluft); }
  /// A terminal with that flow and duct length, in a room of its own.
  static CLDurchlass& durchlass(CLVerteiler& verteiler, double volumenstrom, double laenge = 0.0);
  /// The same with a valve that takes two ducts.
  static CLDurchlass& doppelDurchlass(CLVerteiler& verteiler, double volumenstrom);
  /// A distributor with one terminal for each flow.
  static CLVerteiler& verteiler(CProElement& eltern, std::string name, const std::vector<double>& stroeme);

  /// From now on rechne() leaves the throttles open.
  static void ohneAbgleich();
  static void rechne() { zoneSettings().berechneDruckverlusteUndAbgleich(false); }
  static const std::string& key(ArtikelHandle artikel) { return MatGetArtikelKey(artikel); }
  /// The summed rows that the element writes, without those of 0 and those of the terminals.
  static Mengen stueckliste(CProElement& element);
  /// "KEY loss@flow" for each component.
  static Texte bauteile(const SetTeil& teil);
  /// Runs all passes of the check, and gives what the host has then been told about the distributor.
  static Texte pruefe(CLVerteiler& verteiler);
};

}  // namespace ravo
