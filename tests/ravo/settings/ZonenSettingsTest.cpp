/*
 * Changes presets, devices, catalogue tables and options, then checks which article sets a
 * ventilation zone ends up with and what the host is told. The tests of Uebernahme use a small
 * catalogue written out below, so a fit can be followed by comparing connection entries; those of
 * ZonenSettings build a short network and look at zone levels, terminals, pressures and
 * components. A set chosen with waehle() is stored even if it does not fit. Fitting happens in the
 * takeover that sets() triggers, so the change, that call and the expectation must keep this
 * order.
 */
#include <gmock/gmock.h>

#include "platform/common/Format.h"
#include "platform/host/Concept.h"
#include "platform/host/Messages.h"
#include "support/EngineTest.h"
#include "support/Netzbau.h"
#include "support/Testkatalog.h"

namespace ravo {
namespace {

using ::testing::AllOf;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::StartsWith;

/// The keys of the sections' sets; "-" for none.
std::string sets(std::initializer_list<int> codes = {0, 1, 2, 3, 4, 5, 6}) {
  // Fetching with Ausfuehren applies pending changes before the sets are read, so a bare sets()
  // call in a test is there for that effect. The function stands above the fixture because the
  // fixture bears the name of this enum and hides it from there on.
  const CRAVOZentralgeraetSettingsElex& zone = *getZentralgeraetSettings(&root(), Uebernahme::Ausfuehren);
  std::string text;
  for (const int code : codes) {
    // Codes 0 to 6 are outdoor air, exhaust air, main duct, sub-distribution duct, room duct,
    // central distributor and sub-distributor. The preset rows list their sets in the same order,
    // so index 5 of such a row is the central distributor.
    const ArtikelHandle set = zone.getArtikelsetId(Abschnitt{code});
    text += (text.empty() ? "" : " ") + (set != 0 ? MatGetArtikelKey(set) : "-");
  }
  return text;
}

void waehle(std::string_view set, Abschnitt abschnitt) {
  zoneSettings().setArtikelsetId(handleVon(set), abschnitt);
}

/// The small device has connections of 125 mm, the large one of 160 mm. Room ducts have 75 mm.
class Uebernahme : public EngineTest {
 protected:
  Uebernahme() {
    // Sets fit where their connection entries name the same article. KLEIN has D125, as do
    // HAUPT125 and entry 1 of V125, whose entry 4, D75, equals RAUM. With sub-distribution the
    // chain is H125 with D100 in entry 4, UNTER with D100, UV from D100 to D75, then RAUM. For
    // D160 there is just V160, which leads to D75 and so cannot feed UNTER.
    ladeTestkatalog(R"({
      "rows": {"Einstellungen": [1, 0, 0, 3.0], "OHNE": [0], "D75": [0], "D100": [0], "D125": [0], "D160": [0]},
      "nodes": {"WoLuft": {"nodes": {
        "Sets_Zentralgeraete": {"rows": {
          "KLEIN": {"1": "D125", "2": "D125"}, "GROSS": {"1": "D160", "2": "D160"},
          "ALT": {"1": "D125", "2": "D125", "8": "0x20000"}}},
        "Sets_Luftkanaele": {"rows": {
          "WAND125": {"2": "D125", "8": "0x41"}, "FLACH125": {"2": "D125", "8": "0x2081"},
          "SCHRAEG125": {"2": "D125", "8": "0x401"}, "ERDE125": {"2": "D125", "8": "0x3001"},
          "WAND160": {"2": "D160", "8": "0x41"},
          "DACHROHR": {"8": "0x4381"}, "ERDROHR": {"8": "0x5101"},
          "HAUPT125": {"1": "D125", "2": "D125", "8": "0x2"}, "HAUPT160": {"1": "D160", "2": "D160", "8": "0x2"},
          "STEIG125": {"1": "D125", "2": "D125", "8": "0x800"},
          "UNTER": {"1": "D100", "2": "D100", "4": "D100", "8": "0x4"},
          "RAUM": {"1": "D75", "2": "D75", "8": "0x8"}}},
        "Sets_Verteiler": {"rows": {
          "V125": {"1": "D125", "2": "OHNE", "4": "D75", "8": "0x10"},
          "H125": {"1": "D125", "2": "OHNE", "4": "D100", "8": "0x10"},
          "KETTE": {"1": "D125", "2": "D125", "4": "D75", "8": "0x810"},
          "V160": {"1": "D160", "2": "OHNE", "4": "D75", "8": "0x10"},
          "UV": {"1": "D100", "2": "OHNE", "4": "D75", "8": "0x20"}}},
        "Sets_BauteilAULFOL": {"rows": {"HAUBE": {"8": "0x4381"}, "TURM": {"8": "0x5101"}}},
        "Presets": {
          "rows": {"EINFACH": {"3": 0, "4": 3.0}, "GETEILT": {"3": 0, "4": 2.0}, "REIHE": {"3": 1, "4": 0}},
          "nodes": {
            "einfach": {"rows": {"KLEIN": ["WAND125", "WAND125", "HAUPT125", null, "RAUM", "V125"]}},
            "GETEILT": {"rows": {"KLEIN": ["FLACH125", "SCHRAEG125", "HAUPT125", "UNTER", "RAUM", "H125", "UV"]}},
            "REIHE": {"rows": {"KLEIN": ["WAND125", "WAND125", "HAUPT125", null, "RAUM", "KETTE"]}}}}}}}})");
    waehle("KLEIN", Abschnitt::Geraet);
  }

