/*
 * Drives the project settings page with simulated input and compares what its controls show with
 * what the project, the catalog and the plant hold afterwards. A chosen preset only waits until it
 * is applied or the page is left, whereas another manufacturer takes effect at once. Handlers and
 * answers are queued on host and user before the step that uses them up; user.questions and
 * user.messages then tell what the page asked or said.
 */
#include "platform/common/Files.h"
#include "ravo/network/CLVerteiler.h"
#include "ravo/network/CLZentralgeraet.h"
#include "ravo/ui/pages/CPageProjektRAVO.h"
#include "ravo/ui/pages/Seiten.h"
#include "support/ScopedEnvironment.h"
#include "support/ui/ModuleWindowTest.h"

namespace ravo {
namespace {

using namespace testing;
using enum CPageProjektRAVO::Id;

class Projektseite : public ModuleWindowTest {
 protected:
  Driver zeige() { return host.showPage<CPageProjektRAVO>(&root()); }
  static int anzahlGeraete() { return plant().children<CLZentralgeraet>().count(); }
  static int anzahlVerteiler() { return plant().descendants<CLVerteiler>().count(); }
};

TEST_F(Projektseite, NewProjectGetsTheFirstManufacturerAndKeepsAChoiceAcrossTheRecalculation) {
  host.expectWindow([&](Driver seite) {
    EXPECT_EQ(seite.title(), "Allgemeine Einstellungen");
    EXPECT_THAT(seite.entries(kHersteller), ElementsAre("Musterluft", "Musterwerk"));
    EXPECT_EQ(seite.text(kPreset), "Zentrale Verteilung");
    EXPECT_THAT(seite.text(kBeschreibung), ContainsRegex("Gerät.\r?\n- Wenige Bauteile"));
    EXPECT_THAT(seite.picture(kLogo), EndsWith("Musterluft/BMP/Logo.png"));
    EXPECT_FALSE(seite.isEnabled(kUebernehmen));

    seite.choose(kPreset, "Dezentrale");
    EXPECT_THAT(seite.picture(kPresetbild), EndsWith("Preset_Dezentral.png"));
    // The picture has followed the choice, but the project keeps the old preset until kUebernehmen
    // is clicked.
    EXPECT_EQ(projektPreset(), handleVon("ZENTRAL"));
    seite.screenshot("projekt");
    seite.click(kUebernehmen);
    EXPECT_FALSE(seite.isEnabled(kUebernehmen));
    seite.click(kFehlerImPlan);
  });
  // Runs the handler above while the window is open, so the checks below see what outlasts it.
  oeffneAllgemeineEinstellungen();

  EXPECT_EQ(projektPreset(), handleVon("DEZENTRAL"));
  EXPECT_FALSE(globalSettings().getZeigeFehlerImPlan());
  EXPECT_EQ(MatGetNodeName(MatGetCurrentCatalog()), "Musterluft");
  EXPECT_THAT(user.openedQuietly, ElementsAre(EndsWith("Strukta_RAVO_LogFile.txt")));
  EXPECT_THAT(user.openedFiles, IsEmpty());
  EXPECT_THAT(user.questions, IsEmpty());
}

TEST_F(Projektseite, LeavingWithAWaitingPresetAsksAndRedesignsOnlyOnYes) {
  designExample();
  // The no comes first because it leaves the project at ZENTRAL with 2 distributors, the state
  // from which the second pass must start; a yes redesigns it.
  for (const bool ja : {false, true}) {
    user.answers = {ja};
    zeige().choose(kPreset, "Mit Unterverteilern");
    host.leavePage();
    EXPECT_EQ(projektPreset(), handleVon(ja ? "UNTERVERTEILT" : "ZENTRAL"));
    // A central distributor for each side, then also a sub-distributor for each side and floor.
    EXPECT_EQ(anzahlVerteiler(), ja ? 6 : 2);
  }
  EXPECT_THAT(user.questions, ElementsAre(HasSubstr("noch nicht übernommen"), _));
}

TEST_F(Projektseite, ManualSettingsAreListedUntilAPresetIsApplied) {
  designExample();
  globalSettings().setPreset(kManuell);
  Driver seite = zeige();
  EXPECT_EQ(seite.text(kPreset), "manuelle Einstellungen");
  EXPECT_EQ(seite.text(kBeschreibung), "Manuell eingestellt.");
  EXPECT_FALSE(seite.isVisible(kPresetbild));

  seite.choose(kPreset, "Zentrale Verteilung");
  seite.click(kUebernehmen);
  EXPECT_THAT(seite.entries(kPreset), SizeIs(3));
  EXPECT_TRUE(seite.isVisible(kPresetbild));
}

TEST_F(Projektseite, AnotherManufacturerDeletesTheNetworksWithoutAsking) {
  designExample();
  Driver seite = zeige();
  EXPECT_EQ(anzahlGeraete(), 1);
  // Acts at once, without kUebernehmen: the units go, the zone loses its own, and the preset falls
  // to the one entry that the new catalog offers.
  seite.choose(kHersteller, "Musterwerk");

  EXPECT_EQ(anzahlGeraete(), 0);
  EXPECT_FALSE(zoneSettings().hatGeraet());
  EXPECT_THAT(seite.entries(kPreset), ElementsAre("Sternverteilung"));
  EXPECT_EQ(projektPreset(), handleVon("STANDARD"));
  EXPECT_THAT(seite.picture(kLogo), HasSubstr("Musterwerk"));
  EXPECT_THAT(user.questions, IsEmpty());
}

TEST_F(Projektseite, AnUnknownManufacturerGivesWayToTheFirstAndTheNetworksStay) {
  designExample();
  // Showing the page is enough to replace this name. The count of 1 below proves that the
  // replacement is not treated like a manufacturer chosen by hand.
  globalSettings().setDatensatzName("Verschwunden");
  EXPECT_EQ(zeige().text(kHersteller), "Musterluft");
  EXPECT_EQ(globalSettings().getDatensatzName(), "Musterluft");
  EXPECT_EQ(anzahlGeraete(), 1);
}

TEST_F(Projektseite, OneUnitForTheWholeProjectMergesTheZonesOnYes) {
  designExample("mehrfamilienhaus.json");
  const int zonen = anzahlGeraete();
  // With a single unit, merging would change nothing and the counts below would prove nothing.
  ASSERT_GT(zonen, 1);
  Driver seite = zeige();

  // One answer for each of the three clicks: the first is declined and must put the box back, the
  // second merges to one unit, the third returns to the old count.
  user.answers = {false, true, true};
  seite.click(kEinGeraet);
  EXPECT_FALSE(seite.isChecked(kEinGeraet));
  EXPECT_EQ(anzahlGeraete(), zonen);
  seite.click(kEinGeraet);
  EXPECT_TRUE(seite.isChecked(kEinGeraet));
  EXPECT_EQ(anzahlGeraete(), 1);
  seite.click(kEinGeraet);
  EXPECT_EQ(anzahlGeraete(), zonen);
  EXPECT_THAT(user.questions, ElementsAre(_, EndsWith(" aktivieren?"), EndsWith(" deaktivieren?")));
}

TEST_F(Projektseite, ThePlaceholderOfACatalogWithoutPresetsIsNeverStored) {
  useCatalog("Musterluft");
  entferneKnoten("WoLuft/Presets");
  Driver seite = zeige();
  EXPECT_THAT(seite.entries(kPreset), ElementsAre("Keine Presets vorhanden"));
  // Both ways of storing a waiting preset follow, applying and leaving, and neither may write the
  // placeholder.
  seite.choose(kPreset, 0);
  seite.click(kUebernehmen);
  host.leavePage();
  EXPECT_EQ(projektPreset(), kManuell);
}

TEST_F(Projektseite, WithoutAnyCatalogTheUserIsTold) {
  const Driver seite = [&] {
    // Lives only until the lambda returns, so RAVO_DATA points to the scratch folder just while
    // the page opens.
    const ScopedEnvironment ohneKataloge("RAVO_DATA", scratchFolder());
    return zeige();
  }();

  EXPECT_THAT(user.messages, ElementsAre(StartsWith("Da keine Lüftungsdaten vorhanden sind")));
  EXPECT_THAT(seite.entries(kHersteller), IsEmpty());
  EXPECT_FALSE(globalSettings().getDatenVorhanden());
}

}  // namespace
}  // namespace ravo
