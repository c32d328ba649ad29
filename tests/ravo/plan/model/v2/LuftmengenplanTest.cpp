// Whole plans of version 2. The coordinates are worked out by hand for the standard symbols: terminal 100 x
// 100, distributor 150 x 330, central unit 400 x 260, silencer 90 x 90, the ends of the legs 150 x 150.

#include <gmock/gmock.h>

#include "platform/common/Files.h"
#include "platform/common/Text.h"
#include "ravo/design/Projektauslegung.h"
#include "ravo/plan/model/v2/CRAVODrawObject_V2.h"
#include "ravo/plan/model/v2/CRAVOLuftmengenplanSVG_V2.h"
#include "ravo/plan/model/v2/Zeichenmittel.h"
#include "support/PlanTest.h"

namespace ravo {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::SizeIs;
using ::testing::StartsWith;

class PlanV2 : public PlanTest<CRAVOLuftmengenplanSVG_V2> {
 protected:
  // ASSERT needs a function without a result. It leaves this helper only, so a test goes on after
  // a failed layout, with the failure recorded.
  static void legeAus(const char* preset = "ZENTRAL") {
    ASSERT_TRUE(legeProjektAus({"Musterluft", preset, ""}));
  }

  /// Two rooms on each side, each with one single duct of 9 m.
  static CProElement& baueWohnung() {
    rkGetAktProjekt()->setMitNutzungseinheiten(true);
    setZoneLevel(Zonenebene::Wohnung);
    CProElement& wohnung = addDwelling();
    // The order of the rooms matters: the first one of a column is drawn at its bottom. Supply and
    // extract air are both 55.
    addRoom("Wohnen", RoomUse::Living, 30.0);
    addRoom("Schlafen", RoomUse::Bedroom, 25.0);
    addRoom("Flur", RoomUse::Hall);
    addRoom("Bad", RoomUse::Bath, 30.0);
    addRoom("WC", RoomUse::Wc, 25.0);
    legeAus();
    return wohnung;
  }
};

TEST_F(PlanV2, RoomsStandInThreeColumnsWithTheFirstAtTheBottom) {
  zeichne(baueWohnung());

  EXPECT_THAT(svg, StartsWith(R"(<svg width="3668.0" height="1003.0" )"));
  // The frame adds up from the title and two rooms, 96 + 2 x 230 + 16 = 572, and from the three
  // columns with their margins, 13 + 355 + 259 + 355 + 16 = 998.
  EXPECT_THAT(svg, HasSubstr(R"(<rect x="1333.0" y="0.0" height="572.0" width="998.0" )"));
  EXPECT_THAT(zeilenMit(svg, ">Wohnung<"), ElementsAre(StartsWith(R"(<text x="1816.0" y="77.0")")));
  EXPECT_THAT(zeilenMit(svg, ">WC<"), ElementsAre(StartsWith(R"(<text id="WC" x="326.0" y="46.5")")));
  EXPECT_THAT(zeilenMit(svg, " m³/h<"), SizeIs(4));
  EXPECT_EQ(plan.getFlaeche(idVon("Schlafen")), (Planrechteck{1346, 96, 355, 230}));
  EXPECT_EQ(plan.getFlaeche(idVon("Wohnen")), (Planrechteck{1346, 326, 355, 230}));
  EXPECT_EQ(plan.getFlaeche(idVon("Flur")), (Planrechteck{1701, 96, 259, 460}));
  EXPECT_EQ(plan.getFlaeche(idVon("Bad")), (Planrechteck{1960, 326, 355, 230}));
  EXPECT_EQ(plan.getFlaeche(durchlassIn("Wohnen").getId()), (Planrechteck{1538, 422, 100, 100}));
  // Extract rooms mirror the supply rooms: the terminal is 192 from the left edge there and 355 -
  // 192 - 100 = 63 here.
  EXPECT_EQ(plan.getFlaeche(durchlassIn("WC").getId()), (Planrechteck{2023, 192, 100, 100}));
}

// The networks are drawn in a group that stands 58 to the right.
TEST_F(PlanV2, DuctsLeadFromTheUnitThroughTheDistributorsToTheTerminals) {
  zeichne(baueWohnung());
  const ElementId einheit = geraet().getId();
  const CLVerteiler& zuluft = verteilerVon("Wohnen");
  const CLVerteiler& abluft = verteilerVon("Bad");

  EXPECT_THAT(symbole(geraet()), ElementsAre("1582.0,668.0", "0.0,834.0", "3415.0,834.0"));
  EXPECT_THAT(strangpfade(svg, formatText("%d@Außenluft", einheit)),
              ElementsAre("M150.0,909.0 L1582.0,909.0"));
  EXPECT_THAT(strangpfade(svg, formatText("%d@Fortluft", einheit)),
              ElementsAre("M1982.0,909.0 L3415.0,909.0"));
  // The silencer, and above it the distributor.
  EXPECT_THAT(symbole(zuluft), ElementsAre("30.0,482.0", "0.0,114.0"));
  // The run rises at the distributor's middle, x = 75, through the silencer to the distributor's
  // lower edge, 114 + 330 = 444.
  EXPECT_THAT(pfade(zuluft), ElementsAre("M1582.0,687.0 L75.0,687.0 L75.0,444.0"));
  // The risers halve the free width: 1087 on the supply side, 1096 on the extract side.
  EXPECT_THAT(pfade(durchlassIn("Schlafen")),
              ElementsAre("M150.0,224.0 L693.5,224.0 L693.5,242.0", "M693.5,242.0 L1480.0,242.0"));
  // Two terminals divide the distributor's side into three, so the connections are at 114 + 110
  // and 114 + 220. The riser stands at 3415 - 1096 / 2 = 2867, and the run ends at the terminal's
  // right edge, 2023 + 100 - 58 = 2065.
  EXPECT_THAT(pfade(durchlassIn("Bad")),
              ElementsAre("M3415.0,334.0 L2867.0,334.0 L2867.0,472.0", "M2867.0,472.0 L2065.0,472.0"));

  // Positions in the table belong to the whole plan and include the group's 58: 1582 + 58 - 9 -
  // 135 = 1496. The label stands above its run, at 687 - 45.
  EXPECT_EQ(plan.getStrang(zuluft.getId(), Seite::Zuluft)->beschriftung, (Planpunkt{1496, 642}));
  EXPECT_EQ(plan.getStrang(einheit, Seite::Abluft)->beschriftung, (Planpunkt{3329, 864}));
  EXPECT_EQ(plan.getStrang(durchlassIn("Bad").getId(), Seite::Abluft)->beschriftung, (Planpunkt{2132, 497}));
  EXPECT_EQ(plan.getStrang(durchlassIn("Bad").getId(), Seite::Abluft)->laenge, 9.0);
  // Runs are kept by element and side, so the wrong side finds nothing although the terminal has a
  // run.
  EXPECT_FALSE(plan.getStrang(durchlassIn("Bad").getId(), Seite::Zuluft));
  // Within a side, the list goes down the plan, so "Schlafen" precedes "Wohnen", which was added
  // first.
  EXPECT_THAT(plan.getElemente(), ElementsAre(einheit, zuluft.getId(), durchlassIn("Schlafen").getId(),
                                              durchlassIn("Wohnen").getId(), durchlassIn("WC").getId(),
                                              durchlassIn("Bad").getId(), abluft.getId(), einheit));
}

TEST_F(PlanV2, FloorsStandInReverseOrderAndNearlyLevelColumnsAreLevelled) {
  loadExample("einfamilienhaus.json");
  legeAus();
  zeichne();

  // Below a margin of 19, the upper floor takes 96 + 690 + 16; a gap of 58 and the next title follow.
  EXPECT_EQ(plan.getFlaeche(idVon("Kind 2"))->y, 115.0);
  // The title of the lower floor follows the gap: 19 + 96 + 690 + 16 + 58 + 96 = 975.
  EXPECT_EQ(plan.getFlaeche(idVon("Arbeiten"))->y, 975.0);
  // Two terminals take 96 + 2 x 215, so that the supply column is 66 longer than the three extract rooms.
  EXPECT_EQ(plan.getFlaeche(idVon("Wohnen"))->hoehe, 526.0);
  // One room takes the whole difference, 230 + 66 = 296; the bath below keeps its 230.
  EXPECT_EQ(plan.getFlaeche(idVon("Küche"))->hoehe, 296.0);
  EXPECT_EQ(plan.getFlaeche(idVon("Bad"))->hoehe, 230.0);
}

// The floors of the house end at y = 821 and 1747.
TEST_F(PlanV2, ChainedDistributorsStandAtTheirFloorsWithStaggeredRisers) {
  loadExample("einfamilienhaus.json");
  legeAus("DEZENTRAL");
  zeichne();

  // The lower distributor ends at 1747 - 90 - 38 = 1619, above the silencer, and so begins at
  // 1289. The upper one is fed from there and, with no silencer beneath it, ends level with its
  // floor at 821.
  EXPECT_THAT(pfade(verteilerVon("Schlafen")), ElementsAre("M75.0,821.0 L75.0,1289.0"));
  EXPECT_THAT(pfade(verteilerVon("Wohnen")), ElementsAre("M1582.0,1862.0 L75.0,1862.0 L75.0,1619.0"));
  // At most two runs go the same way, so a step is 1087 / 3; the lower distributor adds 52.
  EXPECT_THAT(pfade(durchlassIn("Kind 2")), Contains("M150.0,573.5 L512.3,573.5 L512.3,261.0"));
  // The step of 1087 / 3 = 362.3 puts the upper riser at 150 + 362.3 = 512.3. The extra 52 keeps
  // the lower distributor's riser from lying on top of it.
  EXPECT_THAT(pfade(durchlassIn("Arbeiten")), Contains("M150.0,1371.5 L564.3,1371.5 L564.3,1121.0"));
}

// All placed on the upper floor, each distributor of that first floor keeps the silencer's reserve of 90 + 38
// free: the lower floor's stands at 821 - 330 - 128 = 363, and the next would stand at 363 - 38 - 330 - 128 =
// -133, above the plan; it stands at the floor's top, 19, instead, 344 above the first, so neither moves on.
// The silencer stands at the foot of the plan, 1747 - 90.
TEST_F(PlanV2, ADistributorThatItsFloorCannotHoldStandsAtTheFloorsTop) {
  loadExample("einfamilienhaus.json");
  legeAus("DEZENTRAL");
  // Overrides the places that the layout chose, so that two distributors on each side compete for
  // one floor.
  for (CLVerteiler& verteiler : plant().descendants<CLVerteiler>()) verteiler.setOrtId(idVon("OG"));
  zeichne();

  EXPECT_THAT(symbole(verteilerVon("Wohnen")), ElementsAre("30.0,1657.0", "0.0,363.0"));
  EXPECT_THAT(symbole(verteilerVon("Schlafen")), ElementsAre("0.0,19.0"));
  EXPECT_THAT(symbole(verteilerVon("Küche")), ElementsAre("3445.0,1657.0", "3415.0,363.0"));
  EXPECT_THAT(symbole(verteilerVon("Bad")), ElementsAre("3415.0,19.0"));
}

TEST_F(PlanV2, SubDistributorsStandInAColumnOfTheirOwn) {
  loadExample("einfamilienhaus.json");
  legeAus("UNTERVERTEILT");
  zeichne();

  // Sub-distributors have no silencer and end level with their floor: 821 - 330 = 491.
  EXPECT_THAT(symbole(verteilerVon("Bad")), ElementsAre("2936.0,491.0"));
  EXPECT_THAT(pfade(verteilerVon("Schlafen")),
              ElementsAre("M150.0,1399.0 L305.0,1399.0 L305.0,656.0", "M305.0,656.0 L498.0,656.0"));
  // Its side is divided into n + 2; the risers share 589 less 98.3 for the number circles.
  EXPECT_THAT(pfade(durchlassIn("Kind 2")), Contains("M648.0,557.0 L770.7,557.0 L770.7,261.0"));
  // The two figures lead to both results: 330 / 5 = 66 puts the first connection at 491 + 66 = 557
  // above and 1417 + 66 = 1483 here. The risers are 490.7 / 4 = 122.7 apart, so the first is at
  // 770.7, and the lower floor's is again 52 further.
  EXPECT_THAT(pfade(durchlassIn("Arbeiten")), Contains("M648.0,1483.0 L822.7,1483.0 L822.7,1121.0"));
}

TEST_F(PlanV2, CrowdedConnectionsKeepTheirDistanceAndAvoidOtherRuns) {
  // Eleven rooms force the least distance: an even division would leave 330 / 12 = 27.5 between
  // the connections. Zimmer 11 is the topmost, as it was added last.
  for (int i = 1; i <= 11; ++i) addRoom(formatText("Zimmer %d", i), RoomUse::Bedroom, 15.0);
  for (int i = 0; i < 4; ++i) addRoom("Bad", RoomUse::Bath, 40.0);
  legeAus();
  zeichne();

  // The distributor begins at 2661 - 128 - 330 = 2203; eleven points 36 apart overhang it by 15.
  EXPECT_THAT(pfade(durchlassIn("Zimmer 11")), Contains(StartsWith("M150.0,2188.0 ")));
  EXPECT_THAT(pfade(durchlassIn("Zimmer 1")), Contains(StartsWith("M150.0,2548.0 ")));
  // The fifth point, 2332, would touch the run that enters "Zimmer 2" at 2331.
  EXPECT_THAT(pfade(durchlassIn("Zimmer 7")), Contains(StartsWith("M150.0,2314.0 ")));
  // The connection moves by half a distance, from 2332 to 2314, which stays 18 clear of the
  // neighbour above and of its old place.
  EXPECT_EQ(maengel(svg), "");
}

TEST_F(PlanV2, PositionsFollowTheTransformAsItIsWritten) {
  addRoom("Wohnen", RoomUse::Living, 30.0);
  addRoom("Bad", RoomUse::Bath, 30.0);
  legeAus();
  zeichne(root(), 0.504);

  // The distributor and its silencer need 473, the building has 361.
  EXPECT_THAT(gruppenlagen(svg, "Luftmengenplan"), ElementsAre("scale(0.50,0.50) translate(0,112.00)"));
  // The height uses the exact 0.504, whereas the areas below follow the written 0.50, as the
  // picture does. The missing 473 - 361 = 112 is added above the building: (115 + 112) x 0.5 =
  // 113.5.
  EXPECT_DOUBLE_EQ(plan.getHoehe(), (96 + 361 + 316 + 19 + 112) * 0.504);
  EXPECT_EQ(plan.getFlaeche(idVon("Wohnen")), (Planrechteck{673, 113.5, 242, 115}));
  EXPECT_EQ(plan.getStrang(durchlassIn("Wohnen").getId(), Seite::Zuluft)->beschriftung,
            (Planpunkt{697, 199}));
  EXPECT_EQ(maengel(svg), "");

  plan.setDruck(true);
  plan.erstelle();
  // Printing replaces the scale on the screen, so the width returns to its full size.
  EXPECT_THAT(plan.getSVG(), HasSubstr("scale(1.00,1.00)"));
  EXPECT_EQ(plan.getBreite(), 3668.0);
}

TEST_F(PlanV2, AComponentStandsOnItsLegBetweenLabelAndSilencer) {
  const CProElement& wohnung = baueWohnung();
  CRAVOZentralgeraetSettingsElex& zone = zoneSettings(wohnung);
  zone.setAussenluftWanddurchfuehrung(false);
  zone.setAussenluftFlachdach(true);
  waehleSets({{Abschnitt::Aussenluft, "FLACHDACH_160"}, {Abschnitt::Fortluft, "WAND_160"}}, wohnung);
  zone.aktualisiereAussenFortluftBauteile();
  // Adds a silencer to the exhaust leg by hand; the recalculation after it is what brings the
  // quantity into the network.
  zone.mengen(Geraeteteil::Fortluft)[handleVon("ML-SD160")] = 1;
  rkRecalculate();
  zeichne(wohnung);

  // The label ends at 294, and the place of a silencer begins at 1582 - 594.
  EXPECT_THAT(symbole(*geraet().descendants<CLAULFOLBauteil>().begin()), ElementsAre("566.0,834.0"));
  // The exhaust leg mirrors the place of the silencer: 1982 + 594 = 2576. The component on the
  // other leg stands midway between 294 and 988, at 641 less half its width of 150.
  EXPECT_THAT(symbole(geraet()), Contains("2576.0,864.0"));
  EXPECT_EQ(maengel(svg), "");
}

TEST_F(PlanV2, ARunOfTwoMaterialsShowsItsTransitionOnTheSecondBend) {
  const CProElement& wohnung = baueWohnung();
  waehleSets({{Abschnitt::Raumversorgung, "RAUM_75_FLACH"}}, wohnung);
  rkRecalculate();
  zeichne(wohnung);

  // The terminal, and the catalog's own symbol of 56 x 44.
  const CLDurchlass& durchlass = durchlassIn("Schlafen");
  // The transition is centred on the second bend, at 693.5 and 242: 665.5 + 56 / 2 and 220 + 44 /
  // 2.
  EXPECT_THAT(symbole(durchlass), ElementsAre("192.0,96.0", "665.5,220.0"));
  // The run consists of two paths, one for each material, and the dashes begin with the second
  // one.
  EXPECT_THAT(zeilenMit(svg, formatText("Kanallaenge_%d_path", durchlass.getId())),
              ElementsAre(Not(HasSubstr("dasharray")), HasSubstr("stroke-dasharray:30,15")));
  EXPECT_THAT(zeilenMit(svg, ">2x<"), SizeIs(4));
}

TEST_F(PlanV2, ASilencerThatTheUserAddsToARunStandsOutsideItsRoom) {
  const CProElement& wohnung = baueWohnung();
  for (const char* raum : {"Schlafen", "WC"})
    durchlassIn(raum).kanalTeil().mengen[handleVon("RAVO_SD75_1")] = 1;
  // A quantity of 0 is an entry too, and must not draw a silencer.
  durchlassIn("Wohnen").kanalTeil().mengen[handleVon("RAVO_SD75_1")] = 0;
  rkRecalculate();
  zeichne(wohnung);

  // Positions are relative to the room, so a negative x lies to its left. On the extract side the
  // silencer begins 38 beyond the room's width: 355 + 38 = 393.
  EXPECT_THAT(symbole(durchlassIn("Schlafen")), ElementsAre("192.0,96.0", "-129.0,101.0"));
  EXPECT_THAT(symbole(durchlassIn("WC")), ElementsAre("63.0,96.0", "393.0,101.0"));
  EXPECT_THAT(symbole(durchlassIn("Wohnen")), SizeIs(1));
  // It takes 110 of the width that the risers share.
  EXPECT_THAT(pfade(durchlassIn("Schlafen")), Contains("M638.5,242.0 L1480.0,242.0"));
}

TEST_F(PlanV2, AChainedTerminalIsJoinedToItsParentAndAnUndrawnOneGetsNoRun) {
  const CProElement& wohnung = baueWohnung();
  CLDurchlass& oberer = durchlassIn("Schlafen");
  CLDurchlass& unterer = durchlassIn("Wohnen");
  oberer.linkChild(unterer.getParent()->unlinkChild(unterer));
  CLDurchlass& verirrter = durchlassIn("WC");
  verirrter.setRaumId(idVon("Flur"));
  zeichne(wohnung);

  // The link runs between the terminals' middles, 1538 + 50 - 58 = 1530, from the lower edge of
  // the upper one at 292 to the upper edge of the other.
  EXPECT_THAT(pfade(unterer), ElementsAre("M1530.0,292.0 L1530.0,422.0"));
  EXPECT_THAT(pfade(verirrter), IsEmpty());
  EXPECT_FALSE(plan.getFlaeche(verirrter.getId()));
  EXPECT_EQ(maengel(svg), "");

  // Without a drawn parent the run of the lower terminal has no start and is left out.
  oberer.setRaumId(idVon("Flur"));
  zeichne(wohnung);
  EXPECT_THAT(pfade(unterer), IsEmpty());
}

TEST_F(PlanV2, ErrorsAreMarkedWhileTheSwitchIsOnAndNumbersShowOnceGiven) {
  const CProElement& wohnung = baueWohnung();
  durchlassIn("Wohnen").setErrorCount(1);
  verteilerVon("Wohnen").setErrorCount(1);
  geraet().setErrorCount(1);
  zeichne(wohnung);
  EXPECT_THAT(symbole(durchlassIn("Wohnen"), "Fehler_"), ElementsAre("217.0,171.0"));
  // The mark is 50 wide and scaled to half its symbol's width: 1.5 x 50 = 75, centred at (150 -
  // 75) / 2 = 37.5.
  EXPECT_THAT(symbole(verteilerVon("Wohnen"), "Fehler_"), ElementsAre("37.5,76.5 scale(1.5,1.5"));
  // 2.6 x 50 = 130 centres this mark on the middle of the unit's right edge, at 1982 and 798.
  EXPECT_THAT(symbole(geraet(), "Fehler_"), ElementsAre("1917.0,733.0 scale(2.6,2.6"));
  EXPECT_THAT(zeilenMit(svg, R"(r="23.3")"), IsEmpty());

  nummeriereAlleNetzelemente(true);
  zeichne(wohnung);
  // Four terminals and two distributors; before the numbering above there was no circle at all.
  EXPECT_THAT(zeilenMit(svg, R"(r="23.3")"), SizeIs(6));
  EXPECT_THAT(zeilenMit(svg, R"(<circle cx="-35.0" cy="50.0")"), SizeIs(2));
  EXPECT_THAT(zeilenMit(svg, R"(<circle cx="126.7" cy="-24.5")"), SizeIs(1));
  EXPECT_EQ(maengel(svg), "");

  // The error counts stay set, so the marks vanish because of the switch alone.
  globalSettings().setZeigeFehlerImPlan(false);
  zeichne(wohnung);
  EXPECT_THAT(zeilenMit(svg, "Fehler_"), IsEmpty());
}

TEST_F(PlanV2, WithoutACentralUnitThePlanHasOnlyTheBuilding) {
  addRoom("Wohnen", RoomUse::Living, 30.0);
  zeichne();
  EXPECT_THAT(svg, Not(HasSubstr("Zentralgeraet")));
  // The id 0 stands for a plan without a unit.
  EXPECT_EQ(plan.getZentralgeraetId(), 0);
  EXPECT_EQ(plan.getHoehe(), 96 + (19 + 96 + 96 + 16) + 19);

  CRAVOLuftmengenplanSVG_V2 inMillimetern(Planeinheit::Millimeter);
  inMillimetern.init(&root());
  inMillimetern.erstelle();
  // Millimetres change the numbers in the header as well as the unit: the width of 3668 becomes
  // 191.3 mm and the height of 342 becomes 17.8 mm.
  EXPECT_THAT(inMillimetern.getSVG(), StartsWith(R"(<svg width="191.3mm" height="17.8mm")"));
}

TEST_F(PlanV2, AFailedWriteIsReportedAndLeavesNoEarlierPlanBehind) {
  zeichne(baueWohnung());
  plan.setName("../a/b");
  ASSERT_TRUE(plan.schreibeSVG());
  const std::string pfad = plan.getDateipfad();
  // Slashes in the name become underscores, so the name stays a single file in the plan folder.
  EXPECT_EQ(pfad, getPlanOrdner() + ".._a_b.svg");
  EXPECT_EQ(fileContent(pfad), svg);

  // A room gives no plan, so there is nothing to write. The name is set again so that this write
  // aims at the file of the first one.
  zeichne(elementNamed("Bad"));
  plan.setName("../a/b");
  EXPECT_FALSE(plan.schreibeSVG());
  EXPECT_FALSE(fileExists(pfad));

  zeichne();
  plan.setName("besetzt");
  // A folder that bears the name of the target file makes the write fail even though the plan
  // itself is complete.
  ASSERT_TRUE(createFolders(plan.getDateipfad() + "/ordner"));
  EXPECT_FALSE(plan.schreibeSVG());
}

TEST_F(PlanV2, TheMostSpecificCustomSymbolOfADistributorWins) {
  baueWohnung();
  const std::string ordner = scratchFolder();
  // Adds one file and reads the symbol's width again. The folder is shared by the calls, so each
  // new file competes with the earlier ones; the Zeichenmittel is new each time and carries
  // nothing over.
  const auto breiteMit = [&](std::string_view datei, std::string_view breite) {
    EXPECT_TRUE(writeFile(ordner + std::string(datei),
                          formatText(R"(<svg width="%s" height="%s"/>)", breite, breite)));
    Zeichenmittel mittel{.customOrdner = ordner};
    return CRAVODrawObject_V2(mittel, Symbolart::Verteiler, verteilerVon("Bad"), Seite::Abluft)
        .getBreiteSkaliert();
  };
  // A file for the other side does not count, so the standard width of 150 remains.
  EXPECT_EQ(breiteMit("ML-ZV160_Zuluft.svg", "1"), 150.0);
  EXPECT_EQ(breiteMit("ML-ST75_Abluft.svg", "2"), 2.0);
  EXPECT_EQ(breiteMit("ML-ST75_1_Abluft.svg", "3px"), 3.0);
  // Here four files compete. A plain number and px are taken as they are, and 10 mm become 192.
  EXPECT_EQ(breiteMit("ML-ZV160_1_Abluft.svg", "10mm"), 192.0);
}

TEST_F(PlanV2, ACustomSymbolLargerThanAnyPlanGivesWayToTheStandardOne) {
  baueWohnung();
  const auto breiteMit = [&](std::string_view breite, std::string_view hoehe) {
    Zeichenmittel mittel{.customOrdner = scratchFolder()};
    EXPECT_TRUE(writeFile(mittel.customOrdner + "ML-ZV160_Abluft.svg",
                          formatText(R"(<svg width="%s" height="%s"/>)", breite, hoehe)));
    return CRAVODrawObject_V2(mittel, Symbolart::Verteiler, verteilerVon("Bad"), Seite::Abluft)
        .getBreiteSkaliert();
  };
  // The largest accepted size in this test; 1001 mm, the second case below, is already refused.
  EXPECT_EQ(breiteMit("1000mm", "1mm"), 19167.0);
  // Either measure can rule out the symbol. 1e308 mm is a valid number that overflows when
  // converted to pixels, 1e999 overflows when read, and NaN fails each comparison, so a test for
  // "too large" alone would let it pass.
  for (const auto& [breite, hoehe] : {std::pair{"1e308mm", "1mm"},
                                      {"1001mm", "1mm"},
                                      {"19200", "1"},
                                      {"-1e308", "1"},
                                      {"1mm", "1e308mm"},
                                      {"inf", "1"},
                                      {"NaN", "1"},
                                      {"1e999", "1"},
                                      {"0", "1"},
                                      {"-150", "1"},
                                      {"1", "-150"}}) {
    EXPECT_EQ(breiteMit(breite, hoehe), 150.0) << breite << " x " << hoehe;
  }
}

TEST_F(PlanV2, AnArticleKeyCannotLeadOutOfTheSymbolFolder) {
  baueWohnung();
  const std::string ordner = scratchFolder();
  // The symbol folder lies inside the scratch folder, so the key "../fremd" joined to it would
  // lead to the file of width 7 one level up.
  ASSERT_TRUE(createFolders(ordner + "symbole"));
  ASSERT_TRUE(writeFile(ordner + "fremd_Abluft.svg", R"(<svg width="7" height="7"/>)"));
  setzeZeilen("WoLuft/Sets_Verteiler/VERTEILER_160",
              R"({"../fremd": [0, null, 1, 1, 1, 0, 0, 0, 0, "0xC"]})");
  CLVerteiler& verteiler = verteilerVon("Bad");
  // Shows that the article really reaches the distributor; otherwise the standard width below
  // would prove nothing.
  ASSERT_TRUE(verteiler.ermittleArtikel().eigen.enthaeltArtikel(handleVon("../fremd")));

  Zeichenmittel mittel{.customOrdner = ordner + "symbole/"};
  EXPECT_EQ(CRAVODrawObject_V2(mittel, Symbolart::Verteiler, verteiler, Seite::Abluft).getBreiteSkaliert(),
            150.0);
}

TEST_F(PlanV2, ASymbolWithoutASizeLeavesItsErrorMarkUnscaled) {
  baueWohnung();
  verteilerVon("Bad").setErrorCount(1);
  Zeichenmittel mittel{.customOrdner = scratchFolder()};
  // No width at all, unlike a width of 0, which makes the standard symbol take over. With that
  // one, 150 wide, the mark would be 75.
  ASSERT_TRUE(writeFile(mittel.customOrdner + "ML-ZV160_Abluft.svg", R"(<svg/>)"));

  const CRAVODrawObject_V2 symbol(mittel, Symbolart::Verteiler, verteilerVon("Bad"), Seite::Abluft);
  EXPECT_EQ(erzeugeFehlermarke(mittel, symbol, Markenmass::Breite)->getBreiteSkaliert(), 50.0);
}

// Takes the preset as a parameter, so each preset is a test of its own and fails by itself.
class JederPlanV2 : public PlanV2, public ::testing::WithParamInterface<const char*> {};

TEST_P(JederPlanV2, IsWellFormedAndHoldsEveryRoomTerminalAndRun) {
  erwarteVollstaendigeBeispiele("Musterluft", GetParam());
}

// The preset serves as the test's name, so a new one may contain only characters that GoogleTest
// accepts there, and must not occur twice.
INSTANTIATE_TEST_SUITE_P(Beispiele, JederPlanV2, ::testing::Values("ZENTRAL", "UNTERVERTEILT", "DEZENTRAL"),
                         [](const auto& fall) { return fall.param; });

}  // namespace
}  // namespace ravo
