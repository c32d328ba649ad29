/*
 * Tests the page of a single room: its grid of terminals, its flow, its name and its kind, and the
 * windows that can be opened from it. A test prepares the project, opens the room with zeige, acts
 * through the page's driver and then reads the room's terminals afresh with durchlaesse. The
 * room's flow is shared among its terminals, which is why many checks look at the whole column
 * after changing one row. Windows, menus and answers are queued before the step that needs them.
 */
#include "platform/host/Concept.h"
#include "ravo/ui/dialogs/Geraeteauswahl.h"
#include "ravo/ui/menus/Durchlassbefehle.h"
#include "ravo/ui/pages/CPageProjektRAVO.h"
#include "ravo/ui/pages/CPageRaumRAVO.h"
#include "support/Netzbau.h"
#include "support/ui/ModuleWindowTest.h"

namespace ravo {
namespace {

using namespace testing;
using enum CPageRaumRAVO::Id;
using enum CPageRaumRAVO::Spalte;

// Remembers the room by its id and looks it up at each use, so that no reference to the element is
// held between steps.
class Raumseite : public ModuleWindowTest {
 protected:
  Driver zeige(std::string_view name) {
    raum_ = elementNamed(name).getId();
    return host.showPage<CPageRaumRAVO>(&raum());
  }
  CProElement& raum() const { return *rkGetElementById(raum_); }
  std::vector<CLDurchlass*> durchlaesse() const { return sammleDurchlaesseDesRaums(&raum()); }

