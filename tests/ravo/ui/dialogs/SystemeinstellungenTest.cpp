/*
 * Drives two settings dialogs, one for the outdoor and exhaust air ducts and one for the whole
 * ventilation system, and checks what they offer and what they leave behind. The first is built
 * directly and mostly judged by the pair of sets it hands back. The second is opened through its
 * button on the central-unit page, and its effect is read from the distributors, the parts list
 * and the zone settings. The callbacks that work the windows must be registered before the window
 * opens. Tests that alter catalog tables do so after loading the catalog or the example and before
 * opening the dialog.
 */
#include <QComboBox>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <set>

#include "ravo/network/CLDurchlass.h"
#include "ravo/network/CLVerteiler.h"
#include "ravo/ui/dialogs/CRAVODialogEinstellungenAULFOL.h"
#include "ravo/ui/dialogs/CRAVODialogEinstellungenZentralgeraet.h"
#include "ravo/ui/dialogs/CRAVODialogHilfebild.h"
#include "ravo/ui/pages/CPageZentralgeraetRAVO.h"
#include "support/ui/ModuleWindowTest.h"

namespace ravo {
namespace {

using namespace testing;
using enum AussenFortluftAuswahl::Id;
using enum CRAVODialogEinstellungenZentralgeraet::Id;

constexpr std::string_view kKanalsets = "WoLuft/Sets_Luftkanaele";

class AussenFortluftdialog : public ModuleWindowTest {
 protected:
  AussenFortluftdialog() { useCatalog("Musterluft", "ZENTRAL"); }

