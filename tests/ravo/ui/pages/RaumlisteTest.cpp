/*
 * Works the room list as a user does, through cells, headers, keys and menus, and checks the cells
 * against the terminals, units and reports of the designed project. Most tests start with oeffne,
 * which designs an example, clears the modified flag and shows the whole building; zeige then
 * narrows the list to a floor or dwelling. Rows are addressed by index or through zeile, and a
 * room with two terminals takes two rows, the second without a name. Menu picks, windows and
 * answers have to be queued before the click or key that leads to them.
 */
#include <QTableView>
#include <ctime>

#include "platform/common/Format.h"
#include "platform/host/Concept.h"
#include "platform/host/PartsList.h"
#include "platform/ui/CDialogExt.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/QtBridge.h"
#include "ravo/design/Berichte.h"
#include "ravo/network/CLVerteiler.h"
#include "ravo/network/CLZentralgeraet.h"
#include "ravo/ui/dialogs/Geraeteauswahl.h"
#include "ravo/ui/pages/RaumlistenTest.h"
#include "support/Testkatalog.h"

namespace ravo {
namespace {

using namespace testing;
using namespace RaumlistenSpalte;

// Adds sorting and the options menu to the room list's base class, and remembers whether a test
// has sorted so that the next one does not inherit its order.
class Raumliste : public RaumlistenTest {
 protected:
  // Runs before the base class is destroyed, as the click still needs the list. A test that sorts
  // must therefore end with the list in front.
  ~Raumliste() override {
    // The sort order outlives the page.
    if (sortiert_) grid().clickHeader(Fehler);
  }

  // Tests sort through here rather than by clicking the header themselves, because only this sets
  // the flag that the destructor reads. Repeated clicks on one column go from ascending to
  // descending and then back to the unsorted order.
  void sortiere(int spalte) {
    sortiert_ = true;
    grid().clickHeader(spalte);
  }

  void option(std::string punkt) {
    host.expectMenu(std::move(punkt));
    seite().click(Liste::kOptionen);
  }

  // Lists the commands without picking one. The handler writes to a local variable by reference,
  // which works because the menu opens and closes within the click.
  Texte optionen() {
    Texte befehle;
    host.expectMenu([&](MenuDriver menue) { befehle = menue.commands(); });
    seite().click(Liste::kOptionen);
    return befehle;
  }

