/*
 * Checks three parts of the version 1 plan one by one: the choice of room pieces by kind of room
 * and borders, the table that hands out dash patterns to articles, and the drawer that turns duct
 * runs into path lines and label positions. The drawer's tests share a fixture in which the runs
 * belong to one element with the id 0, so its helpers look up lines and label under that id.
 */
#include <gmock/gmock.h>

#include <set>

#include "platform/common/Text.h"
#include "ravo/plan/model/Symboldateien.h"
#include "ravo/plan/model/v1/Kanalzeichner_V1.h"
#include "ravo/plan/model/v1/Raumteile.h"
#include "ravo/plan/model/v1/Strichmustertabelle.h"
#include "support/EngineTest.h"
#include "support/Planleser.h"
#include "support/Testkatalog.h"

namespace ravo {
namespace {

using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::StartsWith;

TEST(Raumteile, EveryPieceThatCanBeAskedForIsThere) {
  std::set<std::string> pfade;
  for (const Raumart art : {Raumart::Zuluft, Raumart::Abluft, Raumart::Ueberstroem}) {
    // The four low bits stand for the four borders, so 0 to 15 covers each combination; 5, for
    // example, sets the first and the third.
    for (int bits = 0; bits < 16; ++bits) {
      const Raumteile teile =
          waehleRaumteile(art, {(bits & 1) != 0, (bits & 2) != 0, (bits & 4) != 0, (bits & 8) != 0});
      for (const Raumteilzeile& zeile : {teile.oben, teile.mitte, teile.unten}) {
        for (const Raumteil& teil : zeile) pfade.insert(teil.pfad);
      }
    }
  }
  // Combinations share pieces and the set merges them, so 3 x 16 selections leave 60 different
  // paths.
  EXPECT_EQ(pfade.size(), 60U);
  Symboldateien dateien;
  for (const std::string& pfad : pfade) {
    // ASSERT ends the test at the first missing file, so lade is not asked for a file that is not
    // there.
    ASSERT_TRUE(dateien.existiertDatei(pfad)) << pfad;
    EXPECT_THAT(dateien.lade(pfad).at(0),
                StartsWith(R"(<svg x="0" y="0" width="150" height="150" viewBox="0 0 150 150")"));
  }
}

TEST(Raumteile, NamesFollowTheKindOfRoomAndItsBorders) {
  const Raumteile zuluft = waehleRaumteile(Raumart::Zuluft, {.links = true});
  EXPECT_THAT(zuluft.oben[0].pfad, EndsWith("/Zuluft/Raum_Ecke_Links_Oben_Abschluss_links_Zuluft.svg"));
  EXPECT_THAT(zuluft.unten[0].pfad, EndsWith("Links_Unten_ohne_Abschluss_Zuluft.svg"));
  const Raumteile flur = waehleRaumteile(Raumart::Ueberstroem, {true, true, true, true});
  EXPECT_THAT(flur.oben[0].pfad, EndsWith("/Ueberstroem/Raum_Ecke_Links_Oben_Abschluss_obenlinks.svg"));
  EXPECT_THAT(flur.unten[2].pfad, EndsWith("Rechts_Unten_Abschluss_rechtsunten.svg"));
}

using Strichmuster = EngineTest;

TEST_F(Strichmuster, EachRealArticleGetsTheNextPatternAndTheyRepeatAfterSeven) {
  useCatalog("Musterwerk");
  Strichmustertabelle tabelle;
  // The handle 0 must not use up a pattern: MW2150, entered after it, still starts the row.
  tabelle.trageEin(0);
  for (const char* artikel : {"MW2150", "RAVO_KAPPE_4", "MW3090", "MW2090", "MW2151", "MW2152", "MW2153",
                              "MW2154", "MW2091", "MW2092"}) {
    tabelle.trageEin(handleVon(artikel));
  }
  EXPECT_EQ(tabelle.getMuster(handleVon("MW2150")), "");
  EXPECT_EQ(tabelle.getMuster(handleVon("RAVO_KAPPE_10")), "; stroke-dasharray: 20  6");
  // MW2090 gets the third pattern, so RAVO_KAPPE_4 and MW3090 together use up one. Counted from
  // MW2150 as 0, MW2091 is number 7 and starts the row again, and MW2092 shares number 1.
  EXPECT_EQ(tabelle.getMuster(handleVon("MW2090")), "; stroke-dasharray: 20  6  6  6");
  EXPECT_EQ(tabelle.getMuster(handleVon("MW2091")), "");
  EXPECT_EQ(tabelle.getMuster(handleVon("MW2092")), "; stroke-dasharray: 20  6");
  EXPECT_EQ(tabelle.getMuster(handleVon("MW4001")), "");
}

// The label of a run of 2 m is 135 long.
class KanalzeichnerV1 : public ::testing::Test {
 protected:
  std::vector<std::string> pfade() const {
    return strangpfade(join(z.getStraenge().getLinien().zeilen(), "\n"), "0");
  }
  /// Of the last run: "x y rotation".
  std::string beschriftung() const {
    const Planpunkt ort = z.getStraenge().getTabelle().at(0).beschriftung;
    // Label lines pile up over several runs, so the newest label is found from the end. The table
    // instead holds one entry for the id 0, which each new run replaces.
    const bool gedreht = contains(z.getStraenge().getBeschriftungen().zeilen().end()[-3], "rotate(270)");
    return formatText("%.0f %.0f %d", ort.x, ort.y, gedreht ? 270 : 0);
  }

