/*
 * Drives the context menu of the room list, its keys F5 and F6, the clipboard and the room dialog,
 * and checks what becomes of the project. Scripts for menus and windows are queued on `host` in
 * the order in which they will open, before the click or key that opens them. The tests start
 * either from the bare house of `zeigeRohbau` or from an example project. Results are read from
 * three places: the names in the list, the elements and terminals behind it, and the questions and
 * messages collected in `user`.
 */
#include "platform/common/Text.h"
#include "platform/host/Concept.h"
#include "ravo/network/CLVerteiler.h"
#include "ravo/network/CLZentralgeraet.h"
#include "ravo/ui/dialogs/CNewRaumWithPropDlgRAVO.h"
#include "ravo/ui/pages/RaumlistenTest.h"
#include "support/Testkatalog.h"

namespace ravo {
namespace {

using namespace testing;
using Raumdialog = CNewRaumWithPropDlgRAVO;

class Kontextmenue : public RaumlistenTest {
 protected:
  /// EG with the dwellings A (a1, a2, a3) and B (b1), OG with C (c1), and DG without any.
  void zeigeRohbau() {
    rkGetAktProjekt()->setMitNutzungseinheiten(true);
    // Order builds the tree here: a room lands in the dwelling added last, and a dwelling on the
    // floor added last.
    addDwelling("A");
    for (const char* name : {"a1", "a2", "a3"}) addRoom(name, RoomUse::Living);
    addDwelling("B");
    addRoom("b1", RoomUse::Living);
    addFloor("OG");
    addDwelling("C");
    addRoom("c1", RoomUse::Living);
    addFloor("DG");
    zeige(root());
  }

  // The blank also occurs inside names such as "1. OG", so a test that has to tell such rows apart
  // compares `orte()` itself.
  std::string liste() const { return join(orte(), " "); }

  // Returns the commands that are greyed for the row, in menu order. A row equal to `rowCount()`
  // means the place below the last one. The menu is left with "Abbrechen", so looking at it runs
  // no command.
  Texte gesperrt(int zeile) {
    Texte befehle;
    host.expectMenu([&](MenuDriver menue) {
      befehle = menue.commands();
      std::erase_if(befehle, [&](const std::string& befehl) { return menue.isEnabled(befehl); });
      menue.pick("Abbrechen");
    });
    grid().rightClick(zeile);
    return befehle;
  }

  // The caller works out `ziel` before the cut, so it is a row of the list as it stood then;
  // `quelle` is looked up by name.
  void verschiebe(std::string_view quelle, int ziel) {
    waehle(zeile(quelle), "Element_ausschneiden");
    waehle(ziel, "Element_einfuegen");
  }

  /// Creates a room at the row's place, and lets the script work its dialog.
  void erstelleRaum(int zeile, std::string punkt, std::function<void(Driver)> skript) {
    host.expectMenu(std::move(punkt));
    host.expectWindow(std::move(skript));
    grid().rightClick(zeile);
  }

  // The key acts on the selected row, hence the selection first. The tests below use it to delete:
  // a dwelling, a room, or the terminal of a room's row.
  void drueckeF6(int zeile) {
    grid().select(zeile);
    grid().press("F6");
  }

