/*
 * Chooses the central device of a zone in two ways, through a modal dialog and through the page
 * for the ventilation system, and checks what is stored. The dialog keeps its choices to itself
 * until OK, so its tests compare the state before and after closing. The page applies a choice at
 * once, and the parts list follows. Stored sets are read by their catalog key and quantities as
 * ordered parts, apart from what the controls display. Windows opened from within a window are
 * queued inside the outer script, just before the click that opens them.
 */
#include "ravo/catalog/Spalten.h"
#include "ravo/ui/dialogs/AussenFortluftAuswahl.h"
#include "ravo/ui/dialogs/CRAVODialogArtikelsets.h"
#include "ravo/ui/dialogs/CRAVODialogAuswahlZentralgeraet.h"
#include "ravo/ui/pages/CPageZentralgeraetRAVO.h"
#include "ravo/ui/pages/Seiten.h"
#include "support/ui/ModuleWindowTest.h"

namespace ravo {
namespace {

using namespace testing;
using enum Geraeteauswahl::Id;
using Dialog = CRAVODialogAuswahlZentralgeraet;
using Zentralgeraetseite = CPageZentralgeraetRAVO;

constexpr std::string_view kGeraete = "WoLuft/Sets_Zentralgeraete";
constexpr int kSpalteMenge = 0;
constexpr int kSpalteNummer = 2;

// Reads the settings of the zone, not the controls, and so tells a stored choice from one that is
// merely displayed.
std::string set(Abschnitt abschnitt, const CProElement& zone = root()) {
  return MatGetArtikelKey(zoneSettings(zone).getArtikelsetId(abschnitt));
}

// Finds the row by article number, so the order of the articles in the catalog does not matter.
void gibMengeEin(GridDriver grid, std::string_view artikel, std::string_view menge) {
  grid.edit(kSpalteMenge, grid.findRow(kSpalteNummer, artikel), menge);
}

/// The house needs 180 m³/h: too much for 70 % of the ML 200.
class Geraetedialog : public ModuleWindowTest {
 protected:
  // No layout is run, so the dialog opens with no device chosen.
  Geraetedialog() {
    loadExample("einfamilienhaus.json");
    useCatalog("Musterluft", "ZENTRAL");
  }

