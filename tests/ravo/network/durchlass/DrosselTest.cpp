#include "ravo/network/Netzelement.h"
#include "ravo/network/durchlass/Pruefstand.h"
#include "ravo/settings/CRAVOZentralgeraetSettingsElex.h"

namespace ravo {
namespace {

/// A terminal of 20 m³/h with fresh throttles: its valve loses 2, 4, 6, 8 and, beyond its normal range, 10
/// and 12 Pa.
class Drossel : public Pruefstand {
 protected:
  void SetUp() override {
    Pruefstand::SetUp();
    durchlass = &zuluft("Kind", 20, 5);
  }

  /// Starts a balancing in which the terminal has to absorb that much.
  void beginne(double differenz) {
    durchlass->setzeDruckverlusteZurueck(true);
    durchlass->erzeugeDrosseln(durchlass->ermittleArtikel());
    durchlass->aktualisiereStrangdruckverlust(kVorAbgleich);
    zoneSettings().ergebnis(Seite::Zuluft).maxStrangdruckverlust =
        durchlass->getStrangdruckverlust() + differenz;
    durchlass->aktualisiereDruckdifferenz();
  }

  static void setzeSchallgrenze(const std::string& artikel, int pascal) {
    setzeZeilen("Schalldaten/mehrfach/Zuluft/maxDruckverlust",
                "{\"" + artikel + "\": [100, \"" + std::to_string(pascal) + "\"]}");
  }

  CLDrosselelement& ventil() { return Pruefstand::ventil(*durchlass); }
  CLDrosselelement& vordrossel() { return drossel(durchlass->eigenTeil(), "VOR"); }
  /// "2 C": the settings of pre-throttle and valve; "-" for a pre-throttle that is not put in.
  std::string stellungen() {
    return (vordrossel().istAktiv() ? vordrossel().getStellungText() : "-") + " " +
           ventil().getStellungText();
  }

  CLDurchlass* durchlass = nullptr;
};

TEST_F(Drossel, TheSearchTakesTheSettingNearestToItsTarget) {
  struct Fall {
    double dp;
    int schallgrenze;
    int stellung;
    bool getroffen;
    bool festgelegt = true;
  };
  const Fall faelle[] = {
      {4.0, 0, 1, true},           // Exactly.
      {5.0, 0, 1, true},           // Within the lower tolerance.
      {6.0, 0, 1, false},          // The next setting overshoots too far.
      {7.0, 0, 2, false},          // It overshoots within the upper tolerance.
      {-5.0, 0, 0, false},         // There is nothing below line 0.
      {0.0, 0, 0, true, false},    // Nothing to do.
      {14.0, 0, 0, false, false},  // Beyond the normal range: the terminal decides.
      {8.0, 10, 1, false},         // Exact, but too loud.
      {7.0, 10, 1, false},
  };
  durchlass->setVolumenstrom(40);  // 4, 8, 12, 16 Pa
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.dp);
    setzeSchallgrenze("ZU", fall.schallgrenze);
    beginne(0);
    EXPECT_EQ(ventil().stelleEin(fall.dp, false), fall.getroffen);
    EXPECT_EQ(ventil().stellung, fall.stellung);
    EXPECT_EQ(ventil().istFestgelegt(), fall.festgelegt);
  }

  // Nor below the lowest setting that the article admits, even when every setting is too loud.
  for (const char* artikel : {"ZU_1", "ZU_2"}) {
    setzeZelle("Klassifizierung/Drossel", artikel, DrosselSpalte::MinStellungZuluft, 2);
  }
  setzeSchallgrenze("ZU", 1);
  beginne(0);
  EXPECT_FALSE(ventil().stelleEin(-5.0, false));
  EXPECT_EQ(ventil().stellung, 1);
}

TEST_F(Drossel, ARelativeToleranceRefersToTheWorstStrand) {
  setzeZeilen("", R"({"Druckverlusttoleranzen": [0, 10, 1, 0, 20, 1]})");
  beginne(38);
  EXPECT_DOUBLE_EQ(ventil().getDruckToleranz(Toleranzrichtung::Unten), 4);
  EXPECT_DOUBLE_EQ(ventil().getDruckToleranz(Toleranzrichtung::Oben), 8);
  EXPECT_DOUBLE_EQ(durchlass->getAbgleichToleranz(), 4);
}