  static void preset(std::string_view key) { globalSettings().setPreset(handleVon(key)); }

  // Default member initialisers run before the constructor body, so this reference is taken before
  // the test catalogue is loaded and relies on the settings object surviving that load.
  CRAVOZentralgeraetSettingsElex& zone = zoneSettings();
};

TEST_F(Uebernahme, PresetGivesSetsPenetrationsAndOptions) {
  preset("GETEILT");
  EXPECT_EQ(sets(), "FLACH125 SCHRAEG125 HAUPT125 UNTER RAUM H125 UV");
  // Hood and roof pipe follow from FLACH125 on the outdoor side; SCHRAEG125 on the exhaust side
  // brings no component, hence the "-" for 11.
  EXPECT_EQ(sets({9, 10, 11, 12, 13}), "STEIG125 HAUBE - DACHROHR -");
  EXPECT_TRUE(zone.ermittleUnterverteilung() && zone.getAussenluftFlachdach());
  EXPECT_FALSE(zone.getAussenluftWanddurchfuehrung() || zone.getFortluftWanddurchfuehrung() ||
               zone.getFortluftFlachdach());
  EXPECT_TRUE(zone.pruefeZentralverteilerSet());
  EXPECT_THAT(zone.pruefeAnschlussdimensionen(), IsEmpty());

  preset("EINFACH");
  EXPECT_EQ(sets(), "WAND125 WAND125 HAUPT125 - RAUM V125 -");
  EXPECT_EQ(sets({10, 12}), "- -");
  // V125 is set here and the answer is still false, while KETTE below gives true: istSetVerfuegbar
  // tells the kind of central distributor set, not whether there is one.
  EXPECT_FALSE(zone.ermittleUnterverteilung() || zone.pruefeZentralverteilerSet() || zone.istSetVerfuegbar());

  preset("REIHE");
  sets();
  EXPECT_TRUE(zone.istSetVerfuegbar() && zone.istSetVerfuegbarFuer(Seite::Zuluft));

  // Without duct sets nothing tells the penetration, so the user's choice stands.
  zone.setFortluftWanddurchfuehrung(false);
  zone.setFortluftFlachdach(true);
  // EINFACH names WAND125 for the exhaust side, but with this table gone nothing marks it as a
  // wall duct, so it cannot overrule the two options just set.
  entferneKnoten("WoLuft/Sets_Luftkanaele");
  preset("EINFACH");
  zone.uebernehmeZentralgeraetDaten();
  EXPECT_TRUE(zone.getFortluftFlachdach() && !zone.getFortluftWanddurchfuehrung());
}

TEST_F(Uebernahme, AdjustmentFactorIsTakenOnceAndNeverFromAVelocityOfZero) {
  // The figures agree with the 3.0 in Einstellungen divided by the preset's entry 4, less one:
  // EINFACH 3.0 / 3.0 - 1 = 0, GETEILT 3.0 / 2.0 - 1 = 0.5. REIHE has 0 there, which must not
  // become a divisor. The last step returns to EINFACH and keeps 0.5, since a factor other than 0
  // is not replaced; the order of the steps therefore matters.
  const struct {
    const char* preset;
    double faktor;
  } schritte[] = {{"REIHE", 0.0}, {"EINFACH", 0.0}, {"GETEILT", 0.5}, {"EINFACH", 0.5}};
  for (const auto& schritt : schritte) {
    preset(schritt.preset);
    zone.uebernehmeZentralgeraetDaten();
    EXPECT_EQ(zone.getAnpassungsfaktor(), schritt.faktor) << schritt.preset;
    EXPECT_EQ(zone.istAnpassungsfaktorGueltig(), schritt.faktor != 0.0) << schritt.preset;
  }
}

TEST_F(Uebernahme, RepeatedTakeoverNoticesEveryChange) {
  // Settles the zone with two takeovers and reads a third, so the expectation is on the state that
  // repeated runs arrive at.
  const auto eingeschwungen = [] {
    sets();
    sets();
    return sets({5});
  };
  preset("REIHE");
  EXPECT_EQ(eingeschwungen(), "KETTE");

  waehle("V160", Abschnitt::Zentralverteiler);
  EXPECT_EQ(eingeschwungen(), "KETTE");

  // Here only the network changes. The takeover must still mark the new device as decentral,
  // although no setting differs from the last run.
  auto neu = std::make_unique<CLZentralgeraet>();
  neu->setOrtId(root().getId());
  const auto& geraet = *elementCast<CLZentralgeraet>(plant().InsertChild(std::move(neu)));
  eingeschwungen();
  EXPECT_TRUE(geraet.warDezentral());

  // Same preset, same device, changed catalogue: the takeover has to notice the new cell, swap
  // KETTE for V125 and withdraw the decentral mark.
  setzeZelle("WoLuft/Presets/REIHE", "KLEIN", 5, "V125");
  EXPECT_EQ(eingeschwungen(), "V125");
  EXPECT_FALSE(geraet.warDezentral());
}

TEST_F(Uebernahme, DeviceOutsideThePresetSwitchesToManualSettingsAndRefitsTheSets) {
  preset("EINFACH");
  sets();
  waehle("GROSS", Abschnitt::Geraet);
  // Before a takeover the zone still has the sets for KLEIN. WAND125 on both sides and HAUPT125
  // have D125 against the D160 of GROSS and are listed; V125 is not, because it still fits
  // HAUPT125 in front of it.
  EXPECT_THAT(zone.pruefeAnschlussdimensionen(),
              ElementsAre(Abschnitt::Aussenluft, Abschnitt::Fortluft, Abschnitt::Hauptverteilung));

  // GROSS has no row under EINFACH, so the takeover gives up the preset and fits by connection.
  // RAUM stays, as V160 leads to D75 just as V125 does. The preset must be read after this call,
  // which changes it.
  EXPECT_EQ(sets(), "WAND160 WAND160 HAUPT160 - RAUM V160 -");
  EXPECT_EQ(globalSettings().getPreset(), kManuell);
}

TEST_F(Uebernahme, DiscontinuedDeviceIsOfferedOnlyToTheZoneThatHasIt) {
  globalSettings().setPreset(kManuell);
  EXPECT_TRUE(zone.pruefeGeraetImPreset(handleVon("GROSS")));
  // ALT has the connections of KLEIN and differs from it in entry 8 alone, so it is not the size
  // that rules it out.
  EXPECT_FALSE(zone.pruefeGeraetImPreset(handleVon("ALT")));
  waehle("ALT", Abschnitt::Geraet);
  EXPECT_TRUE(zone.pruefeGeraetImPreset(handleVon("ALT")));
}

TEST_F(Uebernahme, ZoneWithoutDeviceTakesSubDistributionFromThePreset) {
  zone.setArtikelsetId(0, Abschnitt::Geraet);
  preset("GETEILT");
  // Handle 0 leaves no device row to read from the preset, yet this answer still follows the
  // preset while the sections stay empty.
  EXPECT_TRUE(zone.ermittleUnterverteilung());
  EXPECT_EQ(sets(), "- - - - - - -");
  preset("EINFACH");
  EXPECT_FALSE(zone.ermittleUnterverteilung());
}

TEST_F(Uebernahme, ManualPenetrationChoosesDuctAndComponent) {
  globalSettings().setPreset(kManuell);
  // The wall wins over the other options, as the first row with all three set shows. Next the flat
  // roof decides the duct before geothermal use does, so the third row keeps FLACH125, but
  // geothermal use picks component and pipe: TURM and ERDROHR instead of HAUBE and DACHROHR.
  const struct {
    bool wand, flachdach, erdwaerme;
    const char* sets;
  } cases[] = {{true, true, true, "WAND125 - -"},
               {false, true, false, "FLACH125 HAUBE DACHROHR"},
               {false, true, true, "FLACH125 TURM ERDROHR"},
               {false, false, true, "ERDE125 TURM ERDROHR"},
               {false, false, false, "SCHRAEG125 - -"}};
  for (const auto& fall : cases) {
    zone.setAussenluftWanddurchfuehrung(fall.wand);
    zone.setAussenluftFlachdach(fall.flachdach);
    zone.setAussenluftErdwaerme(fall.erdwaerme);
    EXPECT_EQ(sets({0, 10, 12}), fall.sets);
    EXPECT_EQ(sets({1, 11}), "WAND125 -");
  }
}

TEST_F(Uebernahme, ManualSubDistributionIsFittedBehindTheCentralDistributor) {
  globalSettings().setPreset(kManuell);
  zone.setUnterverteilung(true);
  waehle("H125", Abschnitt::Zentralverteiler);
  EXPECT_EQ(sets(), "WAND125 WAND125 HAUPT125 UNTER RAUM H125 UV");

  // No distributor of 160 mm feeds sub-distributors.
  waehle("GROSS", Abschnitt::Geraet);
  // V160 is the fallback without sub-distribution. It switches the option off, but UNTER and UV
  // stay in their sections.
  EXPECT_EQ(sets(), "WAND160 WAND160 HAUPT160 UNTER RAUM V160 UV");
  EXPECT_FALSE(zone.ermittleUnterverteilung());
  EXPECT_THAT(
      hostMessages(),
      ElementsAre("Es konnte kein passendes Set für den Zentralverteiler mit Unterverteilung gefunden "
                  "werden!\nDie Option \"Unterverteilung\" wird deaktiviert!"));
}

TEST_F(Uebernahme, WithoutSubDistributionItsSetsStayAndTheRoomDuctFollowsTheCentralDistributor) {
  globalSettings().setPreset(kManuell);
  waehle("UNTER", Abschnitt::Unterverteilung);
  waehle("UV", Abschnitt::Unterverteiler);
  // UNTER has D100 and V125 leads to D75, so as a room duct it gives way to RAUM, while in its own
  // section it stays.
  waehle("UNTER", Abschnitt::Raumversorgung);
  waehle("V125", Abschnitt::Zentralverteiler);
  EXPECT_EQ(sets(), "WAND125 WAND125 HAUPT125 UNTER RAUM V125 UV");
}

TEST_F(Uebernahme, WhenNoCentralDistributorFitsAtAllBothErrorsArePostedAndTheSectionIsEmptied) {
  globalSettings().setPreset(kManuell);
  zone.setUnterverteilung(true);
  waehle("GROSS", Abschnitt::Geraet);
  entferneZeile("WoLuft/Sets_Verteiler", "V160");
  // No D160 distributor is left: the search with sub-distribution fails first and drops the
  // option, then the plain search fails too. The section ends at 0 rather than with a D125 set
  // that does not fit GROSS.
  EXPECT_EQ(sets({5}), "-");
  EXPECT_FALSE(zone.ermittleUnterverteilung());
  EXPECT_THAT(hostMessages(),
              ElementsAre(HasSubstr("mit Unterverteilung"),
                          "Es konnte kein passendes Set für den Zentralverteiler gefunden werden!"));
}

TEST_F(Uebernahme, MissingDistributorSetIsReportedOncePerRecalculation) {
  globalSettings().setPreset(kManuell);
  waehle("GROSS", Abschnitt::Geraet);
  entferneZeile("WoLuft/Sets_Verteiler", "V160");

  // Recalculation, check and sets() each deal with the empty section, yet one pass posts the pair
  // of messages once. The next pass must post it again, so a report may not be remembered beyond a
  // recalculation.
  for (int lauf = 0; lauf < 3; ++lauf) {
    rkRecalculate();
    zone.pruefeSetauswahl();
    EXPECT_EQ(sets({5}), "-");
    EXPECT_THAT(hostMessages(),
                ElementsAre("Es konnte kein passendes Set für den Zentralverteiler gefunden werden!",
                            EndsWith("Anschlussdimensionen an folgenden Stellen:\r\nZentralverteiler\r\n")));
  }
}

TEST_F(Uebernahme, CheckListsEachMismatchedConnectionInTheOrderOfTheAirPath) {
  globalSettings().setPreset(kManuell);
  for (const auto& [set, abschnitt] : {std::pair{"WAND125", Abschnitt::Aussenluft},
                                       {"WAND125", Abschnitt::Fortluft},
                                       {"HAUPT125", Abschnitt::Hauptverteilung},
                                       {"V125", Abschnitt::Zentralverteiler},
                                       {"RAUM", Abschnitt::Raumversorgung}}) {
    waehle(set, abschnitt);
  }
  zone.Calc(CalcMode::Check);
  EXPECT_THAT(hostMessages(), IsEmpty());

  // The room duct is changed first, but the message lists outdoor air first. HAUPT125 has D125
  // behind V125, which leads to D75; WAND160 has D160 at a device with D125.
  waehle("HAUPT125", Abschnitt::Raumversorgung);
  waehle("WAND160", Abschnitt::Aussenluft);
  zone.Calc(CalcMode::Check);
  EXPECT_THAT(
      hostMessages(),
      ElementsAre("Die Einstellungen für das Lüftungssystem sind nicht konsistent, es gibt Unstimmigkeiten "
                  "bei den Anschlussdimensionen an folgenden Stellen:\r\nAußenluft\r\nRaumversorgung\r\n"));
}

TEST_F(Uebernahme, EntriesForArticlesThatLeftTheSetAreForgotten) {
  setzeZeilen("WoLuft/Sets_Zentralgeraete/KLEIN", R"({"D75": [0]})");
  const MengenMap beide{{handleVon("D75"), 1.0}, {handleVon("D100"), 2.0}};
  zone.mengen(Geraeteteil::Geraet) = zone.mengen(Geraeteteil::Aussenluft) = beide;
  // D100 is no longer listed under KLEIN, so key 1 has to go; key 2 keeps its number and is not
  // moved up.
  zone.auswahl(Geraeteteil::Geraet) = {{1, handleVon("D100")}, {2, handleVon("D75")}};

  zone.aktualisiereArtikellisten();
  EXPECT_EQ(zone.mengen(Geraeteteil::Geraet), (MengenMap{{handleVon("D75"), 1.0}}));
  EXPECT_EQ(zone.auswahl(Geraeteteil::Geraet), (AuswahlMap{{2, handleVon("D75")}}));
  EXPECT_EQ(zone.mengen(Geraeteteil::Aussenluft), beide) << "a leg without a set keeps its entries";

  MengenMap andere = beide;
  AuswahlMap keine;
  waehle("HAUPT125", Abschnitt::Hauptverteilung);
  zone.bereinigeArtikelMaps(projektKatalog(), Abschnitt::Hauptverteilung, keine, andere);
  EXPECT_EQ(andere, beide) << "the main duct has no entries of the user";
}

class ZonenSettings : public EngineTest {
 protected:
  ZonenSettings() { useCatalog("Musterluft"); }

