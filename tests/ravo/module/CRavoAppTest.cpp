#include <gmock/gmock.h>

#include <algorithm>

#include "platform/common/Files.h"
#include "platform/host/PartsList.h"
#include "ravo/catalog/Klassen.h"
#include "ravo/settings/Datensatzfelder.h"
#include "support/EngineTest.h"
#include "support/Netzbau.h"
#include "support/ScopedEnvironment.h"
#include "support/Testkatalog.h"

namespace ravo {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

void installCatalog(const std::string& data, const std::string& name, const std::string& nodes) {
  const std::string folder = data + "Lueftung/Kataloge/" + name;
  ASSERT_TRUE(createFolders(folder));
  ASSERT_TRUE(writeFile(folder + "/catalog.json",
                        R"({"format": "ravo-catalog", "version": 1, "nodes": {)" + nodes + "}}"));
}

using Modul = EngineTest;

TEST_F(Modul, CaptionsFollowTheEdition) {
  const struct {
    const char* edition;
    const char* lang;
    const char* kurz;
  } cases[] = {{"Strukta", "Wohnungslüftung\nAuslegung & Angebot", "Wohnungslüftung"},
               {"PelmarisRK", "Ventilation\nAuslegung & Angebot", "Wohnungslüftung"},
               {"PelmarisVentilation", "Ventilation\nAuslegung & Angebot", "3. Räume"}};
  for (const auto& [edition, lang, kurz] : cases) {
    const ScopedEnvironment sold("RAVO_EDITION", edition);
    rkShutDown();
    ravoApp().initModul();
    ASSERT_EQ(rkGetModules().size(), 1U);
    EXPECT_EQ(rkGetModules()[0].longCaption, lang);
    EXPECT_EQ(rkGetModules()[0].shortCaption, kurz);
  }
}

TEST_F(Modul, CatalogsAreLoadedOnceAndAgainOnlyWithCtrlAndShift) {
  const std::string data = scratchFolder();
  const ScopedEnvironment installed("RAVO_DATA", data);
  installCatalog(data, "A", R"("Lueftung": {"rows": {"Einstellungen": [1, 7]}})");
  useCatalog("A");
  installCatalog(data, "A", R"("Lueftung": {"rows": {"Einstellungen": [1, 8]}})");
  installCatalog(data, "Neu", R"("Lueftung": {})");

  ravoApp().ladeKataloge(false);
  user.keys = {.control = true};
  ravoApp().pruefeKatalogNeuladen();
  EXPECT_EQ(globalSettings().getEinstellung1(), 7);

  user.keys.shift = true;
  ravoApp().pruefeKatalogNeuladen();
  EXPECT_EQ(globalSettings().getEinstellung1(), 8);
  EXPECT_NE(MatOpenNode(0, "Neu\\Lueftung"), 0U);
}

TEST_F(Modul, FirstDataSetSkipsBrokenAndForeignCatalogs) {
  const std::string data = scratchFolder();
  const ScopedEnvironment installed("RAVO_DATA", data);
  installCatalog(data, "A", R"("Lueftung": [)");
  installCatalog(data, "B", R"("Heizung": {})");
  installCatalog(data, "C", R"("Lueftung": {})");
  installCatalog(data, "KT20", R"("Lueftung": {}, "StringTable": {"rows": {"HERSTELLERNAME": ["Werk"]}})");

  globalSettings().waehleErstenDatensatz();
  EXPECT_EQ(globalSettings().getKatalogName(), "C");
  EXPECT_EQ(globalSettings().getDatensatzName(), "Unbenannt");
  EXPECT_EQ(globalSettings().getPreset(), 0U);

  const ScopedEnvironment sold("RAVO_EDITION", "PelmarisOrbit");
  globalSettings().waehleErstenDatensatz();
  EXPECT_EQ(globalSettings().getDatensatzName(), "Werk");
  EXPECT_EQ(artikelAlsText(0), "KT20\\");
  EXPECT_THAT(user.messages, ElementsAre(HasSubstr("A/catalog.json")));
}

/// Registers a room list and a plan for the project, the floors and the rooms.
class Seitenprobe : public Oberflaeche {
 public:
  void registriereSeiten() override {
    for (const enProType typ : {ProType::Any, ProType::Floor, ProType::Room}) {
      rkAddPage({kModulId, typ, std::string(kTitelRaumliste), klasse("Liste")});
      rkAddPage({kModulId, typ, std::string(kTitelLuftmengenplan), getPlanKlasse(1)});
    }
  }
  PageClass getPlanKlasse(int version) const override { return klasse(version == 2 ? "Plan2" : "Plan1"); }

 private:
  /// Only the name counts; no page is ever made.
  static PageClass klasse(std::string_view name) { return {.name = name}; }
};

class Seitenwahl : private Seitenprobe, public EngineTest {
 protected:
  Seitenwahl() : EngineTest(this) {}

