// Whole plans of version 1. The coordinates are worked out by hand for the standard symbols: terminal 100 x
// 100, distributor 150 x 330, central unit 400 x 260, T-piece and the symbols of the legs 150 x 150.

#include <algorithm>

#include "platform/common/Text.h"
#include "ravo/network/Netzsuche.h"
#include "ravo/plan/model/Symboldateien.h"
#include "ravo/plan/model/v1/CRAVOLuftmengenplanSVG.h"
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

class PlanV1 : public PlanTest<CRAVOLuftmengenplanSVG> {
 protected:
  /// "Wohnen" has two terminals, every other room one.
  static CProElement& baueWohnung(const char* katalog = "Musterwerk", const char* preset = "STANDARD") {
    // Dwellings have to be switched on and chosen as the zone level before the dwelling is added.
    // The flows balance: 60 + 30 supplied, 45 + 45 extracted.
    rkGetAktProjekt()->setMitNutzungseinheiten(true);
    setZoneLevel(Zonenebene::Wohnung);
    CProElement& wohnung = addDwelling();
    addRoom("Wohnen", RoomUse::Living, 60.0);
    addRoom("Schlafen", RoomUse::Bedroom, 30.0);
    addRoom("Flur", RoomUse::Hall);
    addRoom("Bad", RoomUse::Bath, 45.0);
    addRoom("Küche", RoomUse::Kitchen, 45.0);
    // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot stand in a
    // function that gives a reference.
    EXPECT_TRUE(legeProjektAus({katalog, preset, ""}));
    return wohnung;
  }

  /// Three floors of 450 below the building's title, each with the bedroom "Zimmer <floor>" and a bath. Gives
  /// the supply outlet of a unit that has no network yet. Only Musterluft has T-pieces and sub-distributors.
  static CLAusgang& baueHaus(const char* preset = "ZENTRAL") {
    useCatalog("Musterluft", preset);
    for (const std::string geschoss : {"EG", "OG", "DG"}) {
      addFloor(geschoss);
      addRoom("Zimmer " + geschoss, RoomUse::Bedroom, 30.0);
      addRoom("Bad " + geschoss, RoomUse::Bath, 30.0);
    }
    // The rooms exist before the unit is chosen, and no layout runs here, so a test can hang its
    // own distributors on the outlet.
    waehleGeraet(preset, "GERAET_350");
    return *baueZentralgeraet().getAusgang(Seite::Zuluft);
  }

  // Builds a distributor with one terminal, through which verteilerVon finds it again by the
  // room's name. On the same outlet the order of calls matters: the distributor built last hangs
  // on the outlet itself, and the earlier ones each get a T-piece as parent.
  static CLVerteiler& versorge(CProElement& eltern, std::string_view raum) {
    CLVerteiler& verteiler = baueVerteiler(eltern);
    baueDurchlass(verteiler, elementNamed(raum));
    return verteiler;
  }

  // A room that is not drawn has no area; value() then throws, and the test fails instead of
  // comparing a made-up height.
  double hoeheVon(std::string_view raum) const { return plan.getFlaeche(idVon(raum)).value().hoehe; }
};