  // Runs the dialog to its end before returning; the result is true after OK.
  bool waehle(std::function<void(Driver)> bedienung, const CProElement& zone = root()) {
    host.expectWindow(std::move(bedienung));
    return oberflaeche().waehleZentralgeraet(zoneSettings(zone), "Auswahl");
  }
};

TEST_F(Geraetedialog, OkStoresTheDeviceAndTheControlSetWithItsQuantities) {
  EXPECT_TRUE(waehle([&](Driver dialog) {
    EXPECT_EQ(dialog.title(), "Auswahl");
    EXPECT_EQ(dialog.text(kGesamtvolumenstrom), "180");
    EXPECT_THAT(dialog.entries(kGeraet),
                ElementsAre("Kein Zentralgerät ausgewählt", StartsWith("ML 350"), StartsWith("ML 600")));
    // Without a device there is nothing to confirm and no outer ducts to set.
    EXPECT_FALSE(dialog.isEnabled(kOkButton) || dialog.isEnabled(Dialog::kAussenFortluft));

    dialog.choose(kGeraet, "ML 350");
    EXPECT_THAT(dialog.entries(kGruppe), ElementsAre("Standard", "Bedarfsgeführt"));
    // The control element comes with the group "Standard". It has no articles to edit, unlike the
    // one of the next group.
    EXPECT_EQ(dialog.text(kBedienelement), "Stufenschalter");
    EXPECT_FALSE(dialog.isEnabled(kBedienelementArtikel));
    dialog.choose(kGruppe, "Bedarfsgeführt");
    EXPECT_THAT(dialog.picture(kBild), EndsWith("Sensor.png"));
    dialog.screenshot("geraetedialog");

    host.expectWindow([](Driver artikel) {
      gibMengeEin(artikel.grid(CRAVODialogArtikelsets::kErstesGrid), "ML-CO2", "3");
      artikel.click(kOkButton);
    });
    dialog.click(kBedienelementArtikel);
    // OK in the inner window hands the quantities to the outer dialog alone; the zone has no
    // device until that one is confirmed too.
    EXPECT_FALSE(zoneSettings().hatGeraet());
    dialog.click(kOkButton);
  }));

  EXPECT_EQ(set(Abschnitt::Geraet), "GERAET_350");
  // The script never picks a distributor: it comes with the device.
  EXPECT_EQ(set(Abschnitt::Zentralverteiler), "VERTEILER_160");
  EXPECT_EQ(projektPreset(), handleVon("ZENTRAL"));
  // The parts list needs a layout first. The 3 then shows that the quantity typed in the inner
  // window was stored.
  legeAlleRaeumeAus(root());
  EXPECT_EQ(ordered("ML-CO2"), 3);
}

TEST_F(Geraetedialog, ADeviceThatDropsOutOfTheListIsReplacedAndOnlyOkStoresThat) {
  // Cancel goes first, so that the round with OK again starts from a zone without a device.
  for (const int knopf : {kCancelButton, kOkButton}) {
    waehle([&](Driver dialog) {
      dialog.click(Dialog::kGrenzenIgnorieren);
      // Lifting the limits has brought this device into the list. At 180 m³/h its pressure lies
      // between the points at 140 and 200: 110 - 50 x 40 / 60 = 76.7 Pa.
      dialog.choose(kGeraet, "ML 200");
      // Between 130 Pa at 100 m³/h and 60 Pa at 200, by way of 110 Pa at 140.
      EXPECT_EQ(dialog.text(kMaxDruckverlust), "76.7");
      // With the limits back, the ML 200 drops out and the first device that fits takes its place
      // on display.
      dialog.click(Dialog::kGrenzenIgnorieren);
      EXPECT_THAT(dialog.text(kGeraet), StartsWith("ML 350"));
      dialog.click(knopf);
    });
    EXPECT_EQ(set(Abschnitt::Geraet), knopf == kOkButton ? "GERAET_350" : "");
  }
}

TEST_F(Geraetedialog, WhenNoDeviceFitsAllAreOffered) {
  // Unlike the page, the dialog does not take a maximum of 0 for "no limit".
  setzeZelle(kGeraete, "GERAET_350", SetSpalte::MaxVolumenstrom, 0);
  waehle([](Driver dialog) { EXPECT_THAT(dialog.entries(kGeraet), ElementsAre(_, StartsWith("ML 600"))); });
  // Now no device passes, and the list falls back to all three, with the entry for none as the
  // fourth.
  setzeZelle(kGeraete, "GERAET_600", SetSpalte::MaxVolumenstrom, 0);
  waehle([](Driver dialog) { EXPECT_THAT(dialog.entries(kGeraet), SizeIs(4)); });
}

TEST_F(Geraetedialog, ChangedOuterDuctsMakeTheSettingsManualAndCanGoToAllZones) {
  setZoneLevel(Zonenebene::Geschoss);
  waehle(
      [&](Driver dialog) {
        // With a zone for each floor, the ML 200 is on offer without lifting the limits.
        dialog.choose(kGeraet, "ML 200");
        host.expectWindow([](Driver aussen) {
          EXPECT_EQ(aussen.title(), "Einstellungen Außen- und Fortluft");
          aussen.click(AussenFortluftAuswahl::kFortluftFlachdach);
          aussen.screenshot("aussen-fortluft");
          aussen.click(kOkButton);
        });
        dialog.click(Dialog::kAussenFortluft);
        // The changed outer ducts are still pending; the preset turns manual when the outer dialog
        // is confirmed.
        EXPECT_NE(projektPreset(), kManuell);
        dialog.click(Dialog::kFuerAlleZonen);
        dialog.click(kOkButton);
      },
      elementNamed("EG"));

  EXPECT_EQ(projektPreset(), kManuell);
  // The dialog was opened for EG, so the values at OG show that the choice went to the other zone
  // as well. The outdoor duct keeps its wall set, as the exhaust duct alone was changed.
  for (const CProElement* zone : {&elementNamed("EG"), &elementNamed("OG")}) {
    EXPECT_EQ(set(Abschnitt::Geraet, *zone), "GERAET_200");
    EXPECT_EQ(set(Abschnitt::Aussenluft, *zone), "WAND_160");
    EXPECT_EQ(set(Abschnitt::Fortluft, *zone), "FLACHDACH_160");
    // The way out of the building is kept under the extract side, while its set has a section of
    // its own.
    EXPECT_EQ(zoneSettings(*zone).getDurchfuehrungsart(Seite::Abluft), Durchfuehrungsart::Flachdach);
  }
}

TEST_F(Geraetedialog, ConfirmingTheOuterDuctsUnchangedKeepsThePreset) {
  waehle([&](Driver dialog) {
    // Confirming without a change must not count as an edit, which would turn the preset manual.
    // It must not pin the ducts either: after the switch to the ML 600 they are those of DN 200.
    const auto bestaetige = [&] {
      host.expectWindow([](Driver aussen) { aussen.click(kOkButton); });
      dialog.click(Dialog::kAussenFortluft);
    };
    dialog.choose(kGeraet, "ML 350");
    bestaetige();
    dialog.choose(kGeraet, "ML 600");
    bestaetige();
    dialog.click(kOkButton);
  });
  EXPECT_EQ(projektPreset(), handleVon("ZENTRAL"));
  EXPECT_EQ(set(Abschnitt::Aussenluft), "WAND_200");
}

class Geraeteseite : public ModuleWindowTest {
 protected:
  // Opens the page anew at each call, so a test can change the catalog in between and look again.
  Driver zeige() { return host.showPage<Zentralgeraetseite>(&root()); }
};

TEST_F(Geraeteseite, ShowsTheZoneThatIsHandedOver) {
  designExample("mehrfamilienhaus.json", "UNTERVERTEILT");
  host.expectWindow([](Driver seite) {
    EXPECT_EQ(seite.title(), "Lüftungssystem");
    EXPECT_EQ(seite.text(kHersteller), "Musterluft");
    EXPECT_EQ(seite.text(Zentralgeraetseite::kPreset), "Mit Unterverteilern");
    EXPECT_EQ(seite.text(Zentralgeraetseite::kAussenluftDurchfuehrung), "Wanddurchführung");
    EXPECT_EQ(seite.text(Zentralgeraetseite::kUnterverteiler), "Unterverteiler DN 125");
    EXPECT_EQ(seite.text(Zentralgeraetseite::kDurchlassart), "Ventil/Blende");
    seite.screenshot("lueftungssystem");
  });
  // Hands over the zone of the first dwelling, not that of the house. The pointer used for this
  // must be null again afterwards, or it would still refer to this zone when the next page opens.
  oeffneLueftungssystem(zoneSettings(*root().getNextElement(ProType::Dwelling)));
  EXPECT_EQ(seitenUebergabeZentralgeraetSettings, nullptr);
}

TEST_F(Geraeteseite, WithoutADeviceOnlyTheDeviceCanBeChosen) {
  useCatalog("Musterluft", "ZENTRAL");
  // 140 m³/h is exactly 70 % of 200, so the ML 200 just fits. It is also a point of its pressure
  // curve, hence 110.0 without interpolation.
  addRoom("Wohnen", RoomUse::Living, 140);
  Driver seite = zeige();
  EXPECT_EQ(seite.text(kGeraet), "Kein Zentralgerät ausgewählt");
  EXPECT_EQ(seite.text(Zentralgeraetseite::kSammelleitung), "");
  EXPECT_FALSE(seite.isEnabled(Zentralgeraetseite::kEinstellungen) || seite.isEnabled(kGruppe));

  seite.choose(kGeraet, "ML 200");
  // Once a device is chosen, the entry for none is gone.
  EXPECT_THAT(seite.entries(kGeraet), ElementsAre(StartsWith("ML 200"), StartsWith("ML 350")));
  EXPECT_EQ(seite.text(kMaxDruckverlust), "110.0");
  EXPECT_EQ(seite.text(Zentralgeraetseite::kUnterverteiler), "Einstellungen ohne Unterverteilung");
  EXPECT_EQ(set(Abschnitt::Bedienelement), "BEDIENUNG_BASIS");
  EXPECT_TRUE(seite.isEnabled(Zentralgeraetseite::kEinstellungen));
}

TEST_F(Geraeteseite, EachCheckBoxLiftsOneTest) {
  designExample();
  // Gives the ML 200 pressure data with which it fails a second test besides the one for flow. It
  // therefore appears only while both boxes are ticked, and either box alone leaves the list at
  // two.
  setzeZeilen("WoLuft/Sets_Zentralgeraete/GERAET_200/DruckverlustEmpfohlen/Zuluft",
              R"({"ML-G200": [[0, 200, -1], [5, 5]]})");
  Driver seite = zeige();
  seite.click(Zentralgeraetseite::kGrenzenIgnorieren);
  EXPECT_THAT(seite.entries(kGeraet), SizeIs(2));
  seite.click(Zentralgeraetseite::kDruckIgnorieren);
  EXPECT_THAT(seite.entries(kGeraet), SizeIs(3));
  seite.click(Zentralgeraetseite::kGrenzenIgnorieren);
  EXPECT_THAT(seite.entries(kGeraet), SizeIs(2));
}

TEST_F(Geraeteseite, ADeviceWithOtherConnectionsTakesAYesAndThenReachesThePartsList) {
  designExample();
  Driver seite = zeige();
  // The first choice is refused: the page returns to the ML 350, and the parts list keeps it.
  user.answers = {false, true};
  seite.choose(kGeraet, "ML 600");
  EXPECT_THAT(seite.text(kGeraet), StartsWith("ML 350"));
  EXPECT_EQ(ordered("ML-G350"), 1);

  seite.choose(kGeraet, "ML 600");
  EXPECT_EQ(seite.text(Zentralgeraetseite::kZentralverteiler), "Modulverteiler DN 200");
  EXPECT_EQ(ordered("ML-G600"), 1);
  // A single sum checks that both the old device and its part for the old connection have left the
  // list.
  EXPECT_EQ(ordered("ML-G350") + ordered("ML-R160"), 0);
  EXPECT_THAT(hostMessages(), IsEmpty());
}

TEST_F(Geraeteseite, ControlSetsAndEditedQuantitiesReachThePartsListAndTheFile) {
  designExample();
  Driver seite = zeige();
  seite.choose(kBedienelement, "Wochenprogramm");
  EXPECT_THAT(seite.picture(kBild), EndsWith("Bedienteil.png"));
  EXPECT_EQ(ordered("ML-BT-KOMFORT"), 1);
  seite.choose(kGruppe, "Bedarfsgeführt");

  // Queues the article window, opens it with the button `knopf`, sets one quantity and closes with
  // the button `ende`. The script holds its own copies of the arguments.
  const auto bearbeite = [&](int knopf, int grid, std::string artikel, std::string menge, int ende) {
    host.expectWindow([=](Driver dialog) {
      gibMengeEin(dialog.grid(grid), artikel, menge);
      dialog.click(ende);
    });
    seite.click(knopf);
  };
  bearbeite(kBedienelementArtikel, CRAVODialogArtikelsets::kErstesGrid, "ML-FEUCHTE", "2", kOkButton);
  bearbeite(Zentralgeraetseite::kGeraeteArtikel, CRAVODialogArtikelsets::kErstesGrid, "ML-VHR", "1",
            kOkButton);
  // Cancelled, so the 0 must not arrive: the bracket is still ordered once at the end.
  bearbeite(Zentralgeraetseite::kGeraeteArtikel, CRAVODialogArtikelsets::kErstesGrid, "ML-KONSOLE", "0",
            kCancelButton);
  bearbeite(Zentralgeraetseite::kFortluftArtikel, CRAVODialogArtikelsets::kZweitesGrid, "ML-B160-45", "4",
            kOkButton);
  // The page is left before the project is replaced by the one read from the file. What is checked
  // below has therefore been saved and loaded.
  host.leavePage();
  saveAndReload();

  EXPECT_EQ(ordered("ML-FEUCHTE"), 2);
  EXPECT_EQ(ordered("ML-VHR"), 1);
  EXPECT_EQ(ordered("ML-KONSOLE"), 1);
  // The same article can belong to both ducts, and quantities are kept for each part of the
  // system: the 4 entered for exhaust air leaves outdoor air at 0.
  EXPECT_EQ(zoneSettings().mengen(Geraeteteil::Fortluft)[handleVon("ML-B160-45")], 4);
  EXPECT_EQ(zoneSettings().mengen(Geraeteteil::Aussenluft)[handleVon("ML-B160-45")], 0);
}

TEST_F(Geraeteseite, WhatIsNoLongerAvailableStaysAndIsReported) {
  designExample();
  // Changes the device and its control set after the layout has stored both. Opening the page
  // reports each with a message, and the device stays stored.
  setzeZelle(kGeraete, "GERAET_350", SetSpalte::Flags, "0x20000");
  setzeZelle("WoLuft/Sets_Zentralgeraete/GERAET_350/Bedienelemente", "BEDIENUNG_BASIS", SetSpalte::Flags,
             "0x20000");
  Driver seite = zeige();
  EXPECT_THAT(user.messages,
              ElementsAre(HasSubstr("Lüftungsgerät ist nicht mehr"), HasSubstr("Bedienteilset ist")));
  EXPECT_EQ(set(Abschnitt::Geraet), "GERAET_350");
  // Once another control set is chosen, the one that was reported is no longer offered.
  seite.choose(kBedienelement, "Wochenprogramm");
  EXPECT_THAT(seite.entries(kBedienelement), SizeIs(1));
}

TEST_F(Geraeteseite, ADeviceThatTheCatalogLacksIsReplacedOnlyWhenThereIsAnother) {
  designExample();
  // The project still refers to the device that is taken out here, and opening the page replaces
  // it with the ML 600.
  entferneZeile(kGeraete, "GERAET_350");
  zeige();
  EXPECT_EQ(set(Abschnitt::Geraet), "GERAET_600");
  // With the last two gone there is no replacement, so the stored key stays although the catalog
  // no longer has it.
  entferneZeile(kGeraete, "GERAET_600");
  entferneZeile(kGeraete, "GERAET_200");
  zeige();
  EXPECT_EQ(set(Abschnitt::Geraet), "GERAET_600");
}

TEST(Setname, EndsAtTheLineBreakAndWithoutATrailingComma) {
  // The cut comes before the comma is removed: "Rohr,\r\nrund" becomes "Rohr," and then "Rohr". A
  // comma inside the name stays, as in "Rohr, rund", and an @ ends the name just as a line break
  // does.
  const std::pair<std::string_view, std::string_view> faelle[] = {
      {"", ""},           {"Rohr, rund", "Rohr, rund"}, {"Rohr,\r\nrund", "Rohr"},
      {"Rohr, ", "Rohr"}, {"Rohr,ä", "Rohr"},           {"Rohr@DN 75", "Rohr"},
  };
  for (const auto& [text, name] : faelle) EXPECT_EQ(Zentralgeraetseite::bereinigeSetname(text), name);
}

}  // namespace
}  // namespace ravo