  static std::vector<std::string_view> seitenVon(CProElement& element) {
    std::vector<std::string_view> namen;
    for (const CRkPageInfo& seite : rkGetPagesFor(element)) namen.push_back(seite.pageClass.name);
    return namen;
  }
};

TEST_F(Seitenwahl, PlanOfTheCatalogsVersionShowsOnTheZoneLevelOnly) {
  CProElement& geschoss = addFloor();
  setZoneLevel(Zonenebene::Geschoss);
  EXPECT_THAT(seitenVon(geschoss), ElementsAre("Liste", "Plan1"));

  useCatalog("Musterluft");
  rkRecalculate();
  EXPECT_THAT(seitenVon(geschoss), ElementsAre("Liste", "Plan2"));
  EXPECT_THAT(seitenVon(root()), ElementsAre("Liste"));
}

// Which pages a room shows depends on the element selected before it: below the building levels the choice
// keeps what the last of them decided.
TEST_F(Seitenwahl, BelowTheZoneLevelThePagesStayAsTheLevelSelectedBeforeLeftThem) {
  CProElement& geschoss = addFloor();
  CProElement& raum = addRoom("Bad", RoomUse::Bath);
  setZoneLevel(Zonenebene::Geschoss);
  const std::pair<CProElement*, std::vector<std::string_view>> faelle[] = {
      {&geschoss, {"Liste", "Plan1"}},  // A zone.
      {&root(), {"Liste"}},             // Above the zones.
  };
  for (const auto& [davor, erwartet] : faelle) {
    seitenVon(*davor);
    EXPECT_EQ(seitenVon(raum), erwartet) << davor->getName();
  }
}

using Stueckliste = EngineTest;

TEST_F(Stueckliste, DevicesOfAllZonesComeFirstThenTheirOperatingElements) {
  useCatalog("Musterluft");
  setZoneLevel(Zonenebene::Geschoss);
  for (const char* name : {"EG", "OG"}) {
    const CProElement& geschoss = addFloor(name);
    waehleGeraet("ZENTRAL", "GERAET_200", geschoss);
    const MatNode bedienelemente = katalogknoten("WoLuft/Sets_Zentralgeraete/GERAET_200/Bedienelemente");
    zoneSettings(geschoss).setArtikelsetId(MatGetFirstRow(bedienelemente), Abschnitt::Bedienelement);
    baueDurchlass(baueVerteiler(*baueZentralgeraet(geschoss).getAusgang(Seite::Zuluft)),
                  addRoom("Wohnen", RoomUse::Living, 30));
  }
  rkRecalculate();

  const PartsList zeilen = rkBuildPartsList();
  const auto rang = [](const PartsListRow& zeile) {
    if (istArtikelInKlasse(zeile.article, Klasse::Zentralgeraet)) return 0;
    return istArtikelInKlasse(zeile.article, Klasse::Bedienelement) ? 1 : 2;
  };
  EXPECT_TRUE(std::ranges::is_sorted(zeilen, {}, rang));
  EXPECT_EQ(std::ranges::count(zeilen, 0, rang), 2);
  EXPECT_GE(std::ranges::count(zeilen, 1, rang), 2);
  EXPECT_GT(std::ranges::count(zeilen, 2, rang), 0);
  for (const PartsListRow& zeile : zeilen) {
    EXPECT_EQ(zeile.title, "Wohnungslüftung (Musterluft)");
    EXPECT_EQ(zeile.heading, "Maschinelle Lüftung");
  }

  ravoApp().uebergebeStueckliste(/*skip=*/true);
  EXPECT_THAT(CStListeManager::takeRows(), IsEmpty());
}

/// Orders fractions of a pack, as ducts that are sold by the roll do.
class Rollenverbraucher : public CLZentralgeraet {
 public:
  bool AddToStueckliste() override {
    // The unit is asked three times.
    ravoApp().addiereStuecklistenMenge("ANGEBROCHEN", 4.1);
    for (int i = 0; i < 10; ++i) ravoApp().addiereStuecklistenMenge("GENAU", 0.1);
    return true;
  }
};

TEST_F(Stueckliste, PacksAreSummedAndRoundedUpOnceButNotForRoundingNoise) {
  ladeTestkatalog(R"({"rows": {"ANGEBROCHEN": [1], "GENAU": [1]}})");
  plant().linkChild(std::make_unique<Rollenverbraucher>());

  for (int lauf = 0; lauf < 2; ++lauf) {
    const PartsList zeilen = rkBuildPartsList();
    ASSERT_EQ(zeilen.size(), 2U);
    EXPECT_EQ(zeilen[0].article, handleVon("ANGEBROCHEN"));
    EXPECT_EQ(zeilen[0].quantity, 13.0);
    EXPECT_EQ(zeilen[0].unit, "Stck.");
    EXPECT_EQ(zeilen[1].quantity, 3.0) << "thirty times 0.1 is 3.0000000000000013";
    EXPECT_EQ(zeilen[1].heading, "");
  }
}

}  // namespace
}  // namespace ravo
