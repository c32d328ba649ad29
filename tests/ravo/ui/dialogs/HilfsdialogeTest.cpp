// The help picture, the comment, the messages, the calculator and the article-set dialog.

#include "ravo/catalog/KatalogWahl.h"
#include "ravo/ui/dialogs/CRAVODialogArtikelsets.h"
#include "ravo/ui/dialogs/CRAVODialogHilfebild.h"
#include "ravo/ui/dialogs/CRAVODialogMeldungen.h"
#include "ravo/ui/dialogs/CRAVODruckverlustrechner.h"
#include "ravo/ui/dialogs/CRAVOKommentar.h"
#include "support/Netzbau.h"
#include "support/ui/ModuleWindowTest.h"

namespace ravo {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::IsEmpty;
using ::testing::Not;

// Every dialog in these tests is modal, so a test hands zeige a callback that works the window and
// checks it while DoModal runs. Values the dialog keeps after closing are read from the dialog
// object, which is why a test that needs them builds a named dialog.
class Hilfsdialoge : public ModuleWindowTest {
 protected:
  // Takes a temporary dialog, which lives until the whole call expression ends and so outlasts
  // DoModal. Inside, the named parameter is an lvalue, so this call reaches the overload below and
  // does not recurse.
  DialogResult zeige(CDialogExt&& dialog, std::function<void(Driver)> bedienung) {
    return zeige(dialog, std::move(bedienung));
  }
  DialogResult zeige(CDialogExt& dialog, std::function<void(Driver)> bedienung) {
    // Registered before DoModal, because control returns from there only once the window is
    // closed.
    host.expectWindow(std::move(bedienung));
    return dialog.DoModal();
  }
};

TEST_F(Hilfsdialoge, TheHelpPictureComesFromTheCatalogAndMayBeMissing) {
  useCatalog("Musterluft");
  zeige(CRAVODialogHilfebild("Fortluft", "Aufteilung_Lueftungssystem_Fortluft.png"), [](Driver dialog) {
    EXPECT_EQ(dialog.title(), "Fortluft");
    EXPECT_THAT(dialog.picture(CRAVODialogHilfebild::kBild),
                EndsWith("Musterluft/BMP/Aufteilung_Lueftungssystem_Fortluft.png"));
    dialog.screenshot("hilfebild");
  });
  // A picture that cannot be found leaves an empty path, and the dialog still opens. The check on
  // user.messages after it shows that this happens without a message.
  zeige(CRAVODialogHilfebild("Nichts", "Nichts.png"),
        [](Driver dialog) { EXPECT_EQ(dialog.picture(CRAVODialogHilfebild::kBild), ""); });
  EXPECT_THAT(user.messages, IsEmpty());
}

TEST_F(Hilfsdialoge, CommentsAreStoredOnOkAndOnlyAChangeMarksTheProject) {
  // Returns the state after one visit as "left|right", followed by " geändert" if the project was
  // marked. The mark is cleared first, so each call reports its own visit only, while the texts
  // carry over from one call to the next.
  const auto kommentiere = [this](int taste, const std::function<void(Driver)>& bedienung) {
    rkGetAktProjekt()->setModified(false);
    zeige(CRAVOKommentar(zoneSettings()), [&](Driver dialog) {
      bedienung(dialog);
      dialog.click(taste);
    });
    return zoneSettings().getKommentarLinks() + '|' + zoneSettings().getKommentarRechts() +
           (rkGetAktProjekt()->isModified() ? " geändert" : "");
  };
  const auto loesche = [](Driver dialog) { dialog.click("Löschen"); };

  zoneSettings().setKommentarLinks("Filter\r\nwechseln");
  // The stored text holds a \r\n, so an OK without typing stays unmarked only if the line break
  // comes back from the control exactly as it went in.
  EXPECT_EQ(kommentiere(kOkButton, [](Driver dialog) { dialog.screenshot("kommentar"); }),
            "Filter\r\nwechseln|");
  EXPECT_EQ(kommentiere(kOkButton, [](Driver dialog) { dialog.type(CRAVOKommentar::kRechts, "Stand Mai"); }),
            "Filter\r\nwechseln|Stand Mai geändert");
  // Deleting and then cancelling must leave both texts and the mark alone. The same deletion
  // confirmed with OK, just below, empties both sides and sets the mark.
  EXPECT_EQ(kommentiere(kCancelButton, loesche), "Filter\r\nwechseln|Stand Mai");
  EXPECT_EQ(kommentiere(kOkButton, loesche), "| geändert");
}

TEST_F(Hilfsdialoge, MessagesAreShownForOneElementAtATime) {
  designExample();
  CLZentralgeraet& geraet = *plant().firstChild<CLZentralgeraet>();
  CLDurchlass& durchlass = *sammleDurchlaesseDesRaums(&elementNamed("Wohnen")).at(0);
  // The outlet hangs below this distributor. The tests below rely on that order, since the list
  // runs from the unit downwards.
  CLVerteiler& verteiler = *durchlass.ancestor<CLVerteiler>();
  zeige(CRAVODialogMeldungen(geraet), [](Driver dialog) {
    EXPECT_THAT(dialog.entries(CRAVODialogMeldungen::kBauteil), IsEmpty());
    EXPECT_EQ(dialog.text(CRAVODialogMeldungen::kMeldungen), "");
  });

  verteiler.meldeFehler("Zu viel Luft");
  verteiler.meldeWarnung("Zu laut");
  durchlass.meldeFehler("Kein Ventil");
  zeige(CRAVODialogMeldungen(geraet), [&](Driver dialog) {
    // There is one entry per element and not per message: three messages on two elements give two
    // entries, and the distributor's two appear together, one per line.
    EXPECT_EQ(dialog.entries(CRAVODialogMeldungen::kBauteil).size(), 2U);
    EXPECT_EQ(dialog.text(CRAVODialogMeldungen::kBauteil), verteiler.getDisplayName());
    EXPECT_EQ(dialog.text(CRAVODialogMeldungen::kMeldungen), "- Fehler: Zu viel Luft\n- Warnung: Zu laut");
    dialog.screenshot("meldungen");
    dialog.choose(CRAVODialogMeldungen::kBauteil, durchlass.getDisplayName());
    EXPECT_EQ(dialog.text(CRAVODialogMeldungen::kMeldungen), "- Fehler: Kein Ventil");
  });
  // The second argument picks the element shown first. Without it the distributor would come up,
  // as in the block above.
  zeige(CRAVODialogMeldungen(geraet, &durchlass), [&](Driver dialog) {
    EXPECT_EQ(dialog.text(CRAVODialogMeldungen::kBauteil), durchlass.getDisplayName());
  });
  // An element without messages can still be asked for and then gets a placeholder line. That
  // differs from the first block, where no element was named and the text stayed empty.
  zeige(CRAVODialogMeldungen(geraet, &geraet), [](Driver dialog) {
    EXPECT_EQ(dialog.text(CRAVODialogMeldungen::kMeldungen), "- Keine Meldungen vorhanden!");
  });

  // Without a choice, the first shown is the first from the unit down, of whatever kind.
  verteiler.loescheMeldungen();
  // The last distributor in tree order serves as the one on the extract side, and the assertion
  // below stops the test if the design no longer ends that way. Its warning comes after the
  // outlet's error, so the outlet has to be shown first although it is the only other element with
  // a message.
  CLVerteiler& abluft = *plant().descendants<CLVerteiler>().toVector().back();
  ASSERT_FALSE(abluft.istZuluft());
  abluft.meldeWarnung("Zu leise");
  zeige(CRAVODialogMeldungen(geraet), [&](Driver dialog) {
    EXPECT_EQ(dialog.text(CRAVODialogMeldungen::kBauteil), durchlass.getDisplayName());
    EXPECT_EQ(dialog.text(CRAVODialogMeldungen::kMeldungen), "- Fehler: Kein Ventil");
  });
}

TEST_F(Hilfsdialoge, TheCalculatorFollowsArticleFlowSideSettingAndQuantity) {
  using enum CRAVODruckverlustrechner::Id;
  ladeTestkatalog();
  // The formulas take the flow as V. With the 12.5 entered below, ROHR gives 2 * 12.5 = 25 per
  // piece, VENTIL at "halb" 3 * 12.5 = 37.5 and KLAPPE 7 * 12.5 = 87.5. The factors all differ, so
  // a figure taken from the wrong row shows up at once.
  setzeZeilen("Druckverluste/einfach/Zuluft", R"({"ROHR": ["2*V"]})");
  setzeZeilen("Druckverluste/mehrfach/Zuluft",
              R"({"VENTIL": [["auf", "V"], ["halb", "3*V"], ["zu", "5*V"]], "KLAPPE": [["offen", "7*V"]]})");
  setzeZeilen("Druckverluste/mehrfach/Abluft", R"({"VENTIL": [["weit", "2*V"], ["eng", "4*V"]]})");
  setzeZeilen("Schalldaten/mehrfach/Zuluft/maxDruckverlust", R"({"VENTIL": [[100, "90-V"]]})");

  const std::string kBereich = "Bitte geben Sie eine Zahl von 0 bis 100000 ein.";
  zeige(CRAVODruckverlustrechner(), [&](Driver dialog) {
    // The lower-case entry has to find the row ROHR.
    dialog.enter(kArtikelnummer, "rohr");
    dialog.enter(kVolumenstrom, "12,5");
    dialog.type(kMenge, "3");
    // The quantity was only typed, so Return has to take it over and must not close the dialog.
    // The result is 25 * 3 = 75.00.
    dialog.press("Return");
    ASSERT_TRUE(dialog.isOpen());
    EXPECT_EQ(dialog.text(kDruckverlust), "75.00");
    EXPECT_FALSE(dialog.isEnabled(kStellung));
    EXPECT_THAT(dialog.entries(kStellung), ElementsAre("nicht einstellbar"));

    dialog.enter(kArtikelnummer, "VENTIL");
    // A new article starts again at one piece. With the old 3 the drop below would be 112.50 and
    // not 37.50.
    EXPECT_EQ(dialog.text(kMenge), "1");
    dialog.choose(kStellung, "halb");
    EXPECT_EQ(dialog.text(kDruckverlust), "37.50");
    // The limit comes from its own table and its own formula, 90 - 12.5 = 77.50.
    EXPECT_EQ(dialog.text(kMaxDruckverlust), "77.50");
    dialog.screenshot("druckverlustrechner");
    // The click switches from supply to extract air. The setting is kept by position and not by
    // name: "halb" was second, so "eng" is chosen, with 4 * 12.5 = 50.00.
    dialog.click(kZuluft);
    EXPECT_EQ(dialog.text(kStellung), "eng");
    EXPECT_EQ(dialog.text(kDruckverlust), "50.00");

    // The next article has no second setting.
    dialog.click(kZuluft);
    // The second position is still selected from before, but KLAPPE has only one, so the choice
    // must fall back to the first.
    dialog.enter(kArtikelnummer, "KLAPPE");
    EXPECT_EQ(dialog.text(kStellung), "offen");
    EXPECT_EQ(dialog.text(kDruckverlust), "87.50");
    // A figure that no flow or quantity can have is refused with what the field takes; the last one stays.
    for (const auto& [feld, eingabe] :
         {std::pair{kMenge, "1e308"}, {kMenge, "-2"}, {kVolumenstrom, "-12,5"}}) {
      dialog.enter(feld, eingabe);
      EXPECT_EQ(dialog.text(kDruckverlust), "87.50") << eingabe;
    }
    EXPECT_EQ(dialog.text(kMenge), "1");
    EXPECT_EQ(dialog.text(kVolumenstrom), "12,5");
    // Exactly three messages, one per refused figure, so none of the valid entries made earlier
    // raised one.
    EXPECT_THAT(user.messages, ElementsAre(kBereich, kBereich, kBereich));

    // Text that is no number counts as a flow of 0, which makes the drop 7 * 0 = 0.00. An unknown
    // article is told apart from that by -1.00.
    dialog.enter(kVolumenstrom, "viel");
    EXPECT_EQ(dialog.text(kDruckverlust), "0.00");
    dialog.enter(kArtikelnummer, "UNBEKANNT");
    EXPECT_EQ(dialog.text(kDruckverlust), "-1.00");
  });
}

// Adds a designed example project, because the sets below are chosen from the project's catalog
// and the dialog works with the zone settings.
class Artikelsetdialog : public Hilfsdialoge {
 protected:
  // Follows the column order of the grid, which the header check in the first test confirms.
  enum Spalte { Menge, Bezeichnung, Nummer };