TEST_F(PlanV1, RoomsGrowWithTheirFlowAndTheColumnsEndLevel) {
  zeichne(baueWohnung());

  // Each side takes 320 + 400 + 160 + 150 and its lanes: 3 x 55 on the left, the least of 160 on the right.
  EXPECT_THAT(svg, StartsWith(R"(<svg width="3735.0" height="1065.0" )"));
  EXPECT_THAT(zeilenMit(svg, ">Wohnung<"), ElementsAre(StartsWith(R"(<text x="675.0" y="60.0")")));
  EXPECT_THAT(zeilenMit(svg, ">Bad<"), ElementsAre(StartsWith(R"(<text id="Bad" x="400.0" y="75.0")")));
  // The smallest flow, 30, gives a room 375, and each further multiple of it adds 225: 60 gives
  // 600 and 45 gives 487.5. Both outer columns thus reach 975, which the hall between them takes
  // as its height.
  EXPECT_EQ(plan.getFlaeche(idVon("Wohnen")), (Planrechteck{1195, 75, 450, 600}));
  EXPECT_EQ(plan.getFlaeche(idVon("Schlafen")), (Planrechteck{1195, 675, 450, 375}));
  EXPECT_EQ(plan.getFlaeche(idVon("Flur")), (Planrechteck{1645, 75, 450, 975}));
  EXPECT_EQ(plan.getFlaeche(idVon("Küche")), (Planrechteck{2095, 562.5, 450, 487.5}));
  // Terminals are centred across the room: 1195 + (450 - 100) / 2 = 1370.
  EXPECT_EQ(plan.getFlaeche(durchlassIn("Wohnen").getId()), (Planrechteck{1370, 308.75, 100, 100}));
  EXPECT_EQ(plan.getFlaeche(durchlassIn("Bad").getId()), (Planrechteck{2270, 307.5, 100, 100}));
  // The corner pieces keep their size of 150 and the pieces between them are stretched: the hall's
  // 975 - 2 x 150 = 675 is 4.5 times 150. The lower corners then begin at 975 - 150 = 825.
  EXPECT_THAT(gruppenlagen(svg, "RaumFlaeche"), Contains("translate(150.0,150.0) scale(1.0,4.50)"));
  EXPECT_THAT(gruppenlagen(svg, "RaumEckeRechtsUnten"), Contains("translate(300.0,825.0)"));
}

// The extract side is drawn in a group that stands 2545 to the right.
TEST_F(PlanV1, DuctsLeadFromTheUnitThroughTheDistributorsToTheTerminals) {
  zeichne(baueWohnung());
  const ElementId einheit = geraet().getId();
  const CLVerteiler& zuluft = verteilerVon("Wohnen");
  const CLVerteiler& abluft = verteilerVon("Bad");
  const std::vector<CLDurchlass*> wohnen = sammleDurchlaesseDesRaums(&elementNamed("Wohnen"));

  // These positions are local to the group of each side, so the extract half of the unit is found
  // at 470 and not at 3015.
  EXPECT_THAT(symbole(geraet()), ElementsAre("85.0,465.0", "320.0,15.0", "955.0,465.0", "470.0,15.0"));
  EXPECT_THAT(strangpfade(svg, formatText("%d@Außenluft", einheit)),
              ElementsAre("M320.0,145.0 L160.0,145.0 L160.0,465.0"));
  EXPECT_THAT(strangpfade(svg, formatText("%d@Fortluft", einheit)),
              ElementsAre("M870.0,145.0 L1030.0,145.0 L1030.0,465.0"));
  EXPECT_THAT(pfade(zuluft), ElementsAre("M720.0,145.0 L800.0,145.0 L800.0,524.0 L880.0,524.0"));
  EXPECT_THAT(pfade(abluft), ElementsAre("M470.0,145.0 L390.0,145.0 L390.0,524.0 L310.0,524.0"));
  // A distributor's side is divided into one part more than it has terminals. Three terminals
  // stand 330 / 4 = 82.5 apart around the middle at 524, so the second leaves at 524 and the third
  // at 606.5; two stand 110 apart, the first at 469.
  EXPECT_THAT(pfade(*wohnen.at(1)), ElementsAre("M1030.0,524.0 L1140.0,524.0 L1140.0,468.8 L1370.0,468.8"));
  EXPECT_THAT(pfade(durchlassIn("Schlafen")),
              ElementsAre("M1030.0,606.5 L1112.5,606.5 L1112.5,901.2 L1370.0,901.2"));
  EXPECT_THAT(pfade(durchlassIn("Bad")), ElementsAre("M160.0,469.0 L80.0,469.0 L80.0,357.5 L-175.0,357.5"));
  // The main duct is the first that is met, and so solid.
  EXPECT_THAT(zeilenMit(svg, "stroke:#e6332a; fill:none; stroke-width:3\""), SizeIs(2));
  // The closing quote in both search texts matters: without it, the search for an undashed line
  // would also find a dashed one.
  EXPECT_THAT(zeilenMit(svg, "stroke:#ECB82F; fill:none; stroke-width:3; stroke-dasharray: 20  6\""),
              SizeIs(2));

  // The label belongs to the vertical leg at x = 800 and starts 9 before its end at y = 524.
  EXPECT_EQ(plan.getStrang(zuluft.getId(), Seite::Zuluft)->beschriftung, (Planpunkt{800, 515}));
  EXPECT_EQ(plan.getStrang(einheit, Seite::Abluft)->laenge, 2.0);
  // The table holds positions in the whole plan, unlike the paths, which are local to their group:
  // 2545 - 175 + 9 = 2379.
  EXPECT_EQ(plan.getStrang(durchlassIn("Bad").getId(), Seite::Abluft)->beschriftung,
            (Planpunkt{2379, 357.5}));
  EXPECT_EQ(plan.getStrang(durchlassIn("Bad").getId(), Seite::Abluft)->laenge,
            durchlassIn("Bad").getKanallaenge());
  // The list follows the air from the unit to the supply terminals and from the extract terminals
  // back, so the unit stands at both ends.
  EXPECT_THAT(plan.getElemente(), ElementsAre(einheit, zuluft.getId(), wohnen[0]->getId(), wohnen[1]->getId(),
                                              durchlassIn("Schlafen").getId(), durchlassIn("Bad").getId(),
                                              durchlassIn("Küche").getId(), abluft.getId(), einheit));
}