 private:
  bool sortiert_ = false;
};

TEST_F(Raumliste, ShowsEachRoomOnceBesideItsTerminals) {
  oeffne();
  seite().screenshot("raumliste");
  EXPECT_THAT(orte(), ElementsAre("EG", "Wohnen", "", "Arbeiten", "Küche", "WC", "Hauswirtschaft", "Diele",
                                  "OG", "Schlafen", "Kind 1", "Kind 2", "Bad", "Duschbad", "Flur"));
  const std::string ventil = "Zuluftventil DN 125, 1 x DN 75";
  // The loss is a result of the design, so it is read from the terminal and formatted like the
  // cell instead of being written down as a number.
  const auto verlust = [](int index) {
    return formatText("%.2f", durchlaesse("Wohnen")[index]->getStrangdruckverlust());
  };
  // The room's flow of 60 is split between its two terminals at 30 each. The second row repeats
  // only what belongs to the terminal and leaves the room's own columns empty.
  EXPECT_THAT(grid().row(1), ElementsAre("", "Zuluftraum", "Wohnen", "", "", "34", "3.0", "60", "30", ventil,
                                         "11", "", "", verlust(0), ""));
  EXPECT_THAT(grid().row(2),
              ElementsAre("", "", "", "", "", "", "", "", "30", ventil, "11", "", "", verlust(1), ""));
  EXPECT_THAT(grid().row(7), ElementsAre("", "Überströmraum", "Diele", "", "", "10", "", "", "0", "", "", "",
                                         "", "0.00", ""));
  EXPECT_EQ(grid().text(Zuluftfaktor, zeile("Küche")), "");

  // Pairs of row and expected picture, where -1 means none. The button for the set is missing on
  // the floor's row 0 and on row 7, the transfer room Diele, which have no terminal.
  for (const auto& [nummer, bild] : {std::pair{0, 5}, {1, 0}, {2, -1}, {4, 1}, {7, 2}}) {
    EXPECT_EQ(grid().picture(Bild, nummer), bild) << nummer;
    EXPECT_EQ(grid().hasButton(Set, nummer), nummer != 0 && nummer != 7) << nummer;
  }
  EXPECT_EQ(grid().color(Ort, 0), 0xFC6C36U);
  EXPECT_TRUE(seite().isReadOnly(Liste::kName));

  // With no room selected the report covers the whole building; selecting one narrows it to that
  // room.
  EXPECT_EQ(host.infoLeft, sammleRaumBerichte(root()).links);
  grid().select(zeile("Bad"));
  EXPECT_EQ(host.infoLeft, sammleStrangBericht(elementNamed("Bad")).links);
  // Looking and selecting must not count as a change. This holds only because oeffne cleared the
  // flag after the design.
  EXPECT_FALSE(rkGetAktProjekt()->isModified());
}

// The room that the list has on a laptop's screen of 1366 x 768, there also with the tree widened to read the
// networks' names, and on one of 1920 x 1080. The headers of the numbers are wide, and the names of the
// terminals' types may be cut: a room's name is still read whole.
TEST_F(Raumliste, EveryRoomIsNamedWholeAtCommonScreenSizes) {
  oeffne("mehrfamilienhaus.json");
  const QTableView& view = grid().view();
  for (const QSize groesse : {QSize(980, 480), QSize(1060, 480), QSize(1615, 740)}) {
    seite().window().window()->resize(groesse);
    // Lets the new size reach the layout before the column's width is measured.
    processEvents();
    seite().screenshot(formatText("raumliste-%dx%d", groesse.width(), groesse.height()));
    for (const std::string& name : orte()) {
      // A cell keeps a margin of a few pixels on either side of its text.
      EXPECT_LE(view.fontMetrics().horizontalAdvance(toQt(name)) + 8, view.columnWidth(Ort))
          << name << " at " << groesse.width();
    }
  }
}

TEST_F(Raumliste, ReportStaysCurrentWhileAnotherPageIsInFront) {
  oeffne();
  grid().select(zeile("Bad"));
  const Texte vorher = host.infoLeft;
  host.leavePage();

  // Changes the terminal behind the list's back, so the new report can only come from the
  // recalculation.
  durchlaesse("Bad").at(0)->setKanallaenge(15);
  rkRecalculate();
  EXPECT_NE(host.infoLeft, vorher);
  EXPECT_EQ(host.infoLeft, sammleStrangBericht(elementNamed("Bad")).links);

  CProElement& bad = elementNamed("Bad");
  // The selected room disappears while its report is on show; the next recalculation has to notice
  // this and empty the report.
  bad.getParent()->RemoveChild(bad);
  rkRecalculate();
  EXPECT_THAT(host.infoLeft, IsEmpty());
}

TEST_F(Raumliste, SortsWithinEachFloor) {
  oeffne();
  const Texte unsortiert = orte();
  // Returns rows 1 to 7, the ground floor's. Rows 0 and 8 must still be the headings EG and OG,
  // which proves that sorting moved no room to another floor.
  const auto erdgeschoss = [&] {
    const Texte alle = orte();
    EXPECT_EQ(alle[0] + alle[8], "EGOG");
    return Texte(alle.begin() + 1, alle.begin() + 8);
  };
  // Gives one room a width and another a length, so these two columns have a single filled row
  // each. The others tie, and ties keep the unsorted order in both directions: by Breite, Küche
  // moves from last to first while the rest stay as they were.
  static_cast<Raum&>(elementNamed("Küche")).masse().breite = 3.0;
  static_cast<Raum&>(elementNamed("WC")).masse().laenge = 2.0;

  const std::string hw = "Hauswirtschaft";
  // The order after the first and after the second click on a column. The empty name is the second
  // row of Wohnen, which follows its room in both directions instead of being sorted by itself.
  struct Fall {
    int spalte;
    Texte aufsteigend;
    Texte absteigend;
  };
  const Fall faelle[] = {
      {Ort,
       {"Arbeiten", "Diele", hw, "Küche", "WC", "Wohnen", ""},
       {"Wohnen", "", "WC", "Küche", hw, "Diele", "Arbeiten"}},
      {Flaeche,
       {"WC", hw, "Diele", "Arbeiten", "Küche", "Wohnen", ""},
       {"Wohnen", "", "Küche", "Arbeiten", "Diele", hw, "WC"}},
      {Breite,
       {"Wohnen", "", "Arbeiten", "WC", hw, "Diele", "Küche"},
       {"Küche", "Wohnen", "", "Arbeiten", "WC", hw, "Diele"}},
      {Laenge,
       {"Wohnen", "", "Arbeiten", "Küche", hw, "Diele", "WC"},
       {"WC", "Wohnen", "", "Arbeiten", "Küche", hw, "Diele"}},
      {Bild,
       {"Wohnen", "", "Arbeiten", "Küche", "WC", hw, "Diele"},
       {"Küche", "WC", hw, "Diele", "Wohnen", "", "Arbeiten"}},
      // Supply before extract in both directions; by a terminal's value, rooms without one come first.
      {Raumvolumenstrom,
       {"Arbeiten", "Wohnen", "", "Diele", "WC", hw, "Küche"},
       {"Wohnen", "", "Arbeiten", "Küche", "WC", hw, "Diele"}},
      {Ventilvolumenstrom,
       {"Diele", "Arbeiten", "Wohnen", "", "WC", hw, "Küche"},
       {"Diele", "Wohnen", "", "Arbeiten", "Küche", "WC", hw}},
      {Kanallaenge,
       {"Diele", "Arbeiten", "Wohnen", "", hw, "WC", "Küche"},
       {"Diele", "Wohnen", "", "Arbeiten", "Küche", "WC", hw}},
      {Bezeichnung,
       {"Diele", "Wohnen", "", "Arbeiten", "WC", hw, "Küche"},
       {"Diele", "Wohnen", "", "Arbeiten", "Küche", "WC", hw}},
  };
  for (const Fall& fall : faelle) {
    sortiere(fall.spalte);
    EXPECT_EQ(erdgeschoss(), fall.aufsteigend) << fall.spalte;
    sortiere(fall.spalte);
    EXPECT_EQ(erdgeschoss(), fall.absteigend) << fall.spalte;
  }
  // The last case left this column descending, so this is its third click, the one that ends the
  // sorting.
  sortiere(Bezeichnung);
  EXPECT_EQ(orte(), unsortiert);
}

TEST_F(Raumliste, TwoThousandRoomsSortAndScrollWithoutAPause) {
  setZoneLevel(Zonenebene::Wohnung);
  for (int wohnung = 0; wohnung < 200; ++wohnung) {
    addDwelling();
    for (int raum = 0; raum < 10; ++raum) {
      // Living rooms and baths alternate. The division is between integers, so the areas rise in
      // pairs: rooms 0 and 1 get 20, rooms 2 and 3 get 21, and rooms 8 and 9 get 24.
      addRoom(formatText("Raum %d", raum), raum % 2 == 0 ? RoomUse::Living : RoomUse::Bath, 20.0 + raum / 2);
    }
  }
  rkGetAktProjekt()->setMitNutzungseinheiten(true);
  ASSERT_TRUE(legeProjektAus({.katalog = "Musterluft"}));

  // The measure is one recalculation on this machine; a walk of the project for each row takes far longer.
  const auto dauer = [](auto arbeit) {
    const std::clock_t beginn = std::clock();
    arbeit();
    return static_cast<double>(std::clock() - beginn) / CLOCKS_PER_SEC;
  };
  // Measured before the list is shown, so that refreshing the list does not add to the yardstick.
  const double neuberechnung = dauer(rkRecalculate);
  zeige(root());
  ASSERT_EQ(grid().rowCount(), 2201);
  // Covers both directions of sorting and the way to the last row. repaint draws at once, where
  // update would only queue the drawing and leave it out of the measured time.
  const double bedienung = dauer([&] {
    sortiere(Ventilvolumenstrom);
    sortiere(Ventilvolumenstrom);
    grid().view().scrollToBottom();
    grid().view().viewport()->repaint();
  });
  // Descending order still puts supply before extract, so a bath comes last, and Raum 1 is one of
  // the smallest baths, with an area of 20.
  EXPECT_EQ(grid().text(Ort, 2200), "Raum 1");
  EXPECT_LT(bedienung, neuberechnung);
}

TEST_F(Raumliste, NamesAndMeasuresAreEditedInPlace) {
  oeffne();
  grid().edit(Ort, 0, "Parterre");
  // Row 2 is the second row of the same room, so the new name appears in row 1. The bar in the
  // name must survive, and the empty name entered next is refused.
  grid().edit(Ort, 2, "Salon | Essen");
  grid().edit(Ort, 1, "");
  EXPECT_EQ(grid().text(Ort, 0), "Parterre");
  EXPECT_EQ(grid().text(Ort, 1), "Salon | Essen");
  EXPECT_EQ(durchlaesse("Salon | Essen").at(1)->getName(), "Salon | Essen (0.1-2)");
  EXPECT_TRUE(rkGetAktProjekt()->isModified());

  const auto masse = [&] {
    return Texte{grid().text(Breite, 1), grid().text(Laenge, 1), grid().text(Flaeche, 1)};
  };
  // Numbers are entered with a decimal comma. The -1 is refused and leaves the length at 6, so the
  // area is 4.5 x 6 = 27 and counts as computed.
  grid().edit(Breite, 1, "4,5");
  grid().edit(Laenge, 1, "6");
  grid().edit(Laenge, 1, "-1");
  EXPECT_THAT(masse(), ElementsAre("4,5", "6", "27"));
  EXPECT_TRUE(grid().isComputed(Flaeche, 1));
  // An area entered by hand replaces the product, so width and length are emptied rather than left
  // to contradict it.
  grid().edit(Flaeche, 1, "30");
  EXPECT_THAT(masse(), ElementsAre("", "", "30"));
  EXPECT_FALSE(grid().isComputed(Flaeche, 1));

  // Empties the name without going through the list. Renaming then finds no old name to replace,
  // and the terminal keeps the one it has. The row is addressed by number since it has no name to
  // search for.
  elementNamed("Bad").setName("");
  grid().edit(Ort, 12, "Wellness");
  EXPECT_EQ(durchlaesse("Wellness").at(0)->getName(), "Bad (1.4-1)");
}

TEST_F(Raumliste, AnEntryBeyondWhatABuildingHasChangesNothing) {
  oeffne();
  const auto werte = [&] {
    return Texte{grid().text(Flaeche, 1), grid().text(Ventilvolumenstrom, 1), grid().text(Kanallaenge, 1)};
  };
  const Texte vorher = werte();
  grid().edit(Flaeche, 1, "1e12");
  // 1e308 is still a finite double, so it passes as a number and must be turned away for its size.
  grid().edit(Ventilvolumenstrom, 1, "1e308");
  grid().edit(Kanallaenge, 1, "1e308");
  EXPECT_EQ(werte(), vorher);
  EXPECT_FALSE(durchlaesse("Wohnen")[1]->istVolumenstromFest());
}

TEST_F(Raumliste, RenamingThePageElementRenamesItsUnitAndDistributors) {
  oeffne("mehrfamilienhaus.json");
  seite().screenshot("raumliste-wohnungen");
  CProElement& wohnung = elementNamed("Wohnung 2");
  CLZentralgeraet& geraet = *getZentralgeraetDerZone(&wohnung);
  CLVerteiler& verteiler = *geraet.descendants<CLVerteiler>().begin();
  // The distributor's name contains the dwelling's, and only that part is exchanged: Flur stays
  // and Wohnung 2 becomes Meier. The blanks before the entered name are dropped.
  verteiler.setName("Flur Wohnung 2");
  zeige(wohnung);
  seite().enter(Liste::kName, "  Meier");
  EXPECT_EQ(wohnung.getName(), "Meier");
  EXPECT_EQ(verteiler.getName(), "Flur Meier");
  EXPECT_THAT(geraet.getName(), HasSubstr("(Meier "));

  // Takes the place of the host's own data window. The name field has to read the element again
  // after it returns.
  host.editElement = [](CProElement& element) {
    element.setName("Schulz");
    return true;
  };
  seite().click(Liste::kDaten);
  EXPECT_EQ(seite().text(Liste::kName), "Schulz");
}

TEST_F(Raumliste, ATerminalsFlowIsFixedUntilZeroIsEntered) {
  oeffne();
  // The room keeps its 60, so the other terminal takes up the rest: 60 - 15.4 = 44.6, which needs
  // two ducts.
  grid().edit(Ventilvolumenstrom, 1, "15,4");
  EXPECT_DOUBLE_EQ(durchlaesse("Wohnen").at(1)->getVolumenstrom(), 44.6);
  EXPECT_THAT(grid().text(Bezeichnung, 2), HasSubstr("2 x DN 75"));
  EXPECT_FALSE(grid().isComputed(Ventilvolumenstrom, 1));

  grid().edit(Ventilvolumenstrom, 1, "55");
  EXPECT_EQ(grid().color(Ventilvolumenstrom, 1), 0x386EFFU);
  EXPECT_EQ(grid().picture(Fehler, 1), 1);
  EXPECT_EQ(grid().picture(Fehler, 0), 0);

  // Zero is no flow but gives up the fixed value, and the terminal returns to its computed half of
  // 60.
  grid().edit(Ventilvolumenstrom, 1, "0");
  EXPECT_EQ(grid().text(Ventilvolumenstrom, 1), "30");
  EXPECT_TRUE(grid().isComputed(Ventilvolumenstrom, 1));
}

TEST_F(Raumliste, ALengthGoesToTheTerminalOrWaitsInTheRoom) {
  loadExample("einfamilienhaus.json");
  zeige(root());
  // There is no design yet and so no terminal to take the length. It waits in the room, and the
  // design below must hand it on.
  grid().edit(Kanallaenge, zeile("Bad"), "6,5");
  ASSERT_TRUE(legeProjektAus({.katalog = "Musterluft"}));
  EXPECT_EQ(grid().text(Kanallaenge, zeile("Bad")), "6,5");

  const double vorher = durchlaesse("Bad").at(0)->getStrangdruckverlustOhneDrosseln();
  grid().edit(Kanallaenge, zeile("Bad"), "20");
  EXPECT_EQ(durchlaesse("Bad").at(0)->getKanallaenge(), 20.0);
  EXPECT_GT(durchlaesse("Bad").at(0)->getStrangdruckverlustOhneDrosseln(), vorher);
  EXPECT_FALSE(grid().isComputed(Kanallaenge, zeile("Bad")));
}

TEST_F(Raumliste, RoomFlowsAreEnteredOnlyOnTheManualBasis) {
  oeffne();
  const int arbeiten = zeile("Arbeiten");
  EXPECT_FALSE(grid().isEditable(Raumvolumenstrom, arbeiten));

  // Only the two changes to the manual basis ask, the way back does not. After no the flows start
  // at 0, after yes they start from the concept's values, here 20.
  user.answers = {false, true};
  seite().choose(Liste::kBasis, "manuell");
  EXPECT_EQ(grid().text(Raumvolumenstrom, arbeiten), "0");
  seite().choose(Liste::kBasis, "DIN 1946-6");
  seite().choose(Liste::kBasis, "manuell");
  EXPECT_EQ(grid().text(Raumvolumenstrom, arbeiten), "20");
  EXPECT_EQ(grid().text(Zuluftfaktor, arbeiten), "");
  EXPECT_THAT(user.questions, SizeIs(2));

  // At 40 the valve takes two ducts; back on the concept's basis the flow is 20 again and one duct
  // is enough.
  grid().edit(Raumvolumenstrom, arbeiten, "40");
  EXPECT_EQ(grid().text(Ventilvolumenstrom, arbeiten), "40");
  EXPECT_THAT(grid().text(Bezeichnung, arbeiten), HasSubstr("2 x DN 75"));
  seite().choose(Liste::kBasis, "DIN 1946-6");
  EXPECT_THAT(grid().text(Bezeichnung, arbeiten), HasSubstr("1 x DN 75"));
}

TEST_F(Raumliste, TheSupplyFactorStaysWithinTheConceptsLimits) {
  oeffne();
  // The allowed range is 3.0 ± 0.5, that is 2.5 to 3.5. So 3.4 is taken, while 4 brings the
  // message and leaves 3.4 in place.
  grid().edit(Zuluftfaktor, 1, "3,4");
  grid().edit(Zuluftfaktor, 1, "4");
  EXPECT_THAT(user.messages, ElementsAre(EndsWith("verletzt.\r\n(Erlaubter Bereich: 3.0 ± 0.5)")));
  EXPECT_EQ(grid().text(Zuluftfaktor, 1), "3.4");
  EXPECT_FALSE(grid().isComputed(Zuluftfaktor, 1));

  processEvents();  // Qt takes a click straight after an edit for the one that closed the editor.
  grid().clickButton(Zuluftfaktor, 1);
  EXPECT_EQ(grid().text(Zuluftfaktor, 1), "3.0");
}

TEST_F(Raumliste, AChosenValveSpreadsToThePagesTerminalsOfTheSameSet) {
  oeffne();
  setzeZeilen("WoLuft/Sets_Durchlaesse/ZULUFT_DECKE", R"({
      "RAVO_BA300_1": [1, null, 1, 1, 1, 0, 30, 1, 2, "0x112024"],
      "RAVO_BA300_2": [1, null, 1, 1, 1, 0, 50, 2, 2, "0x112024"]})");
  // The bar in this label checks that a choice is matched by its whole text.
  setzeZelle("WoLuft/RAVO_Pseudoartikel", "RAVO_BA300_1", 1, "Boden | Wand");
  const auto ventil = [](std::string_view raum) {
    return MatGetArtikelKey(durchlaesse(raum).at(0)->findeArtikelDerGruppe(Klasse::Durchlass, true));
  };
  // Only the upper floor is on show, which puts Arbeiten on the ground floor out of reach when a
  // valve spreads.
  zeige(elementNamed("OG"));
  EXPECT_THAT(grid().choices(Bezeichnung, zeile("Kind 1")),
              ElementsAre(StartsWith("Zuluftventil"), "Boden | Wand"));