  /// The keys of the two sets that the dialog hands back for a device with DN 160.
  std::string bearbeite(std::string_view aussenluft, std::string_view fortluft,
                        std::function<void(Driver)> bedienung) {
    CRAVODialogEinstellungenAULFOL dialog(
        {.aussenluft = {.set = handleVon(aussenluft)}, .fortluft = {.set = handleVon(fortluft)}},
        handleVon("DN160"));
    host.expectWindow(std::move(bedienung));
    dialog.DoModal();
    // Keys instead of handles let one string name both sides, outdoor air first. A side left
    // without a set adds nothing, so "ERDWAERME_160 " means that no exhaust set was chosen.
    return MatGetArtikelKey(dialog.getWerte().aussenluft.set) + " " +
           MatGetArtikelKey(dialog.getWerte().fortluft.set);
  }
};

TEST_F(AussenFortluftdialog, ListsFollowThePenetrationAndTheDevice) {
  // Leaves no pitched-roof set that fits the device, so the exhaust list must show its placeholder
  // text and hand back no set.
  entferneZeile(kKanalsets, "SCHRAEGDACH_160");
  setzeZelle(kKanalsets, "DACHLEITUNG", SetSpalte::Eingang, "DN160");
  // The outdoor side starts with WAND_200 although the device has DN 160. The list has to go by
  // the device and offer the two 160 sets only.
  EXPECT_EQ(bearbeite("WAND_200", "WAND_160",
                      [](Driver dialog) {
                        EXPECT_THAT(
                            dialog.entries(kAussenluftSet),
                            ElementsAre(EndsWith("160 mit Wandhaube"), EndsWith("160 mit Kombihaube")));
                        dialog.click(kAussenluftErdwaerme);
                        dialog.click(kFortluftSchraegdach);
                        EXPECT_THAT(dialog.entries(kFortluftSet),
                                    ElementsAre("Kein passendes Kanalset verfügbar."));
                      }),
            "ERDWAERME_160 ");
}

// The longest set names come with a ground heat exchanger.
TEST_F(AussenFortluftdialog, EverySetNameFitsItsList) {
  CRAVODialogEinstellungenAULFOL dialog(
      {.aussenluft = {.set = handleVon("WAND_200")}, .fortluft = {.set = handleVon("WAND_200")}},
      handleVon("DN200"));
  host.expectWindow([](Driver dialog) {
    dialog.click(kAussenluftErdwaerme);
    dialog.click(kFortluftSchraegdach);
    // The clicks refill both lists, so pending events are handled before widths are measured.
    processEvents();
    dialog.screenshot("aussen-fortluft");
    for (const int id : {kAussenluftSet, kFortluftSet}) {
      const auto& liste = static_cast<const QComboBox&>(dialog.control(id));
      QStyleOptionComboBox option;
      option.initFrom(&liste);
      // Measures the part of the box that holds the text, since frame and arrow take up some of
      // the full width.
      const int feld =
          liste.style()
              ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &liste)
              .width();
      // Goes through all entries and not just the selected one, because a name that is too long
      // would otherwise stay unnoticed until someone chose it.
      for (int eintrag = 0; eintrag < liste.count(); ++eintrag) {
        EXPECT_LE(liste.fontMetrics().horizontalAdvance(liste.itemText(eintrag)), feld)
            << liste.itemText(eintrag).toStdString();
      }
    }
  });
  dialog.DoModal();
}

TEST_F(AussenFortluftdialog, PenetrationsThatTheCatalogLacksCannotBeChosen) {
  useCatalog("Musterwerk", "STANDARD");
  setzeZelle(kKanalsets, "AUSSEN", SetSpalte::Flags, "0x741");
  bearbeite("AUSSEN", "AUSSEN", [](Driver dialog) {
    // A penetration can be ruled out in two ways: the ground heat exchanger is hidden, while the
    // flat roof stays visible but disabled.
    EXPECT_FALSE(dialog.isVisible(kAussenluftErdwaerme));
    // Joined with "or" so that the check fails as soon as one of the two sides could still be
    // chosen.
    EXPECT_FALSE(dialog.isEnabled(kAussenluftFlachdach) || dialog.isEnabled(kFortluftFlachdach));
    EXPECT_TRUE(dialog.isEnabled(kFortluftSchraegdach));
  });
}

TEST_F(AussenFortluftdialog, ASharedHoodIsTakenAndGivenUpByBothSides) {
  // Choosing the combined hood on the exhaust side must also move the outdoor side from WAND_160
  // to KOMBI_160. The next case runs the other way: leaving it on the outdoor side brings both
  // back to the wall hood.
  EXPECT_EQ(bearbeite("WAND_160", "WAND_160", [](Driver dialog) { dialog.choose(kFortluftSet, "Kombi"); }),
            "KOMBI_160 KOMBI_160");
  EXPECT_EQ(
      bearbeite("KOMBI_160", "KOMBI_160", [](Driver dialog) { dialog.choose(kAussenluftSet, "Wandhaube"); }),
      "WAND_160 WAND_160");
  // The flat roof takes the exhaust side off the shared hood, so the outdoor side cannot keep or
  // regain it alone. Trying "Kombi" again ends at the wall hood, which gives WAND_160 and
  // FLACHDACH_160.
  EXPECT_EQ(bearbeite("KOMBI_160", "KOMBI_160",
                      [](Driver dialog) {
                        dialog.click(kFortluftFlachdach);
                        dialog.choose(kAussenluftSet, "Kombi");
                        EXPECT_THAT(dialog.text(kAussenluftSet), EndsWith("Wandhaube"));
                      }),
            "WAND_160 FLACHDACH_160");
}

class Systemdialog : public ModuleWindowTest {
 protected:
  /// Opens the dialog from the central-unit page and confirms it after `bedienung`.
  Driver stelleEin(const std::function<void(Driver)>& bedienung, const CProElement& zone = root()) {
    Driver seite = host.showPage<CPageZentralgeraetRAVO>(&zone);
    // Captures by reference, which holds because the click below runs the dialog to its end before
    // stelleEin returns.
    host.expectWindow([&](Driver dialog) {
      bedienung(dialog);
      // Clicking a disabled OK would leave the modal dialog open and the click on the page would
      // not return, so such a dialog is cancelled.
      dialog.click(dialog.isEnabled(kOkButton) ? kOkButton : kCancelButton);
    });
    seite.click(CPageZentralgeraetRAVO::kEinstellungen);
    return seite;
  }