TEST_F(PlanV1, RoomsWithoutFlowShareTheHeightAndMayShrinkBelowTheirFixedRows) {
  for (const char* raum : {"Bad", "WC", "Dusche"}) addRoom(raum, RoomUse::Bath, 20.0);
  for (const char* raum : {"Wohnen", "Schlafen"}) addRoom(raum, RoomUse::Living, 0.0);
  for (int i = 0; i < 5; ++i) addRoom("Flur", RoomUse::Hall);
  zeichne();

  // The three extract rooms lead, with 375 each.
  EXPECT_EQ(hoeheVon("Wohnen"), 562.5);
  // The baths' 3 x 375 = 1125 is shared equally within each other column: 2 x 562.5 and 5 x 225.
  // With 225 the halls are lower than the 2 x 150 of their upper and lower corner pieces.
  EXPECT_EQ(hoeheVon("Schlafen"), 562.5);
  EXPECT_EQ(hoeheVon("Flur"), 225.0);
}

TEST_F(PlanV1, WithoutACentralUnitThePlanHasOnlyTheBuilding) {
  rkGetAktProjekt()->setMitBauabschnitten(true);
  addRoom("Flur", RoomUse::Hall);
  zeichne(root(), 0.504);

  EXPECT_THAT(svg, Not(HasSubstr("Zentralgeraet")));
  EXPECT_THAT(gruppenlagen(svg, "Nutzungseinheit"), ElementsAre("translate(150,0)"));
  // The size is computed with the exact scale of 0.504, but areas follow the transform, which is
  // written with two decimals as 0.50. The room below three title rows therefore starts at 225 x
  // 0.5 = 112.5.
  EXPECT_DOUBLE_EQ(plan.getHoehe(), (3 * 75 + 450) * 0.504);
  EXPECT_EQ(plan.getFlaeche(idVon("Flur")), (Planrechteck{75, 112.5, 225, 225}));

  // A room cannot be the root of a plan, and drawing one must also clear the state left by the
  // plan drawn before.
  zeichne(elementNamed("Flur"));
  EXPECT_FALSE(plan.istErstellt());
}

TEST_F(PlanV1, OnlyAPlanThatIsWiderThanHighIsTurnedForPrinting) {
  // Draws for the screen first and then builds the same plan again for printing; the expected
  // scale of 1.00 shows that printing ignores the 0.4.
  const auto drucke = [this](const CProElement& wurzel) {
    zeichne(wurzel, 0.4);
    plan.setDruck(true);
    plan.erstelle();
    return plan.getSVG();
  };
  addRoom("Flur", RoomUse::Hall);
  // The whole building is as wide as it is high, the border case, and stays upright.
  EXPECT_THAT(gruppenlagen(drucke(root()), "Luftmengenplan"), ElementsAre("scale(1.00,1.00)"));
  EXPECT_EQ(plan.getBreite(), plan.getHoehe());

  // The floor alone is 600 wide and 75 + 450 = 525 high. Turning swaps both sizes in the header,
  // and the shift by the old width of 600 brings the turned drawing back onto the sheet.
  const std::string quer = drucke(*root().getNextElement(ProType::Floor));
  EXPECT_THAT(quer, StartsWith(R"(<svg width="525.0" height="600.0" )"));
  EXPECT_THAT(gruppenlagen(quer, "Luftmengenplan"),
              ElementsAre("scale(1.00,1.00) rotate(270 0 0) translate(-600.0 0) "));
}