  // After no, only Kind 1 changes. After yes, for Kind 2, the choice also reaches Schlafen, which
  // gets the article of the same valve for two ducts.
  user.answers = {false, true};
  grid().choose(Bezeichnung, zeile("Kind 1"), "Boden | Wand");
  EXPECT_THAT(user.questions, ElementsAre(HasSubstr("Set im aktuellen Geschoss (Zuluft) eingestellt")));
  EXPECT_EQ(ventil("Kind 1"), "RAVO_BA300_1");
  EXPECT_EQ(ventil("Schlafen"), "RAVO_ZUV125_2");

  // The edited terminal changes even in a kitchen.
  static_cast<Raum&>(elementNamed("Kind 2")).setNutzung(RoomUse::Kitchen);
  // The kind is set along with the use, so that the terminal stays a supply terminal although the
  // room is now a kitchen.
  elementNamed("Kind 2").getElex<ConceptRoom>()->setKind(ConceptRoomKind::Supply);
  grid().choose(Bezeichnung, zeile("Kind 2"), "Boden | Wand");
  EXPECT_EQ(ventil("Kind 2"), "RAVO_BA300_1");
  EXPECT_EQ(ventil("Schlafen"), "RAVO_BA300_2");
  EXPECT_EQ(ventil("Arbeiten"), "RAVO_ZUV125_1");
  EXPECT_THAT(grid().text(Bezeichnung, zeile("Schlafen")), EndsWith("auslass, 2 x DN 75"));
  EXPECT_EQ(grid().text(Kanallaenge, zeile("Schlafen")), "14");