  // Counts elements across the whole plant, not pieces: a terminal whose `getAnzahl()` is 2 counts
  // once.
  static int anzahlDurchlaesse() { return plant().descendants<CLDurchlass>().count(); }
};

TEST_F(Kontextmenue, GreysWhatDoesNotApplyToTheRow) {
  oeffne("mehrfamilienhaus.json");
  // Nothing has been copied yet, so pasting is greyed too. After the copy below it drops out of
  // the list, while "Flur" has the two commands for an existing terminal greyed instead.
  EXPECT_THAT(gesperrt(zeile("Bad")),
              ElementsAre("Geschoss_loeschen", "Wohnung_loeschen", "Element_einfuegen"));
  EXPECT_THAT(gesperrt(grid().rowCount()), SizeIs(10));
  waehle(zeile("Bad"), "Element_kopieren");
  EXPECT_THAT(gesperrt(zeile("Flur")), ElementsAre("Geschoss_loeschen", "Wohnung_loeschen",
                                                   "Durchlass_loeschen", "Durchlass_Material"));
  for (const auto& [ort, andereEbene] :
       {std::pair{"EG", "Wohnung_loeschen"}, {"Wohnung 1", "Geschoss_loeschen"}}) {
    EXPECT_THAT(gesperrt(zeile(ort)),
                ElementsAre(andereEbene, "Raum_loeschen", "Raum_aendern", "Durchlass_einfuegen",
                            "Durchlass_loeschen", "Durchlass_Material"));
  }
  // Opening menus and copying must not count as a change to the project.
  EXPECT_FALSE(rkGetAktProjekt()->isModified());
}

TEST_F(Kontextmenue, BuildsAHouseFromAnEmptyList) {
  zeige(root());
  user.defaultAnswer = false;
  EXPECT_THAT(gesperrt(0), AllOf(SizeIs(11), Contains("Neue_Wohnung")));
  EXPECT_EQ(liste(), "EG");
  EXPECT_EQ(seite().text(Liste::kBasis), "manuell");  // The question about the concept was answered with no.

  // Cancelling the dialog does not take back the room that the menu command has created: all three
  // stand in the list afterwards. Each is requested on the floor's row and goes to the end of that
  // floor.
  for (const char* art : {"Raum_Zuluft", "Raum_Abluft", "Raum_Ueberstroem"}) {
    erstelleRaum(0, art, [](Driver dialog) { dialog.click(kCancelButton); });
  }
  EXPECT_THAT(grid().column(RaumlistenSpalte::Lueftungsart),
              ElementsAre("", "Zuluftraum", "Abluftraum", "Überströmraum"));
  EXPECT_EQ(static_cast<Raum&>(elementNamed("allgemeiner Abluftraum")).masse(),
            (Raum::Masse{.hoehe = 2.75, .deckendicke = 0.25, .flaeche = 1.0}));

  // Row 1 is a room, so a floor can be added from a row of a lower level.
  waehle(1, "Neues_Geschoss");
  EXPECT_EQ(host.highlighted, elementNamed("1. OG").getId());
  waehle(zeile("1. OG"), "Neue_Wohnung");
  // The rooms of EG stood directly below their floor before; now a dwelling "Unbenannt" holds
  // them.
  EXPECT_THAT(orte(), ElementsAre("EG", "Unbenannt", _, _, _, "1. OG", "Unbenannt"));
  // The "no" given at the start must hold: none of the later steps asks again.
  EXPECT_THAT(user.questions, SizeIs(1));
}

TEST_F(Kontextmenue, F5CreatesOneRoomAfterAnother) {
  zeigeRohbau();
  // The characters <, | and > have to come through the menu captions unaltered.
  elementNamed("a2").setName("<a|2>");
  for (const char* punkt : {"Bad", "Kind", "Kind", "1x <a|2>"}) host.expectMenu(punkt);
  // The fifth menu shows the state after four picks. The number before a name counts rooms of the
  // current dwelling: "<a|2>" and "Kind" are there twice by now, and b1 and c1, being in other
  // dwellings, are not offered.
  host.expectMenu([](MenuDriver menue) {
    EXPECT_THAT(menue.captions(),
                ElementsAre("Neues Geschoss", "Neue Wohnung", "Raumdialog anzeigen", "2x <a|2>", "1x a1",
                            "1x a3", "Arbeiten", "2x Kind", "Schlafen", "Wohnen", "1x Bad", "Hauswirtschaft",
                            "Küche", "WC", "Flur", "allgemeiner Überströmraum", "Fertig"));
    EXPECT_TRUE(
        menue.isChecked(std::to_string(rkGetAktProjekt()->getRaumvorlagenordner().getChild(2)->getId())));
    // Ends the series and switches the room dialog on. That is why "WC" opens a window further
    // down, though the four rooms before it opened none.
    menue.pick("Raumdialog");
  });
  grid().select(zeile("a3"));
  grid().press("F5");
  EXPECT_EQ(liste(), "EG A a1 <a|2> Bad Kind Kind <a|2> a3 B b1 OG C c1 DG");
  // The new rooms went in before a3, and the row of the last one stays current: EG is 0, A 1, a1
  // 2, and the second "<a|2>" 7.
  EXPECT_EQ(grid().currentRow(), 7);

  // From the insert row the commands work at the end of the house. The fourth floor is named "3.
  // OG", as EG is not counted, and "WC" gets a dwelling because the new floor has none.
  for (const char* punkt : {"Neue_Wohnung", "Neues_Geschoss", "WC"}) host.expectMenu(punkt);
  host.expectWindow([](Driver dialog) { EXPECT_EQ(dialog.text(Raumdialog::kName), "WC"); });
  host.expectMenu("Fertig");
  grid().clickInsertRow();
  EXPECT_THAT(liste(), EndsWith("c1 DG Unbenannt 3. OG Unbenannt WC"));
}

TEST_F(Kontextmenue, TheRoomDialogComputesHeightAndVolumeAndRefusesATakenNumber) {
  zeigeRohbau();
  erstelleRaum(zeile("a2"), "Bad", [&](Driver dialog) {
    dialog.screenshot("neuer-raum");
    // Number 2 belongs to a2. After the refusal the field returns to 4, the next number in
    // dwelling A with its three rooms; b1 and c1 do not count.
    dialog.enter(Raumdialog::kNummer, "2");
    EXPECT_THAT(user.messages, ElementsAre("Raum mit dieser Nummer ist schon vorhanden."));
    EXPECT_EQ(dialog.text(Raumdialog::kNummer), "4");
    dialog.enter(Raumdialog::kNummer, "7");

    // Clear height is storey height less ceiling: 2.75 - 0.35 = 2.4 m, and with 8 m² that makes
    // 19.2 m³. F8 puts the focused field back to its default of 0.25, which gives 2.5 m.
    dialog.enter(Raumdialog::kDeckendicke, "0,35");
    EXPECT_EQ(dialog.text(Raumdialog::kLichteHoehe), "2,4 m");
    EXPECT_EQ(dialog.text(Raumdialog::kVolumen), "19,2 m³");
    dialog.setFocus(Raumdialog::kDeckendicke);
    dialog.press("F8");
    EXPECT_EQ(dialog.text(Raumdialog::kLichteHoehe), "2,5 m");

    // Return moves on to the width instead of closing the dialog.
    dialog.type(Raumdialog::kLaenge, "3");
    dialog.press("Return");
    EXPECT_EQ(dialog.focus(), Raumdialog::kBreite);
    // No key or change of focus follows, so OK itself has to take over the name typed last.
    dialog.type(Raumdialog::kName, "Gästebad");
    dialog.click(kOkButton);
  });
  EXPECT_THAT(liste(), StartsWith("EG A a1 Gästebad a2"));
  const auto& bad = static_cast<Raum&>(elementNamed("Gästebad"));
  EXPECT_EQ(bad.getNummer(), 7);
  // The stored height is that of the storey, not the clear height of 2.5. The length alone leaves
  // the area at 8.
  EXPECT_EQ(bad.masse(), (Raum::Masse{.laenge = 3.0, .hoehe = 2.75, .deckendicke = 0.25, .flaeche = 8.0}));
  EXPECT_EQ(getRaumdaten(&bad)->getVolumenstrom(), 45.0);
}

TEST_F(Kontextmenue, TheRoomDialogsAreaFollowsLengthAndWidthUntilOneIsEntered) {
  Raum& raum = addRoom("Kammer", RoomUse::None);
  // Cancel comes first: the area must still be 0 when the second round starts, which shows that
  // nothing was stored.
  for (const int knopf : {kCancelButton, kOkButton}) {
    EXPECT_EQ(raum.getFlaeche(), 0.0);
    host.expectWindow([&](Driver dialog) {
      EXPECT_EQ(dialog.text(Raumdialog::kFlaeche), "");
      dialog.enter(Raumdialog::kLaenge, "3");
      dialog.enter(Raumdialog::kBreite, "4");
      EXPECT_EQ(dialog.text(Raumdialog::kFlaeche), "12 m²");
      // From here on the area no longer follows: 3 x 5 would give 15, but the 10 stays and is what
      // OK stores.
      dialog.enter(Raumdialog::kFlaeche, "10");
      dialog.enter(Raumdialog::kBreite, "5");
      dialog.click(knopf);
    });
    Raumdialog(raum).DoModal();
  }
  EXPECT_EQ(raum.getFlaeche(), 10.0);
}

TEST_F(Kontextmenue, TerminalsShareTheRoomsFlowAsTheyComeAndGo) {
  oeffne();
  const int bad = zeile("Bad");
  waehle(bad, "Durchlass_einfuegen");
  EXPECT_THAT(durchlaesse("Bad"),
              ElementsAre(Property(&CLDurchlass::getAnzahl, 1), Property(&CLDurchlass::getAnzahl, 1)));

  // The first deletion is refused and the second confirmed. The one terminal left then has a count
  // of 2, where two had a count of 1 each.
  user.answers = {false, true};
  waehle(bad, "Durchlass_loeschen");
  waehle(bad, "Durchlass_loeschen");
  EXPECT_THAT(user.questions, ElementsAre(_, "Möchten Sie den Durchlass Bad (1.4-1) wirklich löschen?"));
  EXPECT_THAT(durchlaesse("Bad"), ElementsAre(Property(&CLDurchlass::getAnzahl, 2)));

  drueckeF6(bad);
  // F6 on the row of a terminal asks nothing, unlike the menu command, so the number of questions
  // stays at two.
  EXPECT_THAT(user.questions, SizeIs(2));
  root().getElex<ConceptUnit>()->setSystem(ConceptSystem::ExtractOnly);
  waehle(bad, "Durchlass_einfuegen");
  EXPECT_THAT(user.messages, ElementsAre(StartsWith("Es kann kein Durchlass ausgelegt werden")));
  EXPECT_THAT(durchlaesse("Bad"), IsEmpty());

  // Takes the place of the host's room editor and turns the room into an extract room. The list
  // has to follow without a further call: the row then names an extract valve.
  host.editElement = [](CProElement& raum) {
    raum.getElex<ConceptRoom>()->setKind(ConceptRoomKind::Extract);
    return true;
  };
  waehle(zeile("Arbeiten"), "Raum_aendern");
  EXPECT_THAT(grid().text(RaumlistenSpalte::Bezeichnung, zeile("Arbeiten")), StartsWith("Abluftventil"));
}

TEST_F(Kontextmenue, DeletingAsksFirstAndTakesTheTerminalsAlong) {
  oeffne();
  rkGetAktProjekt()->setMitNutzungseinheiten(true);
  const std::vector<CLDurchlass*> wohnen = durchlaesse("Wohnen");
  ASSERT_EQ(wohnen.size(), 2U);
  // Hangs one terminal below the other, so that deleting the room has to deal with a nested one as
  // well.
  wohnen[0]->setDurchlassset(handleVon("ZULUFT_ABZWEIG"));
  ASSERT_TRUE(wohnen[0]->MoveChild(*wohnen[1]));
  rkRecalculate();

  // Covers the first question alone; the deletions after it go through on the default answer.
  user.answers = {false};
  waehle(zeile("Wohnen"), "Raum_loeschen");
  EXPECT_EQ(anzahlDurchlaesse(), 11);
  waehle(zeile("Wohnen"), "Raum_loeschen");
  EXPECT_EQ(anzahlDurchlaesse(), 9);
  drueckeF6(zeile("Diele"));
  waehle(zeile("Wohnbereich"), "Wohnung_loeschen");
  EXPECT_EQ(anzahlDurchlaesse(), 5);
  user.answers = {false};
  drueckeF6(zeile("Schlafbereich"));
  waehle(zeile("OG"), "Geschoss_loeschen");
  EXPECT_EQ(anzahlDurchlaesse(), 0);
  EXPECT_EQ(liste(), "EG");
  // The wording tells the ways apart: the menu asks about "Wohnung", F6 about "den/die Wohnung".
  EXPECT_THAT(user.questions,
              ElementsAre("Möchten Sie den Raum Wohnen wirklich löschen?", _, HasSubstr("Raum Diele"),
                          "Möchten Sie Wohnung Wohnbereich wirklich löschen?",
                          "Möchten Sie den/die Wohnung Schlafbereich wirklich löschen?",
                          "Möchten Sie das Geschoss OG wirklich löschen?"));
}

// With a room selected, the host's command removes the whole dwelling A, a1 to a3 included.
TEST_F(Kontextmenue, TheHostsDeleteCommandTakesTheRowsDwelling) {
  zeigeRohbau();
  grid().select(zeile("a2"));
  EXPECT_TRUE(host.page().OnHostCommand(HostCommand::Delete));
  EXPECT_EQ(liste(), "EG B b1 OG C c1 DG");
}

TEST_F(Kontextmenue, PastePutsAnElementWhereItsLevelBelongs) {
  struct Fall {
    const char* quelle;
    /// Null for the place below the rows.
    const char* ziel;
    // The complete list expected after a copy, and next to it the one after a cut.
    const char* kopiert;
    const char* verschoben;
  };
  // Onto a row of its own level an element goes before that row; onto a higher one, to the end
  // inside it; onto a lower one, behind the dwelling or floor that holds the row. So C goes before
  // B, but behind A when pasted onto a1. A room pasted onto a floor without dwellings gets a new
  // one. OG pasted onto its own room c1 goes to the end of the house.
  const Fall faelle[] = {
      {"c1", "a2", "EG A a1 c1 a2 a3 B b1 OG C c1 DG", "EG A a1 c1 a2 a3 B b1 OG C DG"},
      {"c1", "EG", "EG A a1 a2 a3 B b1 c1 OG C c1 DG", "EG A a1 a2 a3 B b1 c1 OG C DG"},
      {"a1", "C", "EG A a1 a2 a3 B b1 OG C c1 a1 DG", "EG A a2 a3 B b1 OG C c1 a1 DG"},
      {"b1", "DG", "EG A a1 a2 a3 B b1 OG C c1 DG Unbenannt b1", "EG A a1 a2 a3 B OG C c1 DG Unbenannt b1"},
      {"a1", "a1", "EG A a1 a1 a2 a3 B b1 OG C c1 DG", "EG A a1 a2 a3 B b1 OG C c1 DG"},
      {"C", "a1", "EG A a1 a2 a3 C c1 B b1 OG C c1 DG", "EG A a1 a2 a3 C c1 B b1 OG DG"},
      {"C", "B", "EG A a1 a2 a3 C c1 B b1 OG C c1 DG", "EG A a1 a2 a3 C c1 B b1 OG DG"},
      {"B", nullptr, "EG A a1 a2 a3 B b1 OG C c1 DG B b1", "EG A a1 a2 a3 OG C c1 DG B b1"},
      {"EG", "DG", "EG A a1 a2 a3 B b1 OG C c1 EG A a1 a2 a3 B b1 DG", "OG C c1 EG A a1 a2 a3 B b1 DG"},
      {"DG", "B", "EG A a1 a2 a3 B b1 DG OG C c1 DG", "EG A a1 a2 a3 B b1 DG OG C c1"},
      {"OG", "c1", "EG A a1 a2 a3 B b1 OG C c1 DG OG C c1", "EG A a1 a2 a3 B b1 DG OG C c1"},
      {"OG", nullptr, "EG A a1 a2 a3 B b1 OG C c1 DG OG C c1", "EG A a1 a2 a3 B b1 DG OG C c1"},
  };
  for (const Fall& fall : faelle) {
    for (const bool kopie : {true, false}) {
      zeigeRohbau();
      waehle(zeile(fall.quelle), kopie ? "Element_kopieren" : "Element_ausschneiden");
      waehle(fall.ziel ? zeile(fall.ziel) : grid().rowCount(), "Element_einfuegen");
      EXPECT_EQ(liste(), kopie ? fall.kopiert : fall.verschoben);
      // The next case needs an untouched house, and the page is left before the project it shows
      // is replaced.
      host.leavePage();
      rkNewProject();
    }
  }
}

TEST_F(Kontextmenue, TheClipboardIsEmptyOncePastedOrWhenItsElementIsGone) {
  zeigeRohbau();
  verschiebe("c1", zeile("a2"));
  // The moved room is numbered anew in its dwelling, after a1, a2 and a3.
  EXPECT_EQ(elementNamed("c1").getNummer(), 4);
  EXPECT_THAT(user.questions, ElementsAre(HasSubstr("DIN 1946-6")));
  EXPECT_THAT(gesperrt(zeile("a1")), Contains("Element_einfuegen"));

  waehle(zeile("b1"), "Element_kopieren");
  // Deleting dwelling B takes the copied b1 with it, so there is nothing left to paste.
  drueckeF6(zeile("B"));
  EXPECT_THAT(gesperrt(zeile("a1")), Contains("Element_einfuegen"));
}

TEST_F(Kontextmenue, TerminalsFollowTheirRoomIntoAnotherZone) {
  oeffne("mehrfamilienhaus.json");
  const auto zuluft = [](std::string_view wohnung) {
    return getZentralgeraetDerZone(&elementNamed(wohnung))->getVolumenstrom(Seite::Zuluft);
  };
  const CProElement& kind = elementNamed("Kind");
  // The id shows later that the room still has the same terminal and not a new one in its place.
  const ElementId durchlass = durchlaesse("Kind").at(0)->getId();
  verschiebe("Kind", zeile("Wohnung 2"));
  // "Kind" brings 30 m³/h along: Wohnung 2 has 110 with it and 80 once it has moved on, and the 30
  // then appear in the new dwelling.
  EXPECT_EQ(zuluft("Wohnung 1"), 85.0);
  EXPECT_EQ(zuluft("Wohnung 2"), 110.0);
  EXPECT_THAT(sammleDurchlaesseDesRaums(&kind), ElementsAre(rkGetElementById(durchlass)));

  // A new dwelling has no device yet.
  waehle(zeile("EG"), "Neue_Wohnung");
  verschiebe("Kind", zeile("Unbenannt"));
  EXPECT_EQ(zuluft("Wohnung 2"), 80.0);
  EXPECT_EQ(zuluft("Unbenannt"), 30.0);
  EXPECT_TRUE(zoneSettings(kind).hatGeraet());
  EXPECT_EQ(grid().text(RaumlistenSpalte::Kanallaenge, zeile("Kind")), "6");
  EXPECT_THAT(user.failures, IsEmpty());
}

TEST_F(Kontextmenue, ADwellingThatLeavesItsZoneLeavesNoDistributorBehind) {
  loadExample("mehrfamilienhaus.json");
  useCatalog("Musterluft", "UNTERVERTEILT");
  setZoneLevel(Zonenebene::Geschoss);
  // The zone is the floor, yet each dwelling in it gets its own distributors. This has to be set
  // before the layout that creates them.
  for (CProElement& geschoss : root().descendants(ProType::Floor)) {
    zoneSettings(geschoss).setUnterverteilungsEbene(ProType::Dwelling);
  }
  ASSERT_TRUE(legeProjektAus({}));
  const CLZentralgeraet& geraet = *getZentralgeraetDerZone(&elementNamed("EG"));
  ASSERT_EQ(geraet.descendants<CLVerteiler>().count(), 6);
  const int vorher = anzahlDurchlaesse();
  zeige(root());

  // The place below the rows belongs to the last floor, so the dwelling leaves the zone of EG. Two
  // distributors must go with it, while the number of terminals in the plant stays the same.
  verschiebe("Wohnung 2", grid().rowCount());
  EXPECT_EQ(geraet.descendants<CLVerteiler>().count(), 4);
  EXPECT_EQ(geraet.getVolumenstrom(Seite::Zuluft), 115.0);
  EXPECT_EQ(anzahlDurchlaesse(), vorher);
}

}  // namespace
}  // namespace ravo
