// Whole designs with the catalogs that ship with the program: most mistakes in a catalog show only here.

#include <gmock/gmock.h>

#include <map>

#include "platform/host/Limits.h"
#include "platform/host/PartsList.h"
#include "ravo/design/Projektauslegung.h"
#include "support/EngineTest.h"
#include "support/Netzbau.h"
#include "support/Testkatalog.h"

namespace ravo {
namespace {

using ::testing::Contains;
using ::testing::Each;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::IsSupersetOf;
using ::testing::Key;
using ::testing::Not;

using Bestellung = std::map<std::string, double>;

// Adds up the parts list by article key. Rows of the same article are summed, so a test can
// compare totals regardless of how the list is split.
Bestellung bestellung() {
  Bestellung mengen;
  for (const PartsListRow& zeile : summarise(rkBuildPartsList())) {
    mengen[MatGetArtikelKey(zeile.article)] += zeile.quantity;
  }
  return mengen;
}

/// No errors, and each strand within the catalog's tolerance of the worst one of its side.
void erwarteAbgeglichen() {
  // Each also holds for an empty list. The one message tolerated is the hint that the worst strand
  // does not hang at the lowest distributor, which does not make a design unbalanced.
  EXPECT_THAT(hostMessages(), Each(HasSubstr("nicht am untersten Zentralverteiler")));
  const std::vector<CLDurchlass*> durchlaesse = plant().descendants<CLDurchlass>().toVector();
  // Without this check a design that produced no terminals would pass, since the loop below would
  // have nothing to compare.
  EXPECT_THAT(durchlaesse, Not(IsEmpty()));
  for (const CLDurchlass* durchlass : durchlaesse) {
    SCOPED_TRACE(durchlass->getName());
    // Looked up for each terminal, because a design can have several zones with targets of their
    // own.
    const CRAVOZentralgeraetSettingsElex& zone = zoneSettings(*durchlass);
    const double ziel = zone.getMaxStrangdruckverlust(durchlass->getSeite());
    // A strand may deviate from the worst one of its side by twice the tolerance of its terminal.
    // The target itself must be plausible: above 10 Pa and below 60 % of the pressure that the
    // device has available.
    EXPECT_NEAR(durchlass->getStrangdruckverlust(), ziel, 2.0 * durchlass->getAbgleichToleranz());
    EXPECT_GT(ziel, 10.0);
    EXPECT_LT(ziel, 0.6 * zone.getVerfuegbarerExternerDruck(durchlass->getSeite()));
  }
}

class JedesPreset : public EngineTest, public ::testing::WithParamInterface<Auslegungsvorgaben> {};

TEST_P(JedesPreset, BalancesBothExamples) {
  for (const char* beispiel : {"einfamilienhaus.json", "mehrfamilienhaus.json"}) {
    SCOPED_TRACE(beispiel);
    loadExample(beispiel);
    ASSERT_TRUE(legeProjektAus(GetParam()));
    erwarteAbgeglichen();
  }
  EXPECT_THAT(user.messages, IsEmpty());
}

// The last argument names each case after its preset. GoogleTest requires these names to be
// unique, so a further entry with a preset already listed would need another naming.
INSTANTIATE_TEST_SUITE_P(Musterauslegung, JedesPreset,
                         ::testing::Values(Auslegungsvorgaben{"Musterluft", "ZENTRAL", ""},
                                           Auslegungsvorgaben{"Musterluft", "UNTERVERTEILT", ""},
                                           Auslegungsvorgaben{"Musterluft", "DEZENTRAL", ""},
                                           Auslegungsvorgaben{"Musterwerk", "STANDARD", ""}),
                         [](const auto& fall) { return fall.param.preset; });

class Musterluft : public EngineTest {
 protected:
  // ASSERT_TRUE leaves just this helper when the design fails. The calling test carries on, so its
  // own checks fail as well.
  static void legeHausAus() {
    loadExample("einfamilienhaus.json");
    ASSERT_TRUE(legeProjektAus({"Musterluft", "ZENTRAL", ""}));
  }
};

TEST_F(Musterluft, ServesZonesFrom60To420CubicMetresWithEveryPreset) {
  // The zones have floors x rooms per side x flow: 1 x 2 x 30 = 60, 2 x 8 x 15 = 240 and 3 x 4 x
  // 35 = 420 m³/h. Each is expected to get the device named in its row.
  const struct {
    int geschosse;
    int raeumeJeSeite;
    double volumenstrom;
    std::string geraet;
  } zonen[] = {{1, 2, 30.0, "ML-G200"}, {2, 8, 15.0, "ML-G350"}, {3, 4, 35.0, "ML-G600"}};
  for (const char* preset : {"ZENTRAL", "UNTERVERTEILT", "DEZENTRAL"}) {
    for (const auto& zone : zonen) {
      SCOPED_TRACE(zone.geraet + " " + preset);
      rkNewProject();
      for (int geschoss = 0; geschoss < zone.geschosse; ++geschoss) {
        addFloor();
        for (int i = 0; i < zone.raeumeJeSeite; ++i) {
          // The lengths grow by a metre from room to room, so the strands differ and the balancing
          // has something to even out.
          getRaumdaten(&addRoom("Zimmer", RoomUse::Bedroom, zone.volumenstrom))->setKanallaenge(4.0 + i);
          getRaumdaten(&addRoom("Bad", RoomUse::Bath, zone.volumenstrom))->setKanallaenge(3.0 + i);
        }
      }
      ASSERT_TRUE(legeProjektAus({"Musterluft", preset, ""}));
      erwarteAbgeglichen();
      EXPECT_THAT(bestellung(), Contains(Key(zone.geraet)));
    }
  }
}

TEST_F(Musterluft, OrdersForTheHouseWhatAPlannerCounts) {
  legeHausAus();

  // Eleven terminals, four of them above 30 m³/h with two ducts: 7 supply and 8 extract ducts, 79 m and 68 m.
  const Bestellung soll = {{"ML-G350", 1},      {"ML-BT-BASIS", 1}, {"ML-SIPHON", 1},  {"ML-KONSOLE", 1},
                           {"ML-FILTER-F", 1},  {"ML-ZUV125", 6},   {"ML-ABV125", 4},  {"ML-AF125", 4},
                           {"ML-KUV125", 1},    {"ML-AK125-1", 7},  {"ML-AK125-2", 4}, {"ML-FR75", 3},
                           {"ML-SCH75", 74},    {"ML-B75-90", 15},  {"ML-DR75", 30},   {"ML-ZV160", 4},
                           {"ML-ST75", 15},     {"ML-BD75", 9},     {"ML-VD75", 1},    {"ML-ABH", 8},
                           {"ML-R160", 4},      {"ML-B160-90", 6},  {"ML-V160", 10},   {"ML-SD160", 2},
                           {"ML-WH160-AUL", 1}, {"ML-WH160-FOL", 1}};
  // The whole map is compared, so an additional article fails the test just as a missing one does.
  // The counts hang together: 7 single and 4 double boxes serve 7 + 2 x 4 = 15 ducts, which take
  // 15 of ML-ST75 and 30 of ML-DR75.
  EXPECT_EQ(bestellung(), soll);
  EXPECT_TRUE(CRAVOGlobalSettingsElex::hatVerteilerDrosselnImErweitertenBereich());
}

TEST_F(Musterluft, AQuantityIsLimitedAsTheCatalogGivesItAndKeptWholeAsTheRulesMultiplyIt) {
  legeHausAus();
  setzeZelle("WoLuft/Sets_Zentralgeraete/GERAET_350", "ML-SIPHON", SetArtikelSpalte::Standardmenge, 1e308);
  setzeZelle("WoLuft/Kalkulation/ML-ST75", "ML-ST75", KalkulationslinieSpalte::Wert, 1e308);
  setzeZelle("WoLuft/Sets_Luftkanaele/WAND_160", "ML-R160", SetArtikelSpalte::Standardmenge, 1e308);
  // Counted from the rings, which lead it.
  setzeZelle("WoLuft/Kalkulation/ML-DR75", "ML-DR75", KalkulationslinieSpalte::Wert, 1e308);
  // The design is repeated so that the changed cells enter the quantities. The huge value comes in
  // by three ways: the standard quantity of an article in a set, the factor of a calculation rule
  // and the length of an outer duct.
  ASSERT_TRUE(legeProjektAus({"Musterluft", "ZENTRAL", ""}));
  Bestellung mengen = bestellung();
  // One device takes one set quantity, so the limit itself appears. Where a rule multiplies, the
  // limit applies to the factor and the product may exceed it, as the next check shows.
  EXPECT_EQ(mengen["ML-SIPHON"], Limits::kQuantity);
  // The limited factor for each of the 7 supply and 8 extract ducts.
  EXPECT_EQ(mengen["ML-ST75"], 15 * Limits::kQuantity);
  EXPECT_LE(mengen["ML-DR75"], 100 * Limits::kQuantity);
  EXPECT_EQ(zoneSettings().getKanalMenge(Seite::Zuluft), Limits::kQuantity);
}

TEST_F(Musterluft, EveryWayThroughTheEnvelopeHasItsLossAndItsArticles) {
  const struct {
    std::string_view aussenluft;
    std::string_view fortluft;
    Bestellung bestellt;
  } faelle[] = {
      {"KOMBI_160", "KOMBI_160", {{"ML-KH160", 1}, {"ML-KH160-FOL", 1}}},
      {"FLACHDACH_160",
       "FLACHDACH_160",
       {{"ML-DH200", 2}, {"ML-DF200", 2}, {"ML-RED200-160", 2}, {"ML-R200", 3}}},
      {"WAND_160", "SCHRAEGDACH_160", {{"ML-WH160-AUL", 1}, {"ML-DH200", 1}, {"ML-DP200", 1}}},
      {"ERDWAERME_160", "WAND_160", {{"ML-ET200", 1}, {"ML-ER200", 6}, {"ML-ES", 1}, {"ML-WH160-FOL", 1}}},
  };
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.aussenluft);
    // Each case starts from a newly loaded house, so that switches and sets of the preceding one
    // do not carry over.
    legeHausAus();
    CRAVOZentralgeraetSettingsElex& zone = zoneSettings();
    // The switches have to agree with the sets chosen below. A pitched roof has no switch here and
    // is expressed by leaving wall and flat roof both off.
    zone.setAussenluftWanddurchfuehrung(fall.aussenluft == "KOMBI_160" || fall.aussenluft == "WAND_160");
    zone.setAussenluftFlachdach(fall.aussenluft == "FLACHDACH_160");
    zone.setAussenluftErdwaerme(fall.aussenluft == "ERDWAERME_160");
    zone.setFortluftWanddurchfuehrung(fall.fortluft == "KOMBI_160" || fall.fortluft == "WAND_160");
    zone.setFortluftFlachdach(fall.fortluft == "FLACHDACH_160");
    waehleSets({{Abschnitt::Aussenluft, fall.aussenluft}, {Abschnitt::Fortluft, fall.fortluft}});
    // Rebuilds the parts of the outer ducts once switches and sets are both in place. The
    // recalculation after it then works with the new parts.
    zone.aktualisiereAussenFortluftBauteile();
    rkRecalculate();