  Artikelsetdialog() { designExample(); }

  static CRAVODialogArtikelsets::Artikelset set(std::string name, Abschnitt abschnitt, Klasse klasse,
                                                ArtikelFlags flags = {}) {
    return {.name = std::move(name), .wahl = {projektKatalog(), abschnitt, klasse, flags, 150.0}};
  }
};

TEST_F(Artikelsetdialog, TakesAnyQuantityWithinTheLimitsSilentlyAndCarriesItToAnAlternative) {
  // Kept to show that the dialog works on quantities of its own: at the end the zone still holds
  // these, and the new ones are found in getSet.
  const MengenMap vorher = zoneSettings().mengen(Geraeteteil::Geraet);
  rkGetAktProjekt()->setModified(false);
  CRAVODialogArtikelsets dialog("Artikelset für Zentralgerät", zoneSettings(),
                                set("Gerät", Abschnitt::Geraet, Klasse::Zentralgeraet));
  zeige(dialog, [](Driver fenster) {
    GridDriver grid = fenster.grid(CRAVODialogArtikelsets::kErstesGrid);
    EXPECT_THAT(grid.headers(), ElementsAre("Menge", "Bezeichnung", "Artikelnummer"));
    EXPECT_THAT(fenster.picture(CRAVODialogArtikelsets::kBild), EndsWith("Geraet.png"));
    const int filter = grid.findRow(Nummer, "ML-FILTER-F");
    // 12 is cut to the maximum of 10 and -1 is raised to 0, both without a message, as the check
    // at the end shows. The fraction comes last on purpose, because 2.5 is the quantity the
    // alternative must take over below.
    for (const auto& [eingabe, ergebnis] : {std::pair{"12", "10"}, {"-1", "0"}, {"3", "3"}, {"2,5", "2,5"}}) {
      grid.edit(Menge, filter, eingabe);
      EXPECT_EQ(grid.text(Menge, filter), ergebnis);
    }
    // The picture follows the row being edited; before the first entry it showed the device.
    EXPECT_THAT(fenster.picture(CRAVODialogArtikelsets::kBild), EndsWith("Filter.png"));
    // The row keeps its index while its article changes, so the same filter index now has to show
    // the new number.
    grid.choose(Bezeichnung, filter, MatGetArtikelText(handleVon("ML-FILTER-G")));
    EXPECT_EQ(grid.text(Nummer, filter), "ML-FILTER-G");
    fenster.screenshot("artikelset");
  });
  EXPECT_EQ(dialog.getSet().mengen.at(handleVon("ML-FILTER-G")), 2.5);
  EXPECT_EQ(dialog.getSet().auswahl.at(1), handleVon("ML-FILTER-G"));
  EXPECT_EQ(zoneSettings().mengen(Geraeteteil::Geraet), vorher);
  EXPECT_TRUE(rkGetAktProjekt()->isModified());
  EXPECT_THAT(user.messages, IsEmpty());
}

TEST_F(Artikelsetdialog, KeepsTheTwoDuctsApart) {
  waehleSets({{Abschnitt::Aussenluft, "WAND_160"}, {Abschnitt::Fortluft, "FLACHDACH_160"}});
  // Wall and flat roof are set to match the two chosen sets, so that each duct has its own
  // penetration.
  zoneSettings().setFortluftWanddurchfuehrung(false);
  zoneSettings().setFortluftFlachdach(true);
  CRAVODialogArtikelsets dialog("Artikelset für Außenluftleitung", zoneSettings(),
                                set("Außenluft", Abschnitt::Aussenluft, Klasse::Kanal,
                                    ArtikelFlag::Zuluft | ArtikelFlag::Wanddurchfuehrung),
                                set("Fortluft", Abschnitt::Aussenluft, Klasse::Kanal,
                                    ArtikelFlag::Abluft | ArtikelFlag::Flachdachdurchfuehrung));
  zeige(dialog, [](Driver fenster) {
    GridDriver fortluft = fenster.grid(CRAVODialogArtikelsets::kZweitesGrid);
    EXPECT_THAT(fenster.grid(CRAVODialogArtikelsets::kErstesGrid).column(Nummer), Contains("ML-WH160-AUL"));
    EXPECT_THAT(fenster.grid(CRAVODialogArtikelsets::kErstesGrid).column(Nummer),
                Not(Contains("ML-WH160-FOL")));
    EXPECT_EQ(fortluft.headers().front(), "Menge/\nAbstand");
    // Entered in the second grid only. The first grid's row 0 must keep its 2, and after closing
    // the 7.5 is found under getSet(1), the index of the second set.
    fortluft.edit(Menge, fortluft.findRow(Nummer, "ML-R160"), "7,5");
    EXPECT_EQ(fenster.grid(CRAVODialogArtikelsets::kErstesGrid).text(Menge, 0), "2");
    fenster.screenshot("artikelsets");
  });
  EXPECT_EQ(dialog.getSet(1).mengen.at(handleVon("ML-R160")), 7.5);
}

}  // namespace
}  // namespace ravo