TEST_F(Drossel, TheNoiseLimitCapsWhatAThrottleCanAbsorb) {
  beginne(0);
  EXPECT_EQ(ventil().getArtikel(), handleVon("ZU"));
  EXPECT_EQ(ventil().ermittleMaxZulaessigenDruckverlust(), 12);
  EXPECT_EQ(ventil().ermittleMaxZulaessigenDruckverlust(false), 8);
  setzeSchallgrenze("ZU", 7);
  EXPECT_EQ(ventil().ermittleMaxZulaessigenDruckverlust(), 6);
  setzeSchallgrenze("ZU", 1);
  EXPECT_EQ(ventil().ermittleMaxZulaessigenDruckverlust(), 12) << "no setting is quiet enough";

  setzeSchallgrenze("VOR", 12);
  EXPECT_FALSE(vordrossel().stelleEin(40, true)) << "not in use yet";
  vordrossel().legeFest();
  EXPECT_FALSE(vordrossel().stelleNach(40, true));
  EXPECT_EQ(vordrossel().getDruckverlust(kDrosselnOffen), 0);
  vordrossel().stelleEin(40, vordrossel().aktiviere());
  EXPECT_EQ(vordrossel().getDruckverlust(), 10);
  EXPECT_TRUE(vordrossel().istFestgelegt()) << "a throttle that falls short stays as far closed as it may";
  EXPECT_EQ(vordrossel().getDruckverlust(kDrosselnOffen), 5);
  EXPECT_EQ(vordrossel().getDruckverlust(kVorAbgleich), 0);
}

TEST_F(Drossel, ThePreThrottleGoesFirstAndTheValveTakesTheRest) {
  const std::tuple<double, std::string, double> faelle[] = {
      {0, "- A", 0},     // Neither is touched.
      {2, "- B", 0},     // The pre-throttle would overshoot.
      {10, "2 A", 0},    // It does alone.
      {12, "2 B", 0},    // Its next setting would overshoot.
      {24, "3 D", 3},    // The valve's further settings could take the rest.
      {30, "3 A", 15}};  // They could not: it opens again.
  for (const auto& [differenz, erwartet, rest] : faelle) {
    beginne(differenz);
    durchlass->abgleichDrosseln1(false);
    EXPECT_EQ(stellungen(), erwartet) << differenz;
    EXPECT_NEAR(durchlass->getDruckdifferenz(), rest, 1e-9) << differenz;
  }

  durchlass->abgleichDrosseln1(true);
  EXPECT_EQ(stellungen(), "3 D");
  const auto bereich = durchlass->pruefeDrosselBereich();
  EXPECT_FALSE(bereich.reicht) << "9 Pa are left";
  EXPECT_EQ(bereich.reserve, 4.0);
}

TEST_F(Drossel, TheValveGoesFirstWhereItCanDoAlone) {
  const std::pair<double, std::string> faelle[] = {{0, "- A"}, {4, "- C"}, {11, "- D"}, {12, "2 B"}};
  for (const auto& [differenz, erwartet] : faelle) {
    beginne(differenz);
    for (const auto wahl : {Drosselwahl::Ventil, Drosselwahl::Vordrosseln, Drosselwahl::Restabgleich}) {
      if (!durchlass->istDurchlassDrosselAktiv()) durchlass->abgleichDrosseln2(wahl);
    }
    EXPECT_EQ(stellungen(), erwartet) << differenz;
  }
}

TEST_F(Drossel, ADistributorCanSetATargetOfItsOwnAndReadjust) {
  beginne(50);
  durchlass->setzeVerteilerDifferenz(4);
  durchlass->abgleichDrosseln3(0, Drosselwahl::Ventil);
  EXPECT_EQ(stellungen(), "- A");
  durchlass->abgleichDrosseln3(4, Drosselwahl::Ventil);
  EXPECT_EQ(stellungen(), "- B");
  EXPECT_EQ(durchlass->getDruckdifferenz(), 0);

  durchlass->abgleichDrosseln4(4, Drosselwahl::Ventil);
  EXPECT_EQ(stellungen(), "- D");
  EXPECT_EQ(durchlass->getDruckdifferenz(), 44);
}

TEST_F(Drossel, ADistributorsTargetDoesNotOutliveTheRefreshOfTheSide) {
  beginne(6);
  const Rechenstufe stufe(Stufenumfang::Verluste);
  auto& zone = zoneSettings();
  zone.berechneStrangdruckverluste(kNachAbgleich);
  zone.aktualisiereDruckdifferenzen(Seite::Zuluft);
  ASSERT_NEAR(durchlass->getDruckdifferenz(), 6, 1e-9);

  // The distributor's own target lies 1 Pa above the strand and asks nothing of the throttles, so the
  // strand's sum stays; its residual now refers to that target until the side is refreshed.
  durchlass->abgleichDrosseln3(durchlass->getStrangdruckverlust() + 1, Drosselwahl::Ventil);
  EXPECT_NEAR(durchlass->getDruckdifferenz(), 1, 1e-9);
  zone.berechneStrangdruckverluste(kNachAbgleich);
  zone.aktualisiereDruckdifferenzen(Seite::Zuluft);
  EXPECT_NEAR(durchlass->getDruckdifferenz(), 6, 1e-9);
}