  const CProElement ziel{ProType::Room};
  const Kanalzeichner_V1::Strang einfach{.element = ziel, .laenge = 2.0};
  const Kanalzeichner_V1::Strang doppelt{.element = ziel, .laenge = 2.0, .doppelt = true};
  Kanalzeichner_V1 z{Seite::Zuluft};
};

TEST_F(KanalzeichnerV1, LabelsStandBeforeTheEndOfTheirLeg) {
  using enum Kanalzeichner_V1::Schrift;
  // The label keeps 9 from the end of the run: 900 - 9 - 135 = 756 going right, 100 + 9 = 109
  // going left. Turned text reads upwards from its origin, so going up needs 100 + 9 + 135 = 244.
  // A run without length is treated like one that goes down.
  const struct {
    Planpunkt bis;
    Kanalzeichner_V1::Schrift schrift;
    std::string_view soll;
  } gerade[] = {{{900, 500}, Laengs, "756 510 0"},   {{100, 500}, Laengs, "109 510 0"},
                {{500, 900}, Laengs, "500 891 270"}, {{500, 100}, Laengs, "500 244 270"},
                {{500, 500}, Laengs, "500 491 270"}, {{500, 900}, Aufrecht, "500 891 0"}};
  for (const auto& fall : gerade) {
    z.schreibeKanallaenge(einfach, {500, 500}, fall.bis, fall.schrift);
    EXPECT_EQ(beschriftung(), fall.soll);
  }
  // The direction names the leg that carries the label, here the last one: the run arrives
  // vertically at x = 100.
  z.schreibeKanallaenge1Bogen(einfach, {500, 500}, {100, 100}, Kanalzeichner_V1::Richtung::Senkrecht);
  EXPECT_EQ(beschriftung(), "100 244 270");
  z.schreibeKanallaenge1Bogen(einfach, {500, 500}, {900, 100}, Kanalzeichner_V1::Richtung::Waagerecht);
  EXPECT_EQ(beschriftung(), "756 100 0");
  z.schreibeKanallaenge2Boegen(einfach, {500, 500}, 700, {900, 100}, Kanalzeichner_V1::Schenkel::Mittlerer);
  EXPECT_EQ(beschriftung(), "700 244 270");
}

TEST_F(KanalzeichnerV1, TheLinesOfADoubleDuctDoNotCross) {
  z.schreibeKanallaenge(doppelt, {0, 100}, {200, 100});
  // Each line keeps 5 from the middle of the run, also in its turning point. The upper line turns
  // at 45 and the lower at 55; the other way round, the lower one's riser would cut the upper
  // line.
  z.schreibeKanallaenge2Boegen(doppelt, {0, 100}, 50, {200, 0}, Kanalzeichner_V1::Schenkel::Letzter);
  EXPECT_THAT(pfade(), ElementsAre("M0.0,95.0  L200.0,95.0", "M0.0,100.0 L200.0,100.0",
                                   "M0.0,95.0 L45.0,95.0 L45.0,-5.0 L200.0,-5.0",
                                   "M0.0,105.0 L55.0,105.0 L55.0,5.0 L200.0,5.0"));

  // A new drawer drops the earlier lines and changes the side. Running left and up, the upper line
  // now has to turn first, at 55.
  z = Kanalzeichner_V1(Seite::Abluft);
  z.schreibeKanallaenge2Boegen(doppelt, {200, 100}, 50, {0, 0}, Kanalzeichner_V1::Schenkel::Letzter);
  EXPECT_THAT(pfade(), ElementsAre("M200.0,95.0 L55.0,95.0 L55.0,-5.0 L0.0,-5.0",
                                   "M200.0,105.0 L45.0,105.0 L45.0,5.0 L0.0,5.0"));
}

}  // namespace
}  // namespace ravo
