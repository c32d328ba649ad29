// The figures are those of docs/worked-example.md.

#include <gmock/gmock.h>

#include <map>

#include "platform/host/PartsList.h"
#include "ravo/design/Projektauslegung.h"
#include "ravo/network/CLDurchlass.h"
#include "support/EngineTest.h"

namespace ravo {
namespace {

// The expected figures are given to at most two decimals, so they can be off by half of the last
// digit, 0.005. The tolerance lies just above that: 39.02 accepts roughly 39.014 to 39.026.
constexpr double kRundung = 0.006;

class WorkedExample : public EngineTest {
 protected:
  void SetUp() override {
    loadExample("apartment.json");
    // A fatal failure in SetUp keeps the test body from running on a project that was not
    // designed.
    ASSERT_TRUE(legeProjektAus({.katalog = "Musterwerk"}));
  }
};

TEST_F(WorkedExample, LossesAndSettingsAgreeWithTheHandCalculation) {
  // The loss before balancing stands next to the one after it. Where the setting stays at 14 mm
  // both are equal; in Schlafen closing to 4 mm raises 15.48 to 40.98.
  const struct {
    const char* raum;
    double offen;
    const char* stellung;
    double eingestellt;
  } straenge[] = {{"Wohnen", 39.02, "14 mm", 39.02},
                  {"Schlafen", 15.48, "4 mm", 40.98},
                  {"Küche", 32.84, "14 mm", 32.84},
                  {"Bad", 17.72, "7 mm", 31.32}};
  for (const auto& strang : straenge) {
    SCOPED_TRACE(strang.raum);
    const std::vector<CLDurchlass*> durchlaesse = sammleDurchlaesseDesRaums(&elementNamed(strang.raum));
    // This has to stop the test before front() is called on an empty list.
    ASSERT_EQ(durchlaesse.size(), 1U);
    CLDurchlass& durchlass = *durchlaesse.front();
    EXPECT_NEAR(durchlass.getDrosselDruckverlust(kVorAbgleich), strang.offen, kRundung);
    EXPECT_NEAR(durchlass.getDrosselDruckverlust(), strang.eingestellt, kRundung);
    EXPECT_EQ(durchlass.eigenTeil().drosseln.at(0)->getStellungText(), strang.stellung);
  }
  EXPECT_NEAR(zoneSettings().getErforderlicherExternerDruck(), 41.75, kRundung);
  // A missing limit becomes 0, which fails against 127.5 instead of throwing.
  EXPECT_NEAR(zoneSettings().getMaxExternerDruck(Seite::Zuluft).value_or(0.0), 127.5, kRundung);
  EXPECT_THAT(hostMessages(), ::testing::IsEmpty());
}

TEST_F(WorkedExample, ThePartsListAgreesWithTheHandCount) {
  std::map<std::string, double> bestellt;
  for (const PartsListRow& zeile : summarise(rkBuildPartsList())) {
    // Rows with the same key are added up, starting from 0.
    bestellt[MatGetArtikelKey(zeile.article)] += zeile.quantity;
  }
  const std::map<std::string, double> erwartet = {{"MW1018", 1}, {"MW1100", 1},  {"MW1200", 1}, {"MW2150", 8},
                                                  {"MW2151", 4}, {"MW2152", 2},  {"MW2153", 2}, {"MW3004", 2},
                                                  {"MW3090", 4}, {"MW2090", 29}, {"MW2091", 4}, {"MW4010", 4},
                                                  {"MW4001", 2}, {"MW4002", 1},  {"MW4003", 1}};
  // Comparing whole maps also catches an article that was ordered but not expected.
  EXPECT_EQ(bestellt, erwartet);
}

}  // namespace
}  // namespace ravo
