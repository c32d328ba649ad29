#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "ravo/catalog/Seite.h"
#include "ravo/design/Projektauslegung.h"
#include "support/EngineTest.h"
#include "support/Netzbau.h"
#include "support/Testkatalog.h"

namespace ravo {

/// For tests of the automatic design, with the catalog Musterluft and its preset ZENTRAL unless they choose
/// another.
class AuslegungTest : public EngineTest {
 protected:
  AuslegungTest() { useCatalog("Musterluft", "ZENTRAL"); }

  /// Gives every zone without a device this one, or else the first that fits, then designs and calculates.
  static void legeAus(const std::string& preset = {}, const std::string& geraet = {}) {
    const Status status = legeProjektAus({.katalog = {}, .preset = preset, .geraet = geraet});
    ASSERT_TRUE(status) << status.reason();
  }

  static CLZentralgeraet& geraet() { return *plant().firstChild<CLZentralgeraet>(); }
  static CLAusgang& zuluft() { return *geraet().getAusgang(Seite::Zuluft); }
  static CLAusgang& abluft() { return *geraet().getAusgang(Seite::Abluft); }

  static std::vector<CLDurchlass*> durchlaesse(const CProElement& raum) {
    return sammleDurchlaesseDesRaums(&raum);
  }

  static std::vector<double> volumenstroeme(const CProElement& raum) {
    std::vector<double> werte;
    for (const CLDurchlass* durchlass : durchlaesse(raum)) werte.push_back(durchlass->getVolumenstrom());
    return werte;
  }

  /// Each room's terminals carry its flow on its side, and each unit that of its zone's rooms.
  static void erwarteVolumenstroemeDerRaeume() {
    for (const CProElement* zone : getZonenElemente(globalSettings().getLueftungszonenEbene())) {
      double summeZuluft = 0.0;
      double summeAbluft = 0.0;
      for (const CProElement& raum : zone->descendants(ProType::Room)) {
        const CRAVORaumdatenElex& daten = *getRaumdaten(&raum);
        const bool istZuluft = daten.getRaumart() == Raumart::Zuluft;
        EXPECT_NEAR(daten.getSummeDurchlassVolumenstrom(), daten.getVolumenstrom(), 1e-9) << raum.getName();
        for (const CLDurchlass* durchlass : durchlaesse(raum)) EXPECT_EQ(durchlass->istZuluft(), istZuluft);
        (istZuluft ? summeZuluft : summeAbluft) += daten.getVolumenstrom();
      }
      const CLZentralgeraet* zentralgeraet = getZentralgeraetDerZone(zone);
      ASSERT_NE(zentralgeraet, nullptr) << zone->getName();
      EXPECT_NEAR(zentralgeraet->getVolumenstrom(Seite::Zuluft), summeZuluft, 1e-9) << zone->getName();
      EXPECT_NEAR(zentralgeraet->getVolumenstrom(Seite::Abluft), summeAbluft, 1e-9) << zone->getName();
    }
  }
};

}  // namespace ravo
