/*
 * Checks the project-wide settings and the room data, and what a recalculation or a load does to
 * the plant when its catalog, building parts or references no longer fit. Most tests build a small
 * network, change the building or the saved text, and then recalculate or load. Results are read
 * from the plant and from three channels: user.messages and user.failures, which keep growing
 * until a test clears them, and hostMessages(), which reflects the latest recalculation. After a
 * load, elements are looked up again by name or ID, since the old objects belong to the replaced
 * project.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <functional>

#include "platform/common/Files.h"
#include "platform/common/Text.h"
#include "platform/host/Concept.h"
#include "platform/host/Messages.h"
#include "platform/host/ProjectFile.h"
#include "ravo/design/Projektauslegung.h"
#include "support/EngineTest.h"
#include "support/Netzbau.h"
#include "support/ScopedEnvironment.h"
#include "support/Testkatalog.h"

namespace ravo {
namespace {

using ::testing::AllOf;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::StartsWith;

using GlobalSettings = EngineTest;

/// A unit with one supply distributor, and a terminal for a new room.
CLDurchlass& baueKleinesNetz(const CProElement& zone = root()) {
  // The device is chosen for the zone before its unit is built, then the distributor goes on the
  // supply outlet and the terminal below it. Tests use the returned terminal to reach its
  // distributor, unit and room.
  waehleGeraet("ZENTRAL", "GERAET_200", zone);
  return baueDurchlass(baueVerteiler(*baueZentralgeraet(zone).getAusgang(Seite::Zuluft)),
                       addRoom("Wohnen", RoomUse::Living, 30));
}

// Counts through the whole plant, across all units, and includes chained terminals and blank
// covers.
int anzahl(enProType typ) { return plant().descendants(typ).count(); }

TEST_F(GlobalSettings, CatalogSettingsHaveDefaultsWithoutCatalogAndWithoutRows) {
  CRAVOGlobalSettingsElex& global = globalSettings();
  // Without a catalog the balancing method is 1 and the tolerance 0. An open catalog that lacks
  // the rows gives other defaults, method 0 and 0.15, so the two states must not be mixed up.
  global.leseEinstellung0();
  EXPECT_EQ(global.getAbgleichmethode(), 1);
  EXPECT_EQ(global.getDruckverlustToleranzProzent1(), 0.0);
  EXPECT_FALSE(istPlanVersion2());

  ladeTestkatalog();
  global.leseEinstellung0();
  EXPECT_EQ(global.getAbgleichmethode(), 0);
  EXPECT_EQ(global.getLuftmengenplanVersion(), 1);
  EXPECT_FALSE(global.hatDruckverlustToleranzen());
  EXPECT_EQ(global.getDruckverlustToleranzProzent2(), 0.15);

  // The cells are read by position: 3 is the method, 4, 1 and 2.5 are settings 1 to 3, 2 is the
  // plan version, and the last 1 switches setting 6 on. The null in between must not shift what
  // follows.
  setzeZeilen("", R"({"Einstellungen": [3, 4, 1, 2.5, 2, null, 1],
                      "Druckverlusttoleranzen": [1, 10, 2, 0, 20, 5]})");
  global.leseEinstellung0();
  EXPECT_EQ(global.getAbgleichmethode(), 3);
  EXPECT_EQ(global.getEinstellung1(), 4);
  EXPECT_EQ(global.getEinstellung2(), Stuecklistenart::OhneUeberschriften);
  EXPECT_EQ(global.getEinstellung3(), 2.5);
  EXPECT_TRUE(istPlanVersion2() && global.getEinstellung6());
  EXPECT_TRUE(global.istDruckverlustToleranzAktiv1() && !global.istDruckverlustToleranzAktiv2());
  // Percentages are stored as fractions, so the cells 10 and 20 become 0.1 and 0.2, while the
  // absolute values 2 and 5 stay as they are.
  EXPECT_THAT(
      (std::vector{global.getDruckverlustToleranzProzent1(), global.getDruckverlustToleranzAbsolut1(),
                   global.getDruckverlustToleranzProzent2(), global.getDruckverlustToleranzAbsolut2()}),
      ElementsAre(0.1, 2.0, 0.2, 5.0));
}

TEST_F(GlobalSettings, ACatalogThatCannotBeReadIsAnErrorOfEachRecalculationWhereTheProjectWouldHaveTakenIt) {
  const std::string data = scratchFolder();
  const std::string catalogs = data + "Lueftung/Kataloge/";
  // Two before the catalog that a project takes when it names none, and one after it.
  for (const char* name : {"Kaputt", "Leer", "Zerbrochen"}) ASSERT_TRUE(createFolders(catalogs + name));
  // The catalogs fail in different ways: this file breaks off in the middle of its JSON, and the
  // folder "Leer" holds no file at all.
  ASSERT_TRUE(writeFile(catalogs + "Kaputt/catalog.json", "{\"Lueftung\": "));
  ASSERT_TRUE(writeFile(catalogs + "Zerbrochen/catalog.json", "{"));
  // The link puts a readable catalog between the broken ones, so the order of the names decides
  // which of them a project would have met first.
  std::filesystem::create_directory_symlink(dataFolder() + "Lueftung/Kataloge/Musterluft",
                                            catalogs + "Musterluft");
  // Must be set before the catalogs are loaded, and lasts until the end of the test so that the
  // recalculations see the same folder.
  const ScopedEnvironment installed("RAVO_DATA", data);
  ravoApp().ladeKataloge(true);
  EXPECT_THAT(user.messages, ElementsAre(StartsWith("Der Katalog \"Kaputt\" wird nicht verwendet"),
                                         StartsWith("Der Katalog \"Leer\" wird nicht verwendet"),
                                         StartsWith("Der Katalog \"Zerbrochen\" wird nicht verwendet")))
      << "each said once on loading";

  ASSERT_TRUE(waehleKatalog(""));
  const std::string instead = "Das Projekt verwendet den Katalog \"Musterluft\".";
  // The second pass must give the same two messages again, neither dropped as already said nor
  // added to those of the first pass.
  for (int pass = 0; pass < 2; ++pass) {
    rkRecalculate();
    // "Zerbrochen" is not reported here: it comes after "Musterluft", where the search had already
    // ended.
    EXPECT_THAT(hostMessages(),
                ElementsAre(AllOf(StartsWith("Der Katalog \"Kaputt\" wird nicht verwendet: " + catalogs),
                                  HasSubstr("kein gültiges JSON"), EndsWith(instead)),
                            AllOf(StartsWith("Der Katalog \"Leer\" wird nicht verwendet: " + catalogs +
                                             "Leer: Der Katalogordner enthält keine Katalogdatei"),
                                  EndsWith(instead))));
  }

  // Chosen by its name, the catalog owes nothing to those before it.
  ASSERT_TRUE(waehleKatalog("Musterluft"));
  rkRecalculate();
  EXPECT_THAT(hostMessages(), IsEmpty());
  // Still the three messages from loading; the recalculations spoke only through hostMessages().
  EXPECT_EQ(user.messages.size(), 3U);
}

TEST_F(GlobalSettings, ProjectWithManualSettingsKeepsItsDesignWhenNoCatalogIsLoadedYet) {
  useCatalog("Musterluft");
  baueKleinesNetz();
  globalSettings().setPreset(kManuell);
  const std::string datei = rkProjectText();

  // Brings the program back to a fresh start, so that the catalog named in the text has to be
  // found while the project is being loaded.
  rkShutDown();
  MatUnloadCatalogs();
  ravoApp().initModul();
  ASSERT_TRUE(rkLoadProjectText(datei));
  EXPECT_EQ(globalSettings().getKatalogName(), "Musterluft");
  EXPECT_EQ(anzahl(Typ::Durchlass), 1);
  EXPECT_THAT(user.messages, IsEmpty());
}

TEST_F(GlobalSettings, MissingDataSetUndoesTheDesign) {
  useCatalog("Musterluft");
  baueKleinesNetz();

  // Renaming the data set in the saved text gives a project whose catalog does not exist, while
  // everything else in it is intact. The load still succeeds, but the plant, the data set's name
  // and the preset are emptied.
  ASSERT_TRUE(rkLoadProjectText(replaceAll(rkProjectText(), "Musterluft", "Altluft")));
  EXPECT_THAT(
      user.failures,
      ElementsAre("Modul: Wohnungslüftung - Auslegung und Angebot\n\n"
                  "Der im Projekt verwendete Datensatz ist nicht mehr vorhanden, die Auslegung wurde "
                  "rückgängig gemacht.\n\nHersteller/Datensatz: Altluft\n\nWeitere Vorgehensweise: in "
                  "den globalen Einstellungen einen anderen Datensatz des Herstellers auswählen."));
  EXPECT_EQ(plant().getChildCount(), 0);
  EXPECT_EQ(globalSettings().getDatensatzName(), "");
  EXPECT_EQ(globalSettings().getPreset(), 0U);
}

TEST_F(GlobalSettings, OnlyTheExactNameIsAnOutdatedDataSet) {
  useCatalog("Musterluft");
  setZoneLevel(Zonenebene::Geschoss);
  baueKleinesNetz(addFloor("EG"));
  baueKleinesNetz(addFloor("OG"));

  // A name that merely begins with the outdated one must pass, and both units survive the reload.
  globalSettings().setDatensatzName("Dornwerth 2");
  saveAndReload();
  EXPECT_EQ(plant().getChildCount(), 2);

  globalSettings().setDatensatzName("Dornwerth");
  saveAndReload();
  // Exactly one message after two reloads shows that the first one raised none.
  EXPECT_THAT(user.messages, ElementsAre(HasSubstr("ist veraltet")));
  EXPECT_EQ(plant().getChildCount(), 0);
  // The choice of device in the zone settings has to go as well, not just the unit in the plant.
  EXPECT_FALSE(zoneSettings(elementNamed("OG")).hatGeraet());
}

TEST_F(GlobalSettings, ElementsGoWithTheirBuildingPart) {
  useCatalog("Musterluft");
  waehleGeraet("UNTERVERTEILT", "GERAET_200");
  CLVerteiler& haupt = baueVerteiler(*baueZentralgeraet().getAusgang(Seite::Zuluft), "Haupt");
  for (const char* name : {"EG", "OG"}) {
    const CProElement& geschoss = addFloor(name);
    CLVerteiler& unter = baueVerteiler(haupt, name);
    // Ties the sub-distributor to its floor; this is why it disappears when the floor is deleted.
    unter.setOrtId(geschoss.getId());
    const Raum& raum = addRoom(std::string("Flur ") + name, RoomUse::Living, 30);
    // Deleting the first takes the chained one along, which is an orphan too.
    auto gekettet = std::make_unique<CLDurchlass>();
    gekettet->setRaumId(raum.getId());
    baueDurchlass(unter, raum).linkChild(std::move(gekettet));
    baueDurchlass(unter, addRoom(std::string("Wohnen ") + name, RoomUse::Living, 30));
    baueBlinddeckel(unter);
  }
  // The main distributor is placed on the floor that is deleted later, to show that it outlives
  // its building part as long as the other floor needs it.
  haupt.setOrtId(elementNamed("OG").getId());
  // Removing the building part alone leaves its network standing; the recalculation then clears
  // away what has lost its place.
  const auto loesche = [](std::string_view name) {
    CProElement& element = elementNamed(name);
    element.getParent()->RemoveChild(element);
    rkRecalculate();
  };

  loesche("Flur EG");
  // Each floor counts four: the hall's terminal, the one chained to it, the living room's terminal
  // and the blank cover. Of the eight, the hall on EG takes two along.
  EXPECT_EQ(anzahl(Typ::Durchlass), 6);
  loesche("OG");
  // Deleting OG removes its sub-distributor with four more, so 6 - 4 = 2 remain on EG, the living
  // room's terminal and the blank cover.
  EXPECT_EQ(verteilerGestalt(*haupt.getParent()), "Haupt(EG)");
  EXPECT_EQ(anzahl(Typ::Durchlass), 2);
}

TEST_F(GlobalSettings, ElementsOfAFileThatBelongToNoBuildingPartAreRemovedAndSaid) {
  useCatalog("Musterluft");
  setZoneLevel(Zonenebene::Geschoss);
  baueKleinesNetz(addFloor("EG"));
  const CLDurchlass& oben = baueKleinesNetz(addFloor("OG"));
  // Removed without a recalculation, which would take their networks along.
  for (CProElement* teil : {&elementNamed("EG"), static_cast<CProElement*>(oben.getRaum())}) {
    // The saved text now holds a unit whose floor is gone, with its terminal, and on OG a terminal
    // whose room is gone.
    teil->getParent()->RemoveChild(*teil);
  }
  const std::string datei = rkProjectText();

  ASSERT_TRUE(rkLoadProjectText(datei));
  ASSERT_THAT(user.failures,
              ElementsAre(StartsWith("Diese Elemente der Datei gehören zu keinem Gebäudeteil")));
  const std::vector<std::string> zeilen = split(user.failures.front(), '\n');
  // One heading and three elements make four lines.
  EXPECT_EQ(zeilen.size(), 4U) << "two terminals and a unit";
  EXPECT_THAT(zeilen, Contains(StartsWith("Zentralgerät")));
  // The unit on OG keeps its place because its floor still exists; only its terminal had lost the
  // room.
  EXPECT_EQ(plant().getChildCount(), 1);
  EXPECT_EQ(anzahl(Typ::Durchlass), 0);
  // The project in memory now differs from the file, so it has to count as modified right after
  // the load.
  EXPECT_TRUE(rkGetAktProjekt()->isModified() && rkGetAktProjekt()->hasDroppedContent());

  // What is read again holds no such element.
  user.failures.clear();
  saveAndReload();
  EXPECT_THAT(user.failures, IsEmpty());
  EXPECT_FALSE(rkGetAktProjekt()->isModified());
}

TEST_F(GlobalSettings, AReferenceToAnElementOfAnotherKindCountsAsAMissingOne) {
  useCatalog("Musterluft");
  setZoneLevel(Zonenebene::Geschoss);
  const CProElement& eg = addFloor("EG");
  waehleGeraet("UNTERVERTEILT", "GERAET_200", eg);
  // EG gets a sub-distributor with two terminals and OG one terminal, so each case starts from
  // three terminals and two units.
  CLVerteiler& unter =
      baueVerteiler(baueVerteiler(*baueZentralgeraet(eg).getAusgang(Seite::Zuluft)), "Unter");
  baueDurchlass(unter, addRoom("Wohnen", RoomUse::Living, 30));
  baueDurchlass(unter, addRoom("Bad", RoomUse::Bath, 20));
  const CLDurchlass& oben = baueKleinesNetz(addFloor("OG"));
  // IDs are noted instead of references because they are saved with the project and still name the
  // same elements after every load below.
  const ElementId obenId = oben.getId();
  const ElementId obenGeraet = getZentralgeraetDerZone(&elementNamed("OG"))->getId();
  const ElementId raum = elementNamed("Bad").getId();
  const std::string datei = rkProjectText();

  // Looks the unit up on each call, since every case loads the project anew.
  const auto geraet = []() -> Netzelement& { return *getZentralgeraetDerZone(&elementNamed("EG")); };
  // Below the unit of EG, the last element of a type.
  const auto letztes = [&](enProType typ) {
    // The type is captured by value: the inner function runs after letztes() has returned, when a
    // reference to its parameter would be dangling.
    return [&, typ]() -> Netzelement& {
      return static_cast<Netzelement&>(*geraet().descendants(typ).toVector().back());
    };
  };
  struct Fall {
    const char* was;
    std::function<Netzelement&()> element;
    ElementId ziel;
    const char* grund;
    int durchlaesse;  ///< What is left of the three terminals.
    int geraete;
  };
  // What goes depends on where the wrong reference sits. A terminal goes alone (3 - 1 = 2), the
  // sub-distributor takes its two terminals along (3 - 2 = 1), and the unit of EG takes its whole
  // network, which leaves one terminal and one unit.
  const Fall faelle[] = {
      {"a terminal's room is a unit", letztes(Typ::Durchlass), obenGeraet,
       "ist kein Raum, sondern Zentralgerät", 2, 2},
      {"a terminal's room is a terminal", letztes(Typ::Durchlass), obenId, "ist kein Raum, sondern Durchlass",
       2, 2},
      {"a terminal's room is the building", letztes(Typ::Durchlass), root().getId(), "ist kein Raum", 2, 2},
      {"a unit's zone is a room", geraet, raum, "ist kein Gebäudeteil, sondern 0.2 Bad", 1, 1},
      {"a sub-distributor's building part is a terminal", letztes(Typ::Verteiler), obenId,
       "ist kein Gebäudeteil, sondern Durchlass", 1, 2},
  };
  for (const Fall& fall : faelle) {
    ASSERT_TRUE(rkLoadProjectText(datei));
    // The wrong reference is set in the loaded project and written out, so the second load meets
    // it in an otherwise valid file.
    fall.element().setOrtId(fall.ziel);
    const std::string falsch = rkProjectText();
    user.failures.clear();

    ASSERT_TRUE(rkLoadProjectText(falsch)) << fall.was;
    EXPECT_THAT(user.failures, ElementsAre(AllOf(StartsWith("Diese Elemente der Datei gehören zu keinem "
                                                            "Gebäudeteil und wurden entfernt:"),
                                                 HasSubstr(fall.grund))))
        << fall.was;
    EXPECT_EQ(anzahl(Typ::Durchlass), fall.durchlaesse) << fall.was;
    EXPECT_EQ(plant().getChildCount(), fall.geraete) << fall.was;
    EXPECT_TRUE(rkGetAktProjekt()->hasDroppedContent()) << fall.was;
  }

  // A central distributor stays, but without the reference, through which it would take the room for its
  // building part, or take its name from itself.
  const auto zentralverteiler = [&] {
    // The first distributor below the unit is the central one; the sub-distributor hangs beneath
    // it and comes later.
    return static_cast<Netzelement*>(
        getZentralgeraetDerZone(&elementNamed("EG"))->descendants(Typ::Verteiler).toVector().front());
  };
  ASSERT_TRUE(rkLoadProjectText(datei));
  const ElementId zentralId = zentralverteiler()->getId();
  // One reference names an existing room, the other the distributor itself. Both IDs exist, so
  // finding an element is not enough; its kind has to be checked too.
  const std::pair<ElementId, const char*> zentrale[] = {
      {raum, "ist kein Gebäudeteil, sondern 0.2 Bad"},
      {zentralId, "ist kein Gebäudeteil, sondern Verteiler"},
  };
  for (const auto& [ziel, grund] : zentrale) {
    ASSERT_TRUE(rkLoadProjectText(datei));
    zentralverteiler()->setOrtId(ziel);
    const std::string zentral = rkProjectText();
    user.failures.clear();
    ASSERT_TRUE(rkLoadProjectText(zentral)) << grund;
    EXPECT_THAT(user.failures,
                ElementsAre(AllOf(StartsWith("Diese Elemente der Datei verweisen auf kein Gebäudeteil; "
                                             "der Verweis wurde gelöscht:"),
                                  HasSubstr(grund))));
    // Unlike the cases above nothing is removed: all three terminals stay, and only the reference
    // is set to 0.
    EXPECT_EQ(anzahl(Typ::Durchlass), 3) << grund;
    EXPECT_EQ(zentralverteiler()->getOrtId(), 0) << grund;
    EXPECT_TRUE(rkGetAktProjekt()->hasDroppedContent()) << grund;
  }

  // One whose building part was deleted keeps its location without a word, as the desktop saved it.
  ASSERT_TRUE(rkLoadProjectText(datei));
  // This ID belongs to no element, which is treated differently from an element of the wrong kind:
  // the reference is kept, nothing is reported, and the text is written back unchanged.
  zentralverteiler()->setOrtId(999'999);
  const std::string geloescht = rkProjectText();
  user.failures.clear();
  ASSERT_TRUE(rkLoadProjectText(geloescht));
  EXPECT_THAT(user.failures, IsEmpty());
  EXPECT_EQ(zentralverteiler()->getOrtId(), 999'999);
  EXPECT_FALSE(rkGetAktProjekt()->hasDroppedContent());
  EXPECT_EQ(rkProjectText(), geloescht);
}

TEST_F(GlobalSettings, ASecondUnitForTheSameRoomsIsAnError) {
  useCatalog("Musterluft");
  const CProElement& geschoss = addFloor("EG");
  baueKleinesNetz();
  // The unit built before serves the whole building and therefore this floor too, so the two
  // overlap.
  baueZentralgeraet(geschoss);
  saveAndReload();
  ASSERT_EQ(plant().getChildCount(), 2);
  // Only the later unit carries the error; the one that was there first stays free of it.
  EXPECT_THAT(static_cast<const CLZentralgeraet*>(plant().getChild(0))->getMeldungen(),
              Not(Contains(HasSubstr("versorgt schon"))));
  EXPECT_THAT(static_cast<const CLZentralgeraet*>(plant().getChild(1))->getMeldungen(),
              Contains(HasSubstr("versorgt schon Zentralgerät")));
}

TEST_F(GlobalSettings, UnitGoesWithItsZone) {
  useCatalog("Musterluft");
  setZoneLevel(Zonenebene::Geschoss);
  CProElement& unten = addFloor("EG");
  baueKleinesNetz(unten);
  baueKleinesNetz(addFloor("OG"));

  unten.getParent()->RemoveChild(unten);
  // The unit is not removed with the floor itself but by this recalculation, which must leave the
  // unit of the other floor in place.
  rkRecalculate();
  ASSERT_EQ(plant().getChildCount(), 1);
  EXPECT_EQ(plant().getChild(0), getZentralgeraetDerZone(&elementNamed("OG")));
}

TEST_F(GlobalSettings, FollowingTheHostsZoneLevelKeepsEveryTerminal) {
  useCatalog("Musterluft");
  addFloor("EG");
  CLDurchlass& erster = baueKleinesNetz();
  addFloor("OG");
  // Hangs on the same distributor as the first terminal, so that a finer zone level has to divide
  // one network between two units.
  baueDurchlass(*erster.getParent(), addRoom("Kind", RoomUse::Bedroom, 20));

  const std::pair<enProType, int> schritte[] = {
      {ProType::Floor, 2}, {ProType::Section, 1}, {ProType::Dwelling, 2}, {ProType::Project, 1}};
  // Each step starts from the plant that the step before left behind, so the network is split,
  // joined, split and joined again. Exactly one terminal per room shows that none is lost or
  // doubled on the way.
  for (const auto& [typ, geraete] : schritte) {
    rkGetAktProjekt()->getAllgProdaten().setLueftungszonenEinstellung(typ);
    rkRecalculate();
    EXPECT_EQ(getZonenElementTyp(globalSettings().getLueftungszonenEbene()), typ);
    EXPECT_EQ(plant().getChildCount(), geraete);
    EXPECT_EQ(sammleDurchlaesseDesRaums(&elementNamed("Wohnen")).size(), 1U);
    EXPECT_EQ(sammleDurchlaesseDesRaums(&elementNamed("Kind")).size(), 1U);
  }
}

TEST_F(GlobalSettings, WithZonesOffAnotherConceptLevelIsAnErrorWhileFlowsAreTakenOver) {
  setZoneLevel(Zonenebene::Geschoss);
  globalSettings().setZoneAus(true);
  rkRecalculate();
  EXPECT_THAT(hostMessages(), IsEmpty());

  // The project keeps its level while zones are off, so the host's new level now contradicts it.
  // The contradiction matters only while flows are taken over from the host, as the last step
  // shows.
  rkGetAktProjekt()->getAllgProdaten().setLueftungszonenEinstellung(ProType::Section);
  rkRecalculate();
  EXPECT_THAT(hostMessages(), ElementsAre(StartsWith("Die Einstellung der Nutzungseinheit stimmt nicht")));

  globalSettings().setDinUebernahme(false);
  rkRecalculate();
  EXPECT_THAT(hostMessages(), IsEmpty());
}

TEST_F(GlobalSettings, NameWithAnAmpersandIsWarnedOfAtTheElementAndAtItsUnit) {
  useCatalog("Musterluft");
  const CProElement& geschoss = addFloor("Keller & EG");
  const CLZentralgeraet& geraet = *baueKleinesNetz().ancestor<CLZentralgeraet>();
  // Recalculated twice on purpose: the counts of exactly one below would fail if a second pass
  // added the warning again.
  rkRecalculate();
  rkRecalculate();

  EXPECT_EQ(geschoss.getErrorCount(), 1);
  EXPECT_THAT(hostMessages(), Contains(StartsWith("Die Bezeichnung enthält Sonderzeichen")).Times(1));
  // The unit repeats the warning with the kind and name of the element in front, as its own list
  // would not tell otherwise where it belongs.
  EXPECT_THAT(geraet.getMeldungen(),
              Contains(StartsWith("Warnung: Geschoss Keller & EG: Die Bezeichnung enthält")).Times(1));
}

TEST_F(GlobalSettings, UserEitherSwitchesTheConceptOrEndsTheTakeover) {
  auto& konzept = *root().getElex<ConceptUnit>();
  konzept.setSystem(ConceptSystem::ExtractOnly);
  int status = 0;
  constexpr RequestCode kEigeneVolumenstroeme = 0x7A7A7AC5;
  // The return value is the answer looked at here: false while flows are taken over, true once the
  // project has its own.
  EXPECT_FALSE(globalSettings().getAktivStatus(kEigeneVolumenstroeme, status));
  EXPECT_FALSE(zoneSettings().pruefeAuslegungProNutzungseinheit());

  // The answers are used in order: no to switching the concept's system, then yes to ending the
  // takeover. The concept therefore has to stay as it was.
  user.answers = {false, true};
  globalSettings().frageDinSystemwechsel();
  EXPECT_EQ(konzept.system(), ConceptSystem::ExtractOnly);
  EXPECT_TRUE(globalSettings().getAktivStatus(kEigeneVolumenstroeme, status));
  EXPECT_TRUE(zoneSettings().pruefeAuslegungProNutzungseinheit());

  // With the takeover on again, the same question this time ends the other way: the concept is
  // switched and the takeover stays.
  globalSettings().setDinUebernahme(true);
  globalSettings().frageDinSystemwechsel();
  EXPECT_TRUE(globalSettings().getDinUebernahme());
  EXPECT_EQ(konzept.system(), ConceptSystem::SupplyAndExtract);
}

TEST_F(GlobalSettings, OnlyADistributorThrottleThatIsInUseAndSettledIsWorthPrinting) {
  useCatalog("Musterluft");
  Drosselliste& drosseln = baueKleinesNetz().getObersterVerteiler()->kanalTeil().drosseln;
  // The list owns the throttle through its pointer; the reference stays valid because the object
  // itself does not move.
  CLDrosselelement& drossel = *drosseln.emplace_back(std::make_unique<CLDrosselelement>());
  drossel.aktiviere();
  // Being in use is not enough; the throttle counts only once legeFest() has settled it as well.
  EXPECT_FALSE(globalSettings().hatVerteilerDrosselnImErweitertenBereich());
  drossel.legeFest();
  EXPECT_TRUE(globalSettings().hatVerteilerDrosselnImErweitertenBereich());
}

using Raumdaten = EngineTest;

TEST_F(Raumdaten, KindAndFlowComeFromTheConceptWhereItHasThem) {
  // The concept gives 60 and the room's own flow is 45, so the result tells its source. For a bath
  // with the takeover off, the kind still comes from the concept but the flow is 45. A combined
  // room is a supply room with the concept and both supply and extract without it.
  const struct {
    int nutzung;
    bool konzept;
    bool din;
    Raumart art;
    double volumenstrom;
    double kanallaenge;
  } cases[] = {{RoomUse::Living, true, true, Raumart::Zuluft, 60, 9},
               {RoomUse::Bath, true, true, Raumart::Abluft, 60, 9},
               {RoomUse::Bath, true, false, Raumart::Abluft, 45, 9},
               {RoomUse::Hall, true, true, Raumart::Ueberstroem, 45, 0},
               {RoomUse::Combined, true, true, Raumart::Zuluft, 60, 9},
               {RoomUse::Combined, false, true, Raumart::ZuAbluft, 45, 9},
               {51, false, true, Raumart::Abluft, 45, 9},
               {52, false, true, Raumart::NichtBelueftet, 45, 0}};
  for (const auto& fall : cases) {
    // fall is a reference into the array, so the difference of the addresses is the index of the
    // case.
    SCOPED_TRACE(&fall - cases);
    Raum& raum = addRoom("Raum", fall.nutzung, 60);
    // Without the concept's record only the room's use is left to decide the kind, and the flow
    // falls back to the room's own even with the takeover on.
    if (!fall.konzept) raum.detachElex(ConceptRoom::kKey);
    globalSettings().setDinUebernahme(fall.din);
    CRAVORaumdatenElex& daten = *getRaumdaten(&raum);
    daten.setEigenerVolumenstrom(45);

    EXPECT_EQ(daten.getRaumart(), fall.art);
    EXPECT_EQ(daten.getVolumenstrom(), fall.volumenstrom);
    EXPECT_EQ(daten.getKanallaenge(), fall.kanallaenge);
  }
}

TEST_F(Raumdaten, OnlySupplyRoomsHaveASupplyFactor) {
  CRAVORaumdatenElex& wohnen = *getRaumdaten(&addRoom("Wohnen", RoomUse::Living));
  // value() relies on a supply room having a nominal factor; for the bath below the result is
  // empty.
  const double nennwert = wohnen.getLuftRaumWertCA().value().nennwert;
  // A factor other than the nominal one is kept as the room's own, which getLuftRaumWertC9()
  // reports, until setzeLuftRaumWertCC() brings the nominal one back.
  EXPECT_TRUE(wohnen.setzeLuftRaumWertC8(nennwert + 0.25));
  EXPECT_EQ(wohnen.getLuftRaumWertC8(), nennwert + 0.25);
  EXPECT_TRUE(wohnen.getLuftRaumWertC9());
  wohnen.setzeLuftRaumWertCC();
  EXPECT_EQ(wohnen.getLuftRaumWertC8(), nennwert);
  EXPECT_FALSE(wohnen.getLuftRaumWertC9());

  CRAVORaumdatenElex& bad = *getRaumdaten(&addRoom("Bad", RoomUse::Bath));
  // An extract room refuses the factor through the return value, so a caller has to look at it.
  EXPECT_FALSE(bad.setzeLuftRaumWertC8(2.0));
  EXPECT_FALSE(bad.getLuftRaumWertCA());
}

TEST_F(Raumdaten, CheckWarnsOfAMissedFlowButNotOfRoundingNoise) {
  const Raum& kombiniert = addRoom("Wohnküche", RoomUse::Combined, 50);
  rkRecalculate();
  // Compares the complete list, so the notice must be the only message and must name the room as
  // its element.
  EXPECT_THAT(rkGetMessages(),
              ElementsAre(HostMessage{Severity::Notice, kombiniert.getId(), kModulId,
                                      "Zu-Ablufträume werden nicht unterstützt. Der Raum wird als Zuluftraum "
                                      "betrachtet."}));

  useCatalog("Musterluft");
  CLDurchlass& durchlass = baueKleinesNetz();
  // Falls short of the required 30 by far less than any real shortage, as sums of flows may
  // through rounding, and must not count as an error at the room.
  durchlass.setVolumenstrom(30 - 1e-12);
  rkRecalculate();
  EXPECT_EQ(durchlass.getRaum()->getErrorCount(), 0);
  EXPECT_THAT(hostMessages(), Not(Contains("")));

  durchlass.setVolumenstrom(20);
  rkRecalculate();
  EXPECT_EQ(durchlass.getRaum()->getErrorCount(), 1);
  // Only searched for within the list, because the combined room from the start of the test is
  // still in the project.
  EXPECT_THAT(hostMessages(), Contains(HasSubstr("von 30 m³/h wird nicht erreicht, sondern nur 20 m³/h")));
}

}  // namespace
}  // namespace ravo