  // Starts from Kind 1 again; Kind 2, now a kitchen, keeps its valve.
  grid().choose(Bezeichnung, zeile("Kind 1"), "Zuluftventil");
  EXPECT_EQ(ventil("Kind 2"), "RAVO_BA300_1");
}

TEST_F(Raumliste, ButtonDoubleClickF8AndMenuOpenTheTerminalsPage) {
  oeffne();
  // Expects one window, so it has to be called anew before each way of opening the page.
  const auto erwarteSeite = [&] {
    host.expectWindow([](Driver fenster) {
      EXPECT_EQ(fenster.title(), "Abluftventil DN 125, 2 x DN 75 in Raum Bad, 1.4");
    });
  };
  const int bad = zeile("Bad");
  erwarteSeite();
  grid().clickButton(Set, bad);
  erwarteSeite();
  grid().doubleClick(Lueftungsart, bad);
  erwarteSeite();
  grid().press("F8");
  host.expectMenu("Durchlass_Material");
  erwarteSeite();
  grid().rightClick(bad);

  // No window is queued this time: Flur has no terminal, and F8 must open nothing.
  grid().select(zeile("Flur"));
  grid().press("F8");
}

TEST_F(Raumliste, OptionsDependOnTheLevelAndOnTheDesign) {
  oeffne("mehrfamilienhaus.json");
  EXPECT_THAT(optionen(), ElementsAre("Globale_Einstellungen", "Gebaeudedaten", "Kommentar",
                                      "Lueftungssystem_Rueckgaengig", "Sets_schreiben"));
  zeige(elementNamed("Wohnung 1"));
  EXPECT_THAT(optionen(),
              ElementsAre("Globale_Einstellungen", "Lueftungssystem", "Gebaeudedaten", "Kommentar",
                          "Lueftungssystem_Rueckgaengig", "Abgleich_drucken", "Meldungen", "Sets_schreiben"));

  const int geraete = plant().getChildCount();
  zeige(elementNamed("EG"));
  user.answers = {false, true};
  option("Lueftungssystem_Rueckgaengig");
  EXPECT_EQ(plant().getChildCount(), geraete);
  option("Lueftungssystem_Rueckgaengig");
  // The floor shown holds two dwellings with a unit each, so two units go. Others remain in the
  // building, which is why the catalog stays set.
  EXPECT_EQ(plant().getChildCount(), geraete - 2);
  EXPECT_FALSE(zoneSettings(elementNamed("Wohnung 2")).hatGeraet());
  EXPECT_NE(globalSettings().getKatalog(), 0U);
  EXPECT_THAT(optionen(), ElementsAre("Globale_Einstellungen", "Gebaeudedaten", "Sets_schreiben"));
}

TEST_F(Raumliste, OptionsOpenTheirWindows) {
  oeffne();
  Texte titel;
  // The count says how many windows the command opens one after the other; their titles come back
  // in that order.
  const auto oeffnet = [&](std::string punkt, int fenster = 1) {
    titel.clear();
    host.expectMenu(std::move(punkt));
    while (fenster-- > 0) host.expectWindow([&](Driver offen) { titel.push_back(offen.title()); });
    seite().click(Liste::kOptionen);
    return titel;
  };
  option("Abgleich_drucken");
  EXPECT_THAT(user.openedFiles, Contains(HasSubstr("Abgleich_Stufe1")));
  option("Meldungen");
  EXPECT_THAT(user.messages, ElementsAre("Das Lüftungssystem hat keine Fehler!"));
  // Causes a warning, after which the command that just reported no faults opens a window instead.
  grid().edit(Ventilvolumenstrom, 1, "55");
  EXPECT_THAT(oeffnet("Meldungen"), ElementsAre("Warnungen und Fehler"));
  EXPECT_THAT(oeffnet("Kommentar"), ElementsAre("Kommentar"));
  EXPECT_THAT(oeffnet("Globale_Einstellungen"), ElementsAre("Allgemeine Einstellungen"));
  EXPECT_THAT(oeffnet("Lueftungssystem"), ElementsAre("Lüftungssystem"));
  EXPECT_THAT(oeffnet("Sets_schreiben"), SizeIs(1));

  MockFunction<bool(CProElement&)> gebaeudedaten;
  // Ref compares by identity, so the host must be handed the root element itself. The call is
  // expected exactly once.
  EXPECT_CALL(gebaeudedaten, Call(Ref(root())));
  host.editElement = gebaeudedaten.AsStdFunction();
  option("Gebaeudedaten");

  host.expectWindow([](Driver fenster) { EXPECT_EQ(fenster.title(), "Lüftungssystem"); });
  host.page().OnHostRequest({HostRequest::Kind::NamedInText, "Fehler in " + plant().getChild(0)->getName()});

  // Undoing the only zone's design also forgets the manufacturer, which is then asked for first.
  option("Lueftungssystem_Rueckgaengig");
  EXPECT_EQ(plant().getChildCount(), 0);
  EXPECT_THAT(oeffnet("Lueftungssystem", 2), ElementsAre("Allgemeine Einstellungen", "Lüftungssystem"));
}

/// Everything that a design results in, as text.
std::vector<std::string> ergebnisse() {
  std::vector<std::string> zeilen = sammleRaumBerichte(root()).links;
  for (const std::string& zeile : sammleRaumBerichte(root()).rechts) zeilen.push_back(zeile);
  for (const std::string& meldung : hostMessages()) zeilen.push_back(meldung);
  zeilen.push_back(getDruckverlustZusammenfassung(&root()));
  zeilen.push_back(partsListCsv(summarise(rkBuildPartsList())));
  return zeilen;
}

TEST_F(Raumliste, ANewUserGetsTheDesignThatTheCommandLineMakes) {
  // F5 keeps offering the menu until Fertig is picked, adding a room for each pick before it. Both
  // projects are filled this way, so they start from the same rooms.
  const auto legeRaeumeAn = [&] {
    zeige(root());
    for (const char* punkt : {"Wohnen", "Schlafen", "Kind", "Küche", "Bad", "Fertig"}) host.expectMenu(punkt);
    grid().press("F5");
  };
  zeige(root());
  seite().screenshot("raumliste-leer");
  legeRaeumeAn();
  // The windows are answered in the order in which the design opens them: first the project
  // settings, then the choice of the unit.
  host.expectWindow([](Driver projektseite) {
    EXPECT_EQ(projektseite.title(), "Allgemeine Einstellungen");
    projektseite.click("Schließen");
  });
  host.expectWindow([](Driver geraetewahl) {
    EXPECT_EQ(geraetewahl.title(), "Zentralgerätauswahl für Gebäude");
    geraetewahl.choose(Geraeteauswahl::kGeraet, 1);  // The first below the prompt.
    geraetewahl.click(kOkButton);
  });
  seite().click(Liste::kAlleRaeumeAuslegen);

  EXPECT_THAT(user.messages, IsEmpty());
  EXPECT_THAT(grid().column(Ventilvolumenstrom), ElementsAre("", "50", "40", "25", "45", "45"));
  for (int nummer = 1; nummer <= 5; ++nummer) {
    EXPECT_GT(parseEnteredNumber(grid().text(Druckverlust, nummer)), 10.0) << nummer;
  }
  host.leavePage();
  // Sends the design made by hand through the project file as well, so anything lost in saving
  // would show in the comparison.
  saveAndReload();
  rkRecalculate();
  // Kept as text because the new project below replaces the elements that these results came from.
  const Texte vonHand = ergebnisse();

  rkNewProject();
  legeRaeumeAn();
  ASSERT_TRUE(legeProjektAus({}));
  EXPECT_EQ(vonHand, ergebnisse());
}

}  // namespace
}  // namespace ravo