TEST_F(Drossel, WithoutAValveOnlyTheToleranceIsLeft) {
  durchlass->setDurchlassset(handleVon("BODEN"));
  beginne(1);
  EXPECT_TRUE(durchlass->pruefeDrosselBereich().reicht);
  beginne(1.1);
  EXPECT_FALSE(durchlass->pruefeDrosselBereich().reicht);
  EXPECT_EQ(durchlass->pruefeDrosselBereich().reserve, std::nullopt);
}

TEST_F(Drossel, EachDuctOfADoubleRunHasAThrottleThatIsOrderedWhenUsed) {
  setzeZeilen("WoLuft/Sets_Luftkanaele/RAUM", R"({"KLAPPE": [0, null, 0, 2, 0, 0, 0, 0, 0, "0x11002C"]})");
  durchlass = &zuluft("Wohnen", 60, 5);
  for (const auto& [differenz, klappen] : {std::pair(2, 0), {8, 1}, {12, 2}}) {
    beginne(differenz);
    durchlass->stelleDrosselnEin();
    EXPECT_EQ(bestellung(*durchlass)["KLAPPE"], klappen);
    EXPECT_EQ(durchlass->getDruckdifferenz(), klappen == 0 ? 2 : 0);
  }
}

TEST_F(Drossel, ValvesAndListedThrottlesKeepTheirQuantity) {
  durchlass->eigenTeil().mengen = {{handleVon("ZU_1"), 1}, {handleVon("VOR"), 2}};
  rkRecalculate();
  EXPECT_TRUE(vordrossel().gelistet);
  EXPECT_EQ(bestellung(*durchlass)["ZU"], 1);
  EXPECT_EQ(bestellung(*durchlass)["VOR"], 2);
}

TEST_F(Drossel, EachCalculationStartsAfreshWithThePresentFlows) {
  // Terminal, open valve, duct and spigot: 2 + 2 + 7 + 2/3 Pa here, 2 + 2 + 19 + 2/3 Pa there.
  CLDurchlass& fern = zuluft("Wohnen", 20, 17);
  for (int lauf = 0; lauf < 2; ++lauf) {
    rkRecalculate();
    EXPECT_EQ(stellungen(), "2 B");
    EXPECT_EQ(bestellung(*durchlass)["VOR"], 1);
  }

  // The copy goes through the record, as saving does: the pre-throttle must not come back as listed.
  CLDurchlass kopie;
  kopie.applyAttributes(*durchlass);
  EXPECT_FALSE(kopie.eigenTeil().mengen.contains(handleVon("VOR")));

  setzeLaenge(fern, 5);
  durchlass->setVolumenstrom(30);
  rkRecalculate();
  EXPECT_EQ(stellungen(), "- A");
  EXPECT_EQ(ventil().volumenstrom, 30);
  EXPECT_FALSE(ventil().istFestgelegt());
  EXPECT_EQ(bestellung(*durchlass)["VOR"], 0);
}

TEST_F(Drossel, AFeedThrottleAnswersToTheLastOfTerminalsThatSpareEquallyMuch) {
  setzeZeilen("WoLuft/Sets_Luftkanaele/HAUPT", R"({"KLAPPE": [0, null, 0, 1, 0, 0, 0, 0, 0, "0x11002C"]})");
  setzeZelle("", "Einstellungen", EinstellungSpalte::Abgleichverfahren, 0);
  globalSettings().leseEinstellung0();
  zuluft("Wohnen", 20, 5);
  // Of two equal strands 6 Pa below the target, the one whose valve is settled keeps the feed open only when
  // it is the last.
  for (const bool letzterFest : {true, false}) {
    SCOPED_TRACE(letzterFest);
    rkRecalculate();
    const std::vector<CLDurchlass*> kinder = verteiler->children<CLDurchlass>().toVector();
    ASSERT_EQ(kinder.size(), 2U);
    ASSERT_EQ(verteiler->kanalTeil().drosseln.size(), 1U);
    CLDrosselelement& zuleitung = *verteiler->kanalTeil().drosseln[0];
    zuleitung.markiere();
    zoneSettings().ergebnis(Seite::Zuluft).maxStrangdruckverlust = kinder[0]->getStrangdruckverlust() + 6;
    for (CLDurchlass* kind : kinder) kind->aktualisiereDruckdifferenz();
    ASSERT_EQ(kinder[0]->getDruckdifferenz(), kinder[1]->getDruckdifferenz());
    Pruefstand::ventil(*kinder[0]).legeFest(!letzterFest);
    Pruefstand::ventil(*kinder[1]).legeFest(letzterFest);

    verteiler->verteileDurchlassDruckverlust(/*nurZuleitung=*/true);
    EXPECT_EQ(zuleitung.istAktiv(), !letzterFest);
  }
}

}  // namespace
}  // namespace ravo