  /// A living room and a bath of 30 m³/h each.
  static CLZentralgeraet& baueWohnung(std::string_view preset = "ZENTRAL") {
    waehleGeraet(preset, "GERAET_200");
    CLZentralgeraet& geraet = baueZentralgeraet();
    // One distributor with one terminal on each side: later tests count on two distributors, two
    // terminals and 30 m³/h of supply against 30 m³/h of extract.
    baueDurchlass(baueVerteiler(*geraet.getAusgang(Seite::Zuluft)), addRoom("Wohnen", RoomUse::Living, 30));
    baueDurchlass(baueVerteiler(*geraet.getAusgang(Seite::Abluft)), addRoom("Bad", RoomUse::Bath, 30));
    return geraet;
  }
};

TEST_F(ZonenSettings, DistributorLevelsAreRaisedToTheHostsZonesAndNeverLowered) {
  globalSettings().setZoneAus(true);
  CRAVOZentralgeraetSettingsElex& zone = zoneSettings();
  zone.setLueftungszonenModus(Zonenebene::Projekt);
  zone.setUnterverteilungsEbene(ProType::Floor);
  // The zone is not reset between rows, so each starts from the last. Section lifts Projekt to
  // Bauabschnitt but leaves Floor, which is finer already; Dwelling lifts both; going back to
  // Floor changes nothing.
  const struct {
    enProType host;
    Zonenebene dezentral;
    enProType unterverteilung;
  } schritte[] = {{ProType::Project, Zonenebene::Projekt, ProType::Floor},
                  {ProType::Section, Zonenebene::Bauabschnitt, ProType::Floor},
                  {ProType::Dwelling, Zonenebene::Wohnung, ProType::Dwelling},
                  {ProType::Floor, Zonenebene::Wohnung, ProType::Dwelling}};
  const CProElement& geschoss = addFloor();
  for (const auto& schritt : schritte) {
    rkGetAktProjekt()->getAllgProdaten().setLueftungszonenEinstellung(schritt.host);
    rkRecalculate();
    EXPECT_EQ(zone.getLueftungszonenModus(), schritt.dezentral);
    EXPECT_EQ(zone.getUnterverteilungsEbene(), schritt.unterverteilung);
  }
  EXPECT_EQ(geschoss.getElex<CRAVOZentralgeraetSettingsElex>()->getUnterverteilungsEbene(), ProType::Floor)
      << "settings of another level take no part";
}

TEST_F(ZonenSettings, ARaisedLevelGivesTheDistributorsOfItsKindANewLocation) {
  const CLZentralgeraet& geraet = baueWohnung();
  CRAVOZentralgeraetSettingsElex& zone = zoneSettings();
  // Writes "+" for a distributor with a location and "-" for one without, then clears them all, so
  // the next call shows which ones were given a location in between.
  const auto ohneOrt = [&] {
    std::string text;
    for (CLVerteiler& verteiler : geraet.descendants<CLVerteiler>()) {
      text += verteiler.getOrtId() == 0 ? "-" : "+";
      verteiler.setOrtId(0);
    }
    return text;
  };
  ohneOrt();
  rkGetAktProjekt()->getAllgProdaten().setLueftungszonenEinstellung(ProType::Dwelling);
  // The central level already matches the host's Dwelling, so the reset raises the other level
  // alone. Both distributors sit directly at the outlets and are central ones, so they stay
  // without a location.
  zone.setLueftungszonenModus(Zonenebene::Wohnung);
  zone.setUnterverteilungsEbene(ProType::Floor);
  zone.Calc(CalcMode::Reset);
  EXPECT_EQ(ohneOrt(), "--") << "only the sub-distribution level was raised";

  zone.setLueftungszonenModus(Zonenebene::Geschoss);
  zone.Calc(CalcMode::Reset);
  EXPECT_EQ(zone.getLueftungszonenModus(), Zonenebene::Wohnung);
  EXPECT_EQ(ohneOrt(), "++");
}

TEST_F(ZonenSettings, OneUnitForAllNeedsABalancedSystemInEveryUsageUnit) {
  setZoneLevel(Zonenebene::Wohnung);
  globalSettings().setZoneAus(true);
  EXPECT_FALSE(zoneSettings().pruefeAuslegungProNutzungseinheit()) << "there is no usage unit";
  addDwelling();
  const CProElement& zweite = addDwelling();
  EXPECT_TRUE(zoneSettings().pruefeAuslegungProNutzungseinheit());
  zweite.getElex<ConceptUnit>()->setSystem(ConceptSystem::ExtractOnly);
  EXPECT_FALSE(zoneSettings().pruefeAuslegungProNutzungseinheit());
}

TEST_F(ZonenSettings, PendingRecalculationRemovesTerminalsWithoutASetOnce) {
  baueWohnung();
  const CProElement& bad = elementNamed("Bad");
  sammleDurchlaesseDesRaums(&bad).at(0)->setDurchlassset(0);
  // Both of a chained pair: the one in front takes the other with it, which must not be met afterwards.
  const CProElement& kind = addRoom("Kind", RoomUse::Bedroom, 40);
  CLDurchlass& vorn =
      baueDurchlass(*sammleDurchlaesseDesRaums(&elementNamed("Wohnen")).at(0)->getParent(), kind);
  ASSERT_TRUE(vorn.waehleArtikel(kind, 0.0, handleVon("ZULUFT_ABZWEIG")));
  baueDurchlass(vorn, kind).setDurchlassset(0);
  // Cleared last, after the second terminal has been attached behind this one, so that the pair
  // exists before both lose their sets.
  vorn.setDurchlassset(0);
  zoneSettings().setNeuberechnungNoetig();

  zoneSettings().Calc(CalcMode::Reset);
  EXPECT_THAT(sammleDurchlaesseDesRaums(&bad), IsEmpty());
  EXPECT_THAT(sammleDurchlaesseDesRaums(&kind), IsEmpty());
  // Four terminals were built: one for Wohnen, one for Bad and two for Kind. The three without a
  // set go.
  EXPECT_EQ(plant().descendants(Typ::Durchlass).count(), 1);
  EXPECT_FALSE(zoneSettings().istNeuberechnungNoetig());
}

TEST_F(ZonenSettings, UnservedSupplyRoomIsAWarningThatCountsNoError) {
  const CLZentralgeraet& geraet = baueWohnung();
  rkRecalculate();
  EXPECT_THAT(geraet.getMeldungen(), IsEmpty());

  addRoom("Kind", RoomUse::Bedroom, 25);
  // The supply rooms need 30 + 25 = 55 m³/h. The WC raises the extract side to 30 + 20 = 50, which
  // is less, so the warning names 55 and the WC adds no message of its own.
  addRoom("WC", RoomUse::Wc, 20);
  rkRecalculate();
  EXPECT_THAT(geraet.getMeldungen(),
              ElementsAre(StartsWith("Warnung: Die geforderte Nennlüftung von 55 m³/h wird nicht erreicht, "
                                     "sondern nur 30 m³/h.")));
  EXPECT_EQ(geraet.getErrorCount(), 0);
}

TEST_F(ZonenSettings, EachSideOverItsExternalPressureIsAnErrorWithItsOwnFigures) {
  CLZentralgeraet& geraet = baueWohnung();
  // The percent signs would act as conversions if the name became part of a format string; the
  // host message must show them unchanged.
  geraet.setName("Gerät 100%s %n");
  const std::string kurven = "WoLuft/Sets_Zentralgeraete/GERAET_200/DruckverlustEmpfohlen/";
  // The pressure is the same at 0 and at 500, so the curves give 1 Pa for supply and 2 Pa for
  // extract whatever flow the network has.
  setzeZeilen(kurven + "Zuluft", R"({"ML-G200": [[0, 500, -1], [1, 1, 0]]})");
  setzeZeilen(kurven + "Abluft", R"({"ML-G200": [[0, 500, -1], [2, 2, 0]]})");
  rkRecalculate();

  const auto meldung = [&](Seite seite, const std::string& anfang) {
    // Read from the calculated network, so the lambda may be called only after the recalculation
    // with the new curves.
    const double benoetigt =
        geraet.getDruckverlustAussenFortluft(seite) + zoneSettings().getMaxStrangdruckverlust(seite);
    return AllOf(HasSubstr(anfang),
                 EndsWith(formatText("(max. Strangdruckverlust: %.1f)!\r\nBitte wählen Sie ein anderes "
                                     "Lüftungsgerät aus!\r\n",
                                     benoetigt)));
  };
  const auto zuluft = meldung(Seite::Zuluft, "(1.0 Pa) für das Lüftungsgerät wurde auf der Zuluftseite");
  const auto abluft = meldung(Seite::Abluft, "(2.0 Pa) für das Lüftungsgerät wurde auf der Abluftseite");
  EXPECT_THAT(geraet.getMeldungen(), ElementsAre(AllOf(StartsWith("Fehler: Der max."), zuluft), abluft));
  EXPECT_EQ(geraet.getErrorCount(), 2);
  EXPECT_THAT(hostMessages(), Contains(AllOf(HasSubstr("Gerät 100%s %n"), zuluft)));
  EXPECT_FALSE(zoneSettings().istExternerDruckOk(Seite::Zuluft) ||
               zoneSettings().istExternerDruckOk(Seite::Abluft));
}

TEST_F(ZonenSettings, ComponentIsKeptReplacedOrRemovedAsThePenetrationChanges) {
  const CLAusgang& ausgang = *baueWohnung().getAusgang(Seite::Zuluft, false);
  globalSettings().setPreset(kManuell);
  CRAVOZentralgeraetSettingsElex& zone = zoneSettings();
  const auto bauteil = [&] {
    // The set has to be chosen first, because the component in the tree is then brought in line
    // with it.
    zone.pruefeSetauswahl();
    zone.aktualisiereAussenFortluftBauteile();
    return ausgang.firstChild<CLAULFOLBauteil>();
  };

  zone.setAussenluftWanddurchfuehrung(false);
  zone.setAussenluftFlachdach(true);
  ASSERT_NE(bauteil(), nullptr);
  // The id is compared because a second update must leave the same element in place, not put an
  // equal new one there.
  const ElementId flachdach = bauteil()->getId();
  EXPECT_EQ(bauteil()->getId(), flachdach);

  zone.setAussenluftFlachdach(false);
  EXPECT_EQ(bauteil()->eigenTeil().set, handleVon("HAUBE_SCHRAEGDACH"));
  EXPECT_EQ(bauteil()->getBauteilart(), Bauteilart::Schraegdach);
  EXPECT_FALSE(ausgang.hasFlag(ElementFlag::Unused));

  zone.setAussenluftWanddurchfuehrung(true);
  EXPECT_EQ(bauteil(), nullptr);
}

TEST_F(ZonenSettings, SideIsDecentralOnlyWhileItsFirstDistributorIs) {
  const CLZentralgeraet& geraet = baueWohnung("DEZENTRAL");
  // Only the extract side loses its decentral set, so the supply side must keep its answer.
  geraet.getAusgang(Seite::Abluft)->firstChild<CLVerteiler>()->setVerteilersetId(handleVon("VERTEILER_160"));
  EXPECT_TRUE(zoneSettings().istSetVerfuegbarFuer(Seite::Zuluft));
  EXPECT_FALSE(zoneSettings().istSetVerfuegbarFuer(Seite::Abluft));
}

}  // namespace
}  // namespace ravo