/// The box and the text of the label whose group has that id.
std::vector<std::string> beschriftung(std::string_view svg, std::string_view id) {
  const std::vector<std::string> zeilen = split(svg, '\n');
  const auto gruppe = std::ranges::find_if(zeilen, [&](const std::string& zeile) {
    return zeile.starts_with(formatText(R"~(<g id="Kanallaenge_%s" transform="translate()~", id));
  });
  // Covers an id that is not found, where the distance to the end is 0, and a group cut off before
  // its text line. The result is then empty, and a matcher for two lines reports it.
  if (zeilen.end() - gruppe < 3) return {};
  // The end of the range is exclusive: this copies the two lines after the group's opening line,
  // box and text.
  return {gruppe + 1, gruppe + 3};
}

// The sheet shows a turned plan a quarter turn to the left, so a text that reads upwards in the plan would
// read upside down, and one that reads downwards reads from left to right.
TEST_F(PlanV1, ATurnedPrintReadsFromTheBottomOrFromTheRightOnly) {
  CProElement& wohnung = baueWohnung();
  nummeriereAlleNetzelemente(true);
  zeichne(wohnung);
  // A copy, because the plan is built anew for printing and both versions are compared below.
  const std::string ansicht = svg;
  plan.setDruck(true);
  plan.erstelle();
  const std::string druck = plan.getSVG();
  ASSERT_THAT(gruppenlagen(druck, "Luftmengenplan"), ElementsAre(HasSubstr(" rotate(270 0 0) ")));

  // The outdoor-air leg's label of "2,0 m", 135 long, goes up from its origin and covers the same stretch.
  const std::string aussenluft = formatText("%d@Außenluft", geraet().getId());
  EXPECT_THAT(
      beschriftung(ansicht, aussenluft),
      ElementsAre(HasSubstr(R"~(<rect x="0" y="-25.0" height="50.0" width="135.0" transform="rotate(270)")~"),
                  HasSubstr(R"~(x="20" y="15" transform="rotate(270)")~")));
  // Turned by 90 degrees, positive x points down, so the box begins at -135 to reach up from the
  // same origin. The text keeps its inset of 20 from the box's start: -135 + 20 = -115.
  EXPECT_THAT(
      beschriftung(druck, aussenluft),
      ElementsAre(
          HasSubstr(R"~(<rect x="-135.0" y="-25.0" height="50.0" width="135.0" transform="rotate(90)")~"),
          HasSubstr(R"~(x="-115.0" y="15" transform="rotate(90)")~")));
  const auto drehungen = [](std::string_view plan, std::string_view drehung) {
    return std::ranges::count_if(zeilenMit(plan, "text_kanallaenge_"),
                                 [&](const std::string& zeile) { return contains(zeile, drehung); });
  };
  // The three counts belong together: upward labels are gone, just as many now read downwards, and
  // the level ones are untouched.
  EXPECT_EQ(drehungen(druck, "rotate(270)"), 0);
  EXPECT_EQ(drehungen(druck, "rotate(90)"), drehungen(ansicht, "rotate(270)"));
  EXPECT_EQ(drehungen(druck, "rotate(0)"), drehungen(ansicht, "rotate(0)"));

  // A distributor's number turns back about the middle of its disc, in the middle of the 150 x 330 symbol.
  const std::string nummer = formatText(">%d</text>", getElementNummer(&verteilerVon("Wohnen")));
  EXPECT_THAT(zeilenMit(druck, nummer),
              ElementsAre(HasSubstr(R"~(y="180.0" transform="rotate(90 75.0 165.0)")~")));
  EXPECT_THAT(zeilenMit(ansicht, nummer), ElementsAre(Not(HasSubstr("rotate"))));
}

// The distributors share their location, so each is centred on its room: at 337.5, 787.5 and 1237.5.
TEST_F(PlanV1, TPiecesStandBelowTheUnitAndTheLastOneAlsoFeedsTheEndOfTheChain) {
  CLAusgang& ausgang = baueHaus();
  const CLVerteiler& oben = versorge(ausgang, "Zimmer EG");
  const CLVerteiler& mitte = versorge(ausgang, "Zimmer OG");
  const CLVerteiler& unten = versorge(ausgang, "Zimmer DG");
  // Also draws the plan that the checks below read, so the network has to be complete by now.
  erwarteVollstaendig(root());

  // The T-piece is centred below the unit, whose middle is 320 + 200 = 520, and level with its
  // distributor: 520 - 75 = 445 and 337.5 - 75 = 262.5.
  EXPECT_THAT(symbole(*oben.getParent()), ElementsAre("445.0,262.5"));
  // Between two T-pieces the chain runs from lower edge to upper edge: 337.5 + 75 to 787.5 - 75.
  EXPECT_THAT(pfade(*mitte.getParent()), ElementsAre("M520.0,412.5 L520.0,712.5"));
  EXPECT_THAT(pfade(mitte), ElementsAre("M595.0,787.5 L880.0,787.5"));
  // The distributor built last has no T-piece of its own; its run leaves the lower edge of the
  // last one and turns off at the distributor's height.
  EXPECT_THAT(pfade(unten), ElementsAre("M520.0,862.5 L520.0,1237.5 L880.0,1237.5"));
}

TEST_F(PlanV1, EachTPieceFeedsItsOwnDistributorWhereverTheEndOfTheChainStands) {
  CLAusgang& ausgang = baueHaus();
  const CLVerteiler& mitte = versorge(ausgang, "Zimmer OG");
  const CLVerteiler& unten = versorge(ausgang, "Zimmer DG");
  const CLVerteiler& oben = versorge(ausgang, "Zimmer EG");
  // Makes sure that the distributor built last, here the topmost, is the end of the chain; the run
  // checked last depends on it.
  ASSERT_EQ(oben.getParent(), &ausgang);
  erwarteVollstaendig(root());

  // The first T-piece hangs directly below the unit, whose lower edge is 15 + 260 = 275.
  EXPECT_THAT(pfade(*mitte.getParent()), ElementsAre("M520.0,275.0 L520.0,712.5"));
  EXPECT_THAT(pfade(mitte), ElementsAre("M595.0,787.5 L880.0,787.5"));
  EXPECT_THAT(pfade(unten), ElementsAre("M595.0,1237.5 L880.0,1237.5"));
  // The end of the chain lies above the last T-piece, so the run goes back up from that piece's
  // upper edge, 1237.5 - 75. It keeps 37.5 beside the chain at 520, which would otherwise cover
  // it.
  EXPECT_THAT(pfade(oben), ElementsAre("M557.5,1162.5 L557.5,337.5 L880.0,337.5"));
}

TEST_F(PlanV1, ATPieceWhoseDistributorHasNoTerminalIsNotDrawn) {
  CLAusgang& ausgang = baueHaus();
  CLVerteiler& leerer = versorge(ausgang, "Zimmer EG");
  // The second distributor at the outlet is what gives the first one a T-piece.
  baueVerteiler(ausgang);
  leerer.unlinkChild(durchlassIn("Zimmer EG"));
  zeichne();

  // Without this, the empty list of symbols would also be met by a network that has no T-piece at
  // all.
  ASSERT_EQ(leerer.getParent()->getType(), Typ::TStueck);
  EXPECT_THAT(symbole(*leerer.getParent()), IsEmpty());
}

// The main distributor is centred on the building, at 712.5, and the others on their floors: at 300, 750 and
// 1200.
TEST_F(PlanV1, SubDistributorsStandInAColumnOfTheirOwn) {
  CLVerteiler& haupt = baueVerteiler(baueHaus("UNTERVERTEILT"));
  // Without a number.
  for (const std::string geschoss : {"EG", "OG", "DG"})
    versorge(haupt, "Zimmer " + geschoss).setOrtId(idVon(geschoss));
  erwarteVollstaendig(root());

  // Three runs leave the main distributor 330 / 4 = 82.5 apart: 712.5 - 82.5 = 630 for the first
  // floor and 712.5 for the second. Each enters its sub-distributor at the middle.
  EXPECT_THAT(pfade(verteilerVon("Zimmer EG")),
              ElementsAre("M1030.0,630.0 L1112.5,630.0 L1112.5,300.0 L1195.0,300.0"));
  EXPECT_THAT(pfade(verteilerVon("Zimmer OG")),
              ElementsAre("M1030.0,712.5 L1140.0,712.5 L1140.0,750.0 L1195.0,750.0"));
  EXPECT_THAT(pfade(durchlassIn("Zimmer EG")),
              ElementsAre("M1345.0,300.0 L1425.0,300.0 L1425.0,376.2 L1680.0,376.2"));
  EXPECT_EQ(plan.getStrang(verteilerVon("Zimmer DG").getId(), Seite::Zuluft)->beschriftung,
            (Planpunkt{1085, 1191}));

  // Level with the main distributor, a run is straight and starts one connection further down.
  haupt.setOrtId(idVon("OG"));
  for (const char* raum : {"Zimmer EG", "Zimmer DG"}) haupt.unlinkChild(verteilerVon(raum));
  zeichne();
  EXPECT_THAT(pfade(verteilerVon("Zimmer OG")), ElementsAre("M1030.0,915.0 L1190.0,915.0"));
}

TEST_F(PlanV1, CrowdedConnectionsOverhangTheDistributor) {
  CLVerteiler& verteiler = versorge(baueHaus(), "Zimmer EG");
  for (int i = 0; i < 16; ++i) verteiler.linkChild(std::make_unique<CLDurchlass>());
  for (CLDurchlass& durchlass : verteiler.children<CLDurchlass>()) {
    // The terminals added above have no room yet; the condition keeps the one that versorge placed
    // in "Zimmer EG".
    if (!durchlass.hatRaum()) durchlass.setRaumId(idVon("Zimmer DG"));
  }
  zeichne();

  // Seventeen connections, 22 apart, overhang the distributor at 547.5 by 11 on each side.
  EXPECT_THAT(pfade(durchlassIn("Zimmer EG")), ElementsAre(StartsWith("M1030.0,536.5 ")));
  // An even division would give 330 / 18, about 18, which is less than the distance of 22. The 16
  // gaps then take 352 around the middle at 712.5, from 536.5 to 888.5.
  EXPECT_THAT(zeilenMit(svg, R"(d="M1030.0,888.5 )"), SizeIs(1));
}

TEST_F(PlanV1, AChainedTerminalIsJoinedToItsParentAndAnUndrawnOneGetsNoRun) {
  const CProElement& wohnung = baueWohnung();
  CLDurchlass& oberer = durchlassIn("Bad");
  CLDurchlass& unterer = durchlassIn("Küche");
  // unlinkChild hands over the terminal, and linkChild takes it into its new place below the other
  // one.
  oberer.linkChild(unterer.getParent()->unlinkChild(unterer));
  CLDurchlass& verirrter = durchlassIn("Schlafen");
  verirrter.setRaumId(idVon("Flur"));
  zeichne(wohnung);
  // Extract air now prevails, so that the smallest flow is 45 and each extract room 412.5 high.
  EXPECT_THAT(pfade(unterer), ElementsAre("M-125.0,370.0 L-125.0,682.5"));
  // The terminal now names a hall, where none is drawn, so its run would have no end.
  EXPECT_THAT(pfade(verirrter), IsEmpty());

  // With the upper terminal undrawn, the run of the lower one has no start, although its own room
  // is still there.
  oberer.setRaumId(idVon("Flur"));
  zeichne(wohnung);
  EXPECT_THAT(pfade(unterer), IsEmpty());
}

TEST_F(PlanV1, ADistributorIsNotCentredOnARoomThatIsNotDrawn) {
  CLAusgang& ausgang = baueHaus();
  versorge(ausgang, "Zimmer EG");
  CLVerteiler& verteiler = versorge(ausgang, "Zimmer OG");
  baueDurchlass(verteiler, elementNamed("Zimmer DG"));
  // One of the two terminals moves to a room that the plan leaves out. The distributor then
  // follows the other alone: 1237.5 - 165 = 1072.5.
  durchlassIn("Zimmer OG").setRaumId(addRoom("Keller", RoomUse::None).getId());
  zeichne();
  EXPECT_THAT(symbole(verteiler), ElementsAre("880.0,1072.5"));
}

TEST_F(PlanV1, AComponentHangsBelowItsPenetrationAndATransitionOnItsRun) {
  const CProElement& wohnung = baueWohnung("Musterluft", "ZENTRAL");
  CRAVOZentralgeraetSettingsElex& zone = zoneSettings(wohnung);
  zone.setAussenluftWanddurchfuehrung(false);
  zone.setAussenluftFlachdach(true);
  waehleSets({{Abschnitt::Aussenluft, "FLACHDACH_160"},
              {Abschnitt::Fortluft, "WAND_160"},
              {Abschnitt::Raumversorgung, "RAUM_75_FLACH"}},
             wohnung);
  // The order counts: the openings and sets are chosen first, the components are derived from
  // them, and the flows are recalculated before drawing.
  zone.aktualisiereAussenFortluftBauteile();
  rkRecalculate();
  zeichne(wohnung);

  const CLAULFOLBauteil& bauteil = *geraet().descendants<CLAULFOLBauteil>().begin();
  EXPECT_THAT(symbole(bauteil), ElementsAre("85.0,935.0"));
  // The run starts at the lower edge of the penetration, 465 + 150 = 615, and its label ends 9
  // above the component.
  EXPECT_THAT(pfade(bauteil), ElementsAre("M160.0,615.0 L160.0,935.0"));
  EXPECT_EQ(plan.getStrang(bauteil.getId(), Seite::Zuluft).value().beschriftung, (Planpunkt{160, 926}));
  EXPECT_EQ(plan.getElemente().at(1), bauteil.getId());
  EXPECT_EQ(plan.getHoehe(), 1215.0);
  // The terminal, and the transition of 50 x 50 on the second bend.
  EXPECT_THAT(symbole(durchlassIn("Schlafen")), ElementsAre("175.0,176.2", "1087.5,876.2"));
}

TEST_F(PlanV1, ErrorsAreMarkedOnTheUnitOnlyAndNumbersShowOnceGiven) {
  const CProElement& wohnung = baueWohnung();
  // Gives the unit a known count, so that the drawing kept below is certainly one without marks.
  geraet().setErrorCount(0);
  zeichne(wohnung);
  const std::string fehlerfrei = svg;
  durchlassIn("Wohnen").setErrorCount(1);
  zeichne(wohnung);
  // Comparing the whole text shows that an error at a terminal changes nothing in the plan.
  EXPECT_EQ(svg, fehlerfrei);

  geraet().setErrorCount(1);
  nummeriereAlleNetzelemente(true);
  zeichne(wohnung);
  for (const char* datei : {"svgZentralgeraetZuluftFehler.svg", "svgZentralgeraetAbluftFehler.svg"}) {
    EXPECT_THAT(svg, HasSubstr(fileContent(getSupportPfad(datei))));
  }
  // Three supply terminals carry their number on the right and two extract terminals on the left,
  // each on the side away from the duct; both distributors carry it in the middle.
  EXPECT_THAT(zeilenMit(svg, R"(<circle cx="113.3" cy="50.0" r="26.7")"), SizeIs(3));
  EXPECT_THAT(zeilenMit(svg, R"(<circle cx="-20.0" cy="50.0" r="26.7")"), SizeIs(2));
  EXPECT_THAT(zeilenMit(svg, R"(<circle cx="75.0" cy="165.0" r="26.7")"), SizeIs(2));
  EXPECT_EQ(maengel(svg), "");
}

TEST_F(PlanV1, TheExamplesHoldEveryRoomTerminalAndRun) {
  erwarteVollstaendigeBeispiele("Musterwerk", "STANDARD");
}
// The same examples with another catalog and preset, which add a column of sub-distributors to the
// plan.
TEST_F(PlanV1, SoDoTheyWithSubDistributors) { erwarteVollstaendigeBeispiele("Musterluft", "UNTERVERTEILT"); }
TEST_F(PlanV1, SoDoTheyWithChainedDistributors) { erwarteVollstaendigeBeispiele("Musterluft", "DEZENTRAL"); }

}  // namespace
}  // namespace ravo
