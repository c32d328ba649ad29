// What a calculation stage keeps for the network, and that nothing kept outlives what it rests on.

#include "VerteilerTest.h"

namespace ravo {
namespace {

using Rechenstufen = VerteilerTest;

// Each flow is read before the tree changes, so that a kept value exists and would show up if it
// were not discarded. B is not below the T-piece but behind it, yet its flow counts there: 50 + 10
// = 60.
TEST_F(Rechenstufen, FlowsFollowEveryChangeOfTheTreeAndOfFixedFlowsWithinAStage) {
  CLVerteiler& a = verteiler(zuluft(), "A", {30, 20});
  CLVerteiler& b = verteiler(zuluft(), "B", {10});
  const CLTStueck& tstueck = *zuluft().firstChild<CLTStueck>();
  const Rechenstufe stufe(Stufenumfang::Verluste);
  ASSERT_EQ(gestalt(zuluft()), "T(A(Raum Raum)) B(Raum)");
  EXPECT_EQ(a.berechneVolumenstrom(), 50);
  EXPECT_EQ(tstueck.getVolumenstrom(), 60);

  CLDurchlass& neuer = durchlass(b, 15);
  EXPECT_EQ(b.berechneVolumenstrom(), 25);
  EXPECT_EQ(tstueck.getVolumenstrom(), 75) << "the row behind the T-piece has grown";

  neuer.setVolumenstrom(5);
  EXPECT_EQ(tstueck.getVolumenstrom(), 65);

  // 30 m³/h leave A, so the T-piece carries 20 + 10 + 5 = 35.
  const ElementPtr weg = a.RemoveChild(*a.firstChild<CLDurchlass>());
  EXPECT_EQ(a.berechneVolumenstrom(), 20);
  EXPECT_EQ(tstueck.getVolumenstrom(), 35);
}

TEST_F(Rechenstufen, NothingKeptOutlivesItsStage) {
  CLVerteiler& a = verteiler(zuluft(), "A", {30, 20});
  {
    // The stage ends with this block, and the flow of 50 that it kept has to go with it.
    const Rechenstufe stufe(Stufenumfang::Netz);
    EXPECT_EQ(a.berechneVolumenstrom(), 50);
  }
  // The bare tree operations tell the network nothing; no stage may be open while they run.
  const ElementPtr weg = a.unlinkChild(*a.firstChild<CLDurchlass>());
  EXPECT_EQ(a.berechneVolumenstrom(), 20);
  // A new stage must start empty; a leftover from the first would bring back 50.
  const Rechenstufe naechste(Stufenumfang::Netz);
  EXPECT_EQ(a.berechneVolumenstrom(), 20);
}

TEST_F(Rechenstufen, TheBalancingSumsAgainTheStrandsOfEveryThrottleThatAStepChanged) {
  waehleSets({{Abschnitt::Zentralverteiler, "VTD"}});
  CLVerteiler& a = baueVerteiler(zuluft());
  CLDurchlass& kurz = durchlass(a, 20, 1);
  CLDurchlass& lang = durchlass(a, 20, 5);
  rechne();
  ASSERT_EQ(kurz.getStrangdrosseln().size(), 1U);
  CLDrosselelement& drossel = *kurz.getStrangdrosseln().front();
  ASSERT_EQ(drossel.getStellungText(), "4") << "8 Pa at 20 m³/h";

  CRAVOZentralgeraetSettingsElex& zone = zoneSettings();
  const Rechenstufe stufe(Stufenumfang::Verluste);
  // Sums the strands once with the throttle set, so that the stage holds values that the reset
  // below must replace.
  zone.berechneStrangdruckverluste(kNachAbgleich);
  zone.aktualisiereDruckdifferenzen(Seite::Zuluft);
  const double eingestellt = kurz.getStrangdruckverlust();
  const double langer = lang.getStrangdruckverlust();

  drossel.setzeZurueck();
  zone.berechneStrangdruckverluste(kNachAbgleich);
  // The differences rest on the worst strand, so they are updated after the sums.
  zone.aktualisiereDruckdifferenzen(Seite::Zuluft);
  EXPECT_NEAR(kurz.getStrangdruckverlust(), eingestellt - 8, 1e-9);
  EXPECT_EQ(kurz.getDruckdifferenz(),
            zone.getMaxStrangdruckverlust(Seite::Zuluft) - kurz.getStrangdruckverlust());
  // Compared exactly, since no throttle of this strand was touched.
  EXPECT_EQ(lang.getStrangdruckverlust(), langer);

  drossel.stelleEin(8, drossel.aktiviere());
  zone.berechneStrangdruckverluste(kNachAbgleich);
  // The sum kept by the stage must match the one asked of the terminal itself, again without
  // tolerance.
  EXPECT_EQ(kurz.getStrangdruckverlust(), kurz.getDrosselDruckverlust(kNachAbgleich));
  EXPECT_GT(kurz.getStrangdruckverlust(), eingestellt - 8);
}

}  // namespace
}  // namespace ravo