  // Ids can still be compared after the network has been rebuilt, when references to the old
  // elements could no longer be used. Equal lists mean the same distributors in the same order.
  static std::vector<ElementId> verteiler() {
    std::vector<ElementId> ids;
    for (const CLVerteiler& verteiler : plant().descendants<CLVerteiler>()) ids.push_back(verteiler.getId());
    return ids;
  }
};

TEST_F(Systemdialog, NothingIsWrittenWithoutAChangeOrWithoutAYes) {
  // Runs for three presets, since each fills the dialog differently and none may look changed just
  // by being opened.
  for (const std::string preset : {"ZENTRAL", "UNTERVERTEILT", "DEZENTRAL"}) {
    designExample("einfamilienhaus.json", preset);
    const std::string vorher = partsListCsv(rkBuildPartsList());
    user.answers = {true, false};
    stelleEin([&](Driver dialog) { dialog.screenshot("system-" + preset); });
    stelleEin([](Driver dialog) {
      dialog.click(kAussenluftFlachdach);
      EXPECT_EQ(dialog.text(kPreset), "manuelle Einstellungen");
    });
    // The dialog's own field had already switched to manual settings, yet the project must still
    // name the old preset and give the same parts list.
    EXPECT_EQ(projektPreset(), handleVon(preset));
    EXPECT_EQ(partsListCsv(rkBuildPartsList()), vorher);
    // The page belongs to the project of this pass and is left before the next pass designs
    // another.
    host.leavePage();
  }
}

TEST_F(Systemdialog, AnotherPenetrationReplacesTheOutdoorArticlesAndKeepsTheNetwork) {
  designExample();
  const std::vector<ElementId> vorher = verteiler();
  const Driver seite = stelleEin([](Driver dialog) { dialog.click(kAussenluftFlachdach); });
  EXPECT_EQ(seite.text(CPageZentralgeraetRAVO::kAussenluftDurchfuehrung), "Dachdurchführung Flachdach");
  // The outdoor parts change but the distributors keep their ids, so the network was not designed
  // anew.
  EXPECT_EQ(verteiler(), vorher);
  host.leavePage();
  // The counts below are read after a reload, which shows that the change was saved and not just
  // displayed.
  saveAndReload();
  EXPECT_EQ(projektPreset(), kManuell);
  EXPECT_EQ(ordered("ML-WH160-AUL"), 0);
  // The exhaust side was not touched, so its wall hood has to remain while the outdoor one gives
  // way to the roof part.
  EXPECT_EQ(ordered("ML-WH160-FOL"), 1);
  EXPECT_EQ(ordered("ML-DH200"), 1);

  stelleEin([](Driver dialog) { dialog.click(kAussenluftWand); });
  EXPECT_EQ(ordered("ML-WH160-AUL"), 1);
  // Counts cannot be negative here, so a sum of 0 means that both roof articles are gone.
  EXPECT_EQ(ordered("ML-DH200") + ordered("ML-RED200-160"), 0);
  EXPECT_THAT(hostMessages(), IsEmpty());
}

TEST_F(Systemdialog, ApplyingThePresetAgainUndoesManualSettings) {
  designExample();
  const std::string vorher = partsListCsv(summarise(rkBuildPartsList()));
  // Changes both penetrations, the central distributor and the sub-distribution, so applying the
  // preset again has to reset settings of quite different kinds to get the old parts list back.
  stelleEin([](Driver dialog) {
    dialog.click(kAussenluftErdwaerme);
    dialog.click(kFortluftFlachdach);
    dialog.choose(kZentralverteiler, "Hauptverteiler");
    dialog.click(kUnterverteilungen);
  });
  EXPECT_THAT(hostMessages(), IsEmpty());
  host.leavePage();

  ASSERT_TRUE(legeProjektAus({.katalog = {}, .preset = "ZENTRAL", .geraet = {}}));
  EXPECT_EQ(partsListCsv(summarise(rkBuildPartsList())), vorher);
}

TEST_F(Systemdialog, SubDistributionNeedsAFittingDistributorAndRedesignsTheNetwork) {
  designExample();
  stelleEin([](Driver dialog) {
    EXPECT_FALSE(dialog.isEnabled(kUnterverteilungen) || dialog.isEnabled(kUnterverteiler));
    // Has to come before the click: the sub-distribution box is disabled until a distributor is
    // chosen that can feed further ones. Ticking it then fills in duct and level.
    dialog.choose(kZentralverteiler, "Hauptverteiler");
    dialog.click(kUnterverteilungen);
    EXPECT_EQ(dialog.text(kUnterverteilleitung), "Wickelfalzrohr DN 125");
    EXPECT_EQ(dialog.text(kUnterverteilerEbene), "Geschoss");
  });
  // Six distributors, against the two that remain at the end of this test once sub-distribution is
  // given up.
  EXPECT_THAT(verteiler(), SizeIs(6));
  EXPECT_THAT(hostMessages(), IsEmpty());

  // Changes nothing but the level. The choice "Gebäude" is stored as the project type.
  stelleEin([](Driver dialog) { dialog.choose(kUnterverteilerEbene, "Gebäude"); });
  EXPECT_EQ(zoneSettings().getUnterverteilungsEbene(), ProType::Project);

  stelleEin([](Driver dialog) {
    // Modulverteiler cannot feed sub-distributors, so choosing it must clear the tick without a
    // further click.
    dialog.choose(kZentralverteiler, "Modulverteiler");
    EXPECT_FALSE(dialog.isChecked(kUnterverteilungen));
  });
  EXPECT_THAT(verteiler(), SizeIs(2));
  EXPECT_THAT(hostMessages(), IsEmpty());
}

TEST_F(Systemdialog, GivingUpDecentralDistributionRedesignsTheNetwork) {
  designExample("einfamilienhaus.json", "DEZENTRAL");
  // The starting point has to be certain, since the two distributors expected at the end prove a
  // new design only if there were more before.
  ASSERT_THAT(verteiler(), SizeIs(4));
  stelleEin([](Driver dialog) {
    EXPECT_TRUE(dialog.isEnabled(kZentralverteilerEbene));
    dialog.choose(kZentralverteiler, "Modulverteiler");
    EXPECT_FALSE(dialog.isEnabled(kZentralverteilerEbene));
  });
  EXPECT_THAT(verteiler(), SizeIs(2));
}

TEST_F(Systemdialog, LevelsDoNotLieAboveTheZoneOrTheirCentralDistributor) {
  loadExample("einfamilienhaus.json");
  // The zones are set to storeys before the system is designed, so the dialog below opens for a
  // storey and not for the building.
  setZoneLevel(Zonenebene::Geschoss);
  ASSERT_TRUE(legeProjektAus({.katalog = "Musterluft", .preset = "DEZENTRAL", .geraet = {}}));
  stelleEin(
      [](Driver dialog) {
        // "Gebäude" is missing because it lies above the zone. Once the central distributor sits
        // at "Wohnung", the storey also drops out of the lower list.
        EXPECT_THAT(dialog.entries(kZentralverteilerEbene), ElementsAre("Geschoss", "Wohnung"));
        EXPECT_THAT(dialog.entries(kUnterverteilerEbene), ElementsAre("Geschoss", "Wohnung"));
        dialog.choose(kZentralverteilerEbene, "Wohnung");
        EXPECT_THAT(dialog.entries(kUnterverteilerEbene), ElementsAre("Wohnung"));
      },
      elementNamed("OG"));
  // Read from the settings of OG, the zone the page was opened for.
  EXPECT_EQ(zoneSettings(elementNamed("OG")).getLueftungszonenModus(), Zonenebene::Wohnung);
}

TEST_F(Systemdialog, RoomDuctAndOutletPlacementReachTheTerminals) {
  designExample();
  stelleEin([](Driver dialog) {
    dialog.choose(kRaumversorgung, "Flachkanal");
    dialog.click(kWandFussboden);
  });
  for (const CLDurchlass& durchlass : plant().descendants<CLDurchlass>()) {
    // Outlets without a room are passed over, as the room settings do not concern them.
    if (!durchlass.hatRaum()) continue;
    EXPECT_EQ(durchlass.getSet(), handleVon("RAUM_75_FLACH"));
    // Compares two truth values: supply outlets must have the floor set and all others must not.
    EXPECT_EQ(durchlass.getDurchlassset() == handleVon("ZULUFT_BODEN"), durchlass.istZuluft());
  }
  EXPECT_NEAR(sammleDurchlaesseDesRaums(&elementNamed("Schlafen")).at(0)->getKanallaenge(), 14, 1e-9);
}

TEST_F(Systemdialog, TheExpertsVelocityBecomesAFactorOnThePresets) {
  designExample();
  const auto gibEin = [](Driver dialog) {
    // The field is locked until the expert box is ticked, so the click has to precede the typing.
    EXPECT_FALSE(dialog.isEnabled(kGeschwindigkeit));
    dialog.click(kExperte);
    dialog.type(kGeschwindigkeit, "3,24");
  };
  stelleEin(gibEin);
  EXPECT_NEAR(zoneSettings().getAnpassungsfaktor(), 0.2, 1e-9);
  // Only the factor is stored, so the velocity shown on reopening is worked out from it again and
  // must give back 3,24.
  stelleEin([](Driver dialog) { EXPECT_EQ(dialog.text(kGeschwindigkeit), "3,24"); });
  host.leavePage();

  designExample();
  // With a preset velocity of 0 no ratio can be formed. The factor must then be exactly 0.0 and
  // not infinite or undefined.
  setzeZelle("WoLuft/Presets", "ZENTRAL", PresetSpalte::Luftgeschwindigkeit, 0);
  stelleEin(gibEin);
  EXPECT_EQ(zoneSettings().getAnpassungsfaktor(), 0.0);
}

TEST_F(Systemdialog, ASectionWithoutAFittingSetForbidsOk) {
  designExample();
  entferneZeile(kKanalsets, "ERDWAERME_160");
  stelleEin([](Driver dialog) {
    dialog.click(kAussenluftErdwaerme);
    EXPECT_FALSE(dialog.isEnabled(kOkButton));
    // Going back to a penetration that has a set must release OK again; it is not locked for good.
    dialog.click(kAussenluftWand);
    EXPECT_TRUE(dialog.isEnabled(kOkButton));
  });
}

TEST_F(Systemdialog, AListThatStaysEmptyLeavesItsSetAlone) {
  designExample();
  globalSettings().setPreset(kManuell);
  // Sub-distribution is off, so its list in the dialog is empty, but the zone still names a set
  // for it. The unrelated click makes OK write the settings, and the empty list must not wipe out
  // this handle.
  zoneSettings().setArtikelsetId(handleVon("UNTER_125"), Abschnitt::Unterverteilung);
  stelleEin([](Driver dialog) { dialog.click(kWandFussboden); });
  EXPECT_EQ(zoneSettings().getArtikelsetId(Abschnitt::Unterverteilung), handleVon("UNTER_125"));
}

TEST_F(Systemdialog, EveryHelpButtonShowsAPictureOfItsOwn) {
  designExample("einfamilienhaus.json", "UNTERVERTEILT");
  std::set<std::string> bilder;
  stelleEin([&](Driver dialog) {
    for (const int knopf : {kHilfeAussenluft, kHilfeFortluft, kHilfeSammelleitung, kHilfeZentralverteiler,
                            kHilfeUnterverteilleitung, kHilfeUnterverteiler, kHilfeRaumverteilung}) {
      // The help window opens while the settings dialog is still being worked, so each one gets
      // its own callback right before its click.
      host.expectWindow([&](Driver hilfe) { bilder.insert(hilfe.picture(CRAVODialogHilfebild::kBild)); });
      dialog.click(knopf);
    }
  });
  // A set drops duplicates, so seven entries from seven buttons mean that no two share a picture.
  EXPECT_THAT(bilder, AllOf(SizeIs(7), Each(HasSubstr("Aufteilung_Lueftungssystem_"))));
}

}  // namespace
}  // namespace ravo