 private:
  // Stays 0 until zeige has found a room, so raum and durchlaesse may only be used after it.
  ElementId raum_ = 0;
};

TEST_F(Raumseite, FirstF5LeadsThroughProjectPageAndDeviceDialog) {
  loadExample("mehrfamilienhaus.json");
  GridDriver grid = zeige(root().getNextElement(ProType::Room)->getName()).grid(kGrid);
  // The page holds back the host's Paste while it is in front; leaving it at the end must give the
  // command back.
  EXPECT_FALSE(rkIsCommandEnabled(HostCommand::Paste));

  host.expectWindow([](Driver projekt) { projekt.click(CPageProjektRAVO::kEinGeraet); });
  // The dialog is closed without a choice, so the design is given up and the grid stays empty.
  host.expectWindow([](Driver dialog) { EXPECT_EQ(dialog.title(), "Zentralgerätauswahl für Gebäude"); });
  grid.press("F5");
  EXPECT_EQ(grid.rowCount(), 0);

  // Only the unit is asked for on the second try, as the project settings have been dealt with.
  host.expectWindow([](Driver dialog) {
    dialog.choose(Geraeteauswahl::kGeraet, 1);
    dialog.click(kOkButton);
  });
  grid.clickInsertRow();
  ASSERT_GT(grid.rowCount(), 0);
  EXPECT_EQ(grid.text(kSpalteStrang, 0), getZentralgeraetDerZone(&root())->getName());
  EXPECT_THAT(host.infoLeft, Not(IsEmpty()));
  host.leavePage();
  EXPECT_TRUE(rkIsCommandEnabled(HostCommand::Paste));
}

TEST_F(Raumseite, F5IsRefusedForAnUnsupportedConcept) {
  designExample();
  user.defaultAnswer = false;
  GridDriver grid = zeige("Arbeiten").grid(kGrid);
  // Changed after the page was opened, so the concept has to be checked when the key is pressed.
  // The terminal that exists already stays.
  root().getElex<ConceptUnit>()->setSystem(ConceptSystem::ExtractOnly);
  grid.press("F5");
  EXPECT_THAT(user.messages, Contains(StartsWith("Es kann kein Durchlass ausgelegt werden")));
  EXPECT_EQ(grid.rowCount(), 1);
}

TEST_F(Raumseite, GridEditsReachTheTerminals) {
  designExample();
  Driver seite = zeige("Wohnen");
  GridDriver grid = seite.grid(kGrid);
  EXPECT_THAT(grid.column(kSpalteVolumenstrom), ElementsAre("30", "30"));

  // The room's 60 stays the same, which leaves 60 - 55 = 5 for the other terminal. Entering 0
  // further down releases the value, and both return to 30.
  grid.edit(kSpalteVolumenstrom, 0, "55");
  EXPECT_THAT(grid.column(kSpalteVolumenstrom), ElementsAre("55", "5"));
  EXPECT_FALSE(grid.isComputed(kSpalteVolumenstrom, 0));
  EXPECT_NE(grid.color(kSpalteVolumenstrom, 0), grid.color(kSpalteVolumenstrom, 1));
  seite.screenshot("raum");
  grid.edit(kSpalteVolumenstrom, 0, "0");
  EXPECT_THAT(grid.column(kSpalteVolumenstrom), ElementsAre("30", "30"));
  EXPECT_TRUE(grid.isComputed(kSpalteVolumenstrom, 0));

  const double vorher = durchlaesse().at(1)->getStrangdruckverlustOhneDrosseln();
  // Row and terminal have the same index here. Only the second duct gets longer, and its pressure
  // loss must rise with it.
  grid.edit(kSpalteAbstand, 1, "17,5");
  EXPECT_THAT(grid.column(kSpalteAbstand), ElementsAre("11", "17,5"));
  EXPECT_GT(durchlaesse().at(1)->getStrangdruckverlustOhneDrosseln(), vorher);
}

TEST_F(Raumseite, AnotherValveOfTheSetIsOrdered) {
  useCatalog("Musterluft");
  // The added valve has to be in the set before the design and the page read the catalog.
  setzeZeilen("WoLuft/Sets_Durchlaesse/ZULUFT_DECKE",
              R"({"RAVO_BA300_1": [1, null, 1, 1, 1, 0, 30, 1, 2, "0x111024"]})");
  designExample();
  GridDriver grid = zeige("Arbeiten").grid(kGrid);
  const std::vector<std::string> typen = grid.choices(kSpalteTyp, 0);
  ASSERT_THAT(typen, SizeIs(2));
  grid.choose(kSpalteTyp, 0, typen[1]);
  EXPECT_EQ(grid.text(kSpalteTyp, 0), typen[1]);
  EXPECT_EQ(ordered("ML-BA300"), 1);

  // A text that the set does not offer, as from a list that is out of date, leaves the valve alone.
  CLDurchlass& durchlass = *durchlaesse().at(0);
  setzeDurchlasstyp(durchlass, findeDurchlasstyp(durchlass, "Zuluftventil DN 100"));
  EXPECT_EQ(MatGetArtikelKey(durchlass.findeArtikelDerGruppe(Klasse::Durchlass, true)), "RAVO_BA300_1");
  EXPECT_EQ(durchlass.getZusatzText(), typen[1]);
}

TEST_F(Raumseite, F6DeletesExactlyTheSelectedRowsEvenWhenOneIsChained) {
  designExample();
  GridDriver grid = zeige("Arbeiten").grid(kGrid);
  CLDurchlass& erster = *durchlaesse().at(0);
  // This set has a branch, which lets the next terminal hang on the first one instead of on the
  // network. F5 then adds a third, which the deletion must spare.
  erster.setDurchlassset(handleVon("ZULUFT_ABZWEIG"));
  erster.neuAuslegen(/*reset=*/false);
  baueDurchlass(erster, raum());
  grid.press("F5");
  ASSERT_EQ(grid.rowCount(), 3);
  ASSERT_TRUE(durchlaesse().at(1)->istUntergeordnet());
  const CLDurchlass* dritter = durchlaesse().at(2);

  // Selects two rows from row 0 on, the first terminal and the one chained to it. Deleting the
  // first must neither trip over the second nor take the third along.
  grid.select(0, 2);
  grid.press("F6");
  // Compares pointers, so the third terminal must have survived rather than been built again. It
  // now carries the room's whole 20.
  EXPECT_THAT(durchlaesse(), ElementsAre(dritter));
  EXPECT_THAT(grid.column(kSpalteVolumenstrom), ElementsAre("20"));
}

TEST_F(Raumseite, OwnFlowIsStoredBeforeTheValveIsFittedAndNeverWhileTheConceptRules) {
  designExample();
  // While the concept rules, its 37.5 is shown, rounded to 38, and the room's own 20 stays hidden
  // behind a disabled field.
  elementNamed("Arbeiten").getElex<ConceptRoom>()->setFlow(37.5);
  getRaumdaten(&elementNamed("Arbeiten"))->setEigenerVolumenstrom(20);
  Driver seite = zeige("Arbeiten");
  EXPECT_EQ(seite.text(kVolumenstrom), "38");
  EXPECT_FALSE(seite.isEnabled(kVolumenstrom));
  host.leavePage();

  // From here on the room's own flow counts, and the page is shown again to pick this up. Bold
  // type marks the value as the room's own.
  globalSettings().setDinUebernahme(false);
  zeige("Arbeiten");
  EXPECT_EQ(seite.text(kVolumenstrom), "20");
  EXPECT_TRUE(seite.isBold(kVolumenstrom));
  // The valve is fitted to the flow that is stored. If it were fitted first, it would still be
  // sized for 20 and get one duct instead of two.
  seite.enter(kVolumenstrom, "45");
  EXPECT_EQ(durchlaesse().at(0)->getVolumenstrom(), 45);
  // Above 30 m³/h the valve takes two ducts.
  EXPECT_EQ(durchlaesse().at(0)->getAnzahl(), 2);
}

TEST_F(Raumseite, LeavingThePageKeepsTheFlowThatItShowsRounded) {
  designExample();
  globalSettings().setDinUebernahme(false);
  CRAVORaumdatenElex& daten = *getRaumdaten(&elementNamed("Arbeiten"));
  daten.setEigenerVolumenstrom(46.5);
  Driver seite = zeige("Arbeiten");
  EXPECT_EQ(seite.text(kVolumenstrom), "47");
  // The field shows 47, and leaving without an entry must not write that rounded value back over
  // 46.5. A real entry, as the 40 below, is stored.
  host.leavePage();
  EXPECT_EQ(daten.getVolumenstrom(), 46.5);

  zeige("Arbeiten");
  seite.enter(kVolumenstrom, "40");
  EXPECT_EQ(daten.getVolumenstrom(), 40.0);
}

// What the room list and the project file refuse, the page refuses too, and says what it takes.
TEST_F(Raumseite, AFlowThatNoRoomCanHaveIsRefused) {
  designExample();
  globalSettings().setDinUebernahme(false);
  CRAVORaumdatenElex& daten = *getRaumdaten(&elementNamed("Arbeiten"));
  daten.setEigenerVolumenstrom(20);
  Driver seite = zeige("Arbeiten");
  // Covers both ends of the range, a number too large for a double, a word, and nan, which is
  // neither below 0 nor above 100000 and would slip past a check for just those two.
  for (const char* eingabe : {"-50", "100001", "1e999", "nan", "drei"}) {
    SCOPED_TRACE(eingabe);
    // Without this the messages of earlier passes would pile up and the check for exactly one
    // would fail.
    user.messages.clear();
    seite.enter(kVolumenstrom, eingabe);
    EXPECT_THAT(user.messages, ElementsAre("Bitte geben Sie eine Zahl von 0 bis 100000 ein."));
    EXPECT_EQ(daten.getVolumenstrom(), 20);
    EXPECT_EQ(seite.text(kVolumenstrom), "20");
  }
}

TEST_F(Raumseite, RenamingTheRoomRenamesItsTerminals) {
  designExample();
  Driver seite = zeige("Arbeiten");
  // The blanks before the name are dropped, and in the terminal's name only the room's part
  // changes.
  seite.enter(kName, "  Büro");
  EXPECT_EQ(durchlaesse().at(0)->getName(), "Büro (0.2-1)");

  // The comma operator sets the name and then returns true, which tells the page that the element
  // was edited.
  host.editElement = [](CProElement& element) { return element.setName("Gast"), true; };
  seite.click(kRaumdaten);
  EXPECT_EQ(seite.text(kName), "Gast");

  // A room without a name leaves nothing in its terminals' names to replace.
  host.editElement = [](CProElement& element) { return element.setName(""), true; };
  seite.click(kRaumdaten);
  seite.enter(kName, "Gast");
  EXPECT_EQ(raum().getName(), "Gast");
  // Still Büro: the names set through the data window reached only the room, and the last entry
  // had no old name to look for.
  EXPECT_EQ(durchlaesse().at(0)->getName(), "Büro (0.2-1)");
}

TEST_F(Raumseite, TerminalsFollowTheRoomKind) {
  designExample();
  Driver seite = zeige("Wohnen");
  host.editElement = [](CProElement& element) {
    return element.getElex<ConceptRoom>()->setKind(ConceptRoomKind::Extract), true;
  };
  seite.click(kRaumartAendern);
  EXPECT_EQ(seite.text(kRaumartText), "Abluftraum");
  EXPECT_EQ(seite.text(kRaumart), "Abluftraum");
  // The two supply terminals have been turned into extract terminals; none was lost or added.
  EXPECT_THAT(durchlaesse(), AllOf(SizeIs(2), Each(Property(&CLDurchlass::istZuluft, false))));
  // The kind that counts is the concept's, else that of the room's use: the combo that shows it takes no
  // choice, which would move the terminals and leave the kind as it was.
  EXPECT_FALSE(seite.isEnabled(kRaumart));

  host.editElement = [](CProElement& element) {
    return element.getElex<ConceptRoom>()->setKind(ConceptRoomKind::Transfer), true;
  };
  seite.click(kRaumartAendern);
  // A transfer room has no terminals, so the change of kind removes them.
  EXPECT_EQ(seite.grid(kGrid).rowCount(), 0);

  // Without the concept's data the room's use decides, and a living room is a supply room again.
  raum().detachElex(ConceptRoom::kKey);
  zeige("Wohnen");
  EXPECT_EQ(seite.text(kRaumart), "Zuluftraum");
  EXPECT_FALSE(seite.isEnabled(kRaumart));
}

TEST_F(Raumseite, OpensTheTerminalPageTheCalculatorAndTheMenu) {
  designExample();
  Driver seite = zeige("Arbeiten");
  GridDriver grid = seite.grid(kGrid);
  const auto erwarteDurchlassseite = [&] {
    host.expectWindow(
        [](Driver fenster) { EXPECT_THAT(fenster.title(), EndsWith(" in Raum Arbeiten, 0.2")); });
  };
  erwarteDurchlassseite();
  grid.clickButton(kSpalteSet, 0);
  erwarteDurchlassseite();
  grid.press("F8");
  // Accepts the calculator's window without looking into it; that it opens is the point here.
  host.expectWindow([](Driver) {});
  seite.click(kRechner);

  host.expectMenu("Durchlass_einfuegen");
  // The index is one past the last row, so the click lands below the terminals, where one can be
  // inserted. The room's 20 is then shared as 10 and 10, and deleting one gives the other all of
  // it again.
  grid.rightClick(grid.rowCount());
  EXPECT_THAT(grid.column(kSpalteVolumenstrom), ElementsAre("10", "10"));
  host.expectMenu("Durchlass_loeschen");
  grid.rightClick(0);
  EXPECT_THAT(grid.column(kSpalteVolumenstrom), ElementsAre("20"));
}

}  // namespace
}  // namespace ravo