    erwarteAbgeglichen();
    EXPECT_THAT(bestellung(), IsSupersetOf(fall.bestellt));
    for (const Seite seite : kBeideSeiten) {
      const double verlust = zone.getZentralgeraet()->getDruckverlustAussenFortluft(seite);
      EXPECT_GT(verlust, 5.0);
      EXPECT_LT(verlust, 35.0);
    }
  }
}

TEST_F(Musterluft, FloorOutletsAndFlatDuctsReplaceValvesAndHalfOfEachRun) {
  legeHausAus();

  waehleSets({{Abschnitt::Raumversorgung, "RAUM_75_FLACH"}});
  rkRecalculate();
  // The switch alone does not exchange the outlets. pruefeDurchlassRaeume applies it to the rooms,
  // and the recalculation then updates losses and parts.
  zoneSettings().setZuluftFussbodenWanddurchlass(true);
  zoneSettings().pruefeDurchlassRaeume();
  rkRecalculate();

  // The house has 79 + 68 = 147 m of duct, half of which is 73.5 m. Two rings of 50 m and four of
  // 20 m cover that, where one and three would give just 50 m and 60 m.
  erwarteAbgeglichen();
  // 73.5 m of each duct, in rings of 50 m and 20 m.
  EXPECT_THAT(bestellung(), IsSupersetOf(Bestellung{{"ML-BA300", 6},
                                                    {"ML-BK300-1", 5},
                                                    {"ML-BK300-2", 1},
                                                    {"ML-FR75", 2},
                                                    {"ML-FK100", 4},
                                                    {"ML-UE75", 30}}));
  EXPECT_THAT(bestellung(), Not(Contains(Key("ML-ZUV125"))));
}

TEST_F(Musterluft, TheOrderFollowsWhatTheUserEnters) {
  legeHausAus();
  CLDurchlass& arbeiten = *sammleDurchlaesseDesRaums(&elementNamed("Arbeiten")).at(0);
  CLVerteiler& verteiler = *arbeiten.ancestor<CLVerteiler>();

  arbeiten.setKanallaenge(6.0);
  verteiler.kanalTeil().mengen[handleVon("ML-SD160")] = 2;
  verteiler.setZuleitungslaengeAnPosition(1, 12.0);
  // Compared with the untouched house the order grows from 8 to 10 of ML-ABH, from 4 to 9 of
  // ML-R160 and from 10 to 13 of ML-V160.
  rkRecalculate();

  // A short run gets an insert, a silencer two hangers; 12 m with two bends have three further joints.
  EXPECT_THAT(bestellung(),
              IsSupersetOf(Bestellung{{"ML-SE125", 1}, {"ML-ABH", 10}, {"ML-R160", 9}, {"ML-V160", 13}}));
}

}  // namespace
}  // namespace ravo
