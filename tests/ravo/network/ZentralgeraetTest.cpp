/*
 * Tests the central unit and its outdoor component against a small catalogue written for this
 * purpose: outlets, flow checks, choice of articles, pressure losses and parts list. The fixture
 * builds one supply and one extract terminal, and their flows of 100 and 80 enter the loss
 * formulas of their own side. Losses need two steps, as ermittleArtikel() chooses the articles and
 * sammleArtikel() adds them up. Parts list rows gather in CStListeManager until takeRows() fetches
 * them, so each listing is fetched before the next.
 */
#include <gmock/gmock.h>

#include "platform/common/Format.h"
#include "platform/common/Text.h"
#include "platform/host/Concept.h"
#include "support/Netzbau.h"

namespace ravo {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::IsSupersetOf;
using ::testing::StartsWith;

// ROHR is listed in metres, STANGE in pieces of 2 m. A flat roof brings a component.
constexpr std::string_view kKatalog = R"({
  "rows": {"Einstellungen": [3, 0, 0, 0, 1]},
  "nodes": {
    "WoLuft": {"nodes": {
      "Sets_Zentralgeraete": {"rows": {"G": {"1": "DN", "2": "DN", "7": 200}}, "nodes": {
        "G": {"rows": {
          "GERAET":    [0, null, 1, 1, 1, 0, 0, 0, 0, "0x20"],
          "ERSATZ":    [0, null, 1, 1, 1, 0, 0, 0, 0, "0x1000020"],
          "FILTER":    [0, null, 0, 9, 1, 0, 0, 0, 0, "0x21"],
          "VERBORGEN": [0, null, 1, 1, 1, 0, 0, 0, 0, "0x400020"]
        }, "nodes": {"Bedienelemente": {"rows": {"B": {}}, "nodes": {
          "B": {"rows": {"SCHALTER": [0, null, 1, 1, 1, 0, 0, 0, 0, 0]}}}}}}}},
      "Sets_Luftkanaele": {"rows": {
        "AUSSEN": {"1": "DN", "2": "DN", "8": "0x1741"},
        "DACH":   {"1": "DN", "2": "DN", "8": "0x2381"},
        "STEIG":  {"1": "DN", "2": "DN", "8": "0x4381"}
      }, "nodes": {
        "AUSSEN": {"rows": {
          "ROHR":      [0, null, 0, 9, 2, 0, 0, 0, 0, "0x200422D"],
          "EINLASS":   [0, null, 1, 1, 1, 0, 0, 0, 0, "0x224"],
          "AUSLASS":   [0, null, 1, 1, 1, 0, 0, 0, 0, "0x228"],
          "ZIEGEL":    [0, null, 1, 1, 1, 0, 0, 0, 0, "0x400C"],
          "ERDBOGEN":  [0, null, 1, 1, 1, 0, 0, 0, 0, "0x2000004"]}},
        "DACH":  {"rows": {"ROHR": [0, null, 0, 9, 1, 0, 0, 0, 0, "0x42D"]}},
        "STEIG": {"rows": {"STANGE": [0, null, 0, 9, 3, 0, 0, 0, 0, "0x2D"]}}}},
      "Sets_BauteilAULFOL": {"rows": {"H": {"1": "DN", "2": "DN", "8": "0x4381"}}, "nodes": {
        "H": {"rows": {
          "HAUBE":  [0, null, 1, 1, 1, 0, 0, 0, 0, "0x20"],
          "GITTER": [0, null, 2, 2, 2, 0, 0, 0, 0, "0x20"],
          "ERSATZ": [0, null, 1, 1, 1, 0, 0, 0, 0, "0x1000020"],
          "OHNE":   [0, null, 1, 1, 1, 0, 0, 0, 0, "0x20"]}}}},
      "Sets_Verteiler": {"rows": {}}
    }},
    "Klassifizierung": {"nodes": {
      "Zentralgeraet": {"rows": {"GERAET": {}}},
      "Bedienelement": {"rows": {"SCHALTER": {}}},
      "Kanal": {"rows": {"ROHR": {"1": 1}, "STANGE": {"1": 2}}}}},
    "Druckverluste": {"nodes": {"einfach": {"nodes": {
      "Zuluft": {"rows": {
        "GERAET": ["40"], "ERSATZ": ["30"], "FILTER": ["V/50"], "VERBORGEN": ["7"], "ROHR": ["V/100"],
        "EINLASS": ["6"], "HAUBE": ["10"], "GITTER": ["5"], "STANGE": ["V/40"]}},
      "Abluft": {"rows": {"ROHR": ["V/20"], "AUSLASS": ["9"], "HAUBE": ["99"]}}}}}}
  }})";

/// "heading: 2 Stck. KEY", with "?" after an alternative article.
std::vector<std::string> alsTexte(const PartsList& zeilen) {
  std::vector<std::string> texte;
  for (const PartsListRow& zeile : zeilen) {
    // A row without a unit counts metres and is shown with "m".
    texte.push_back(formatText("%s: %s %s %s%s", zeile.heading, toText(zeile.quantity),
                               zeile.unit.empty() ? "m" : zeile.unit, MatGetArtikelKey(zeile.article),
                               zeile.alternative ? "?" : ""));
  }
  return texte;
}

std::vector<std::string> schluessel(const CRAVOArtikelliste& liste) {
  std::vector<std::string> alle;
  for (const CRAVOArtikel& artikel : liste) alle.push_back(artikel.getNummer());
  return alle;
}

/// A unit with 100 m³/h of supply air and 80 m³/h of extract air.
class Zentralgeraet : public EngineTest {
 protected:
  // The catalogue has to be loaded first, because the sets "G" and "B" chosen next are defined in
  // it. The three pointers are borrowed from the tree and are valid only as long as the unit stays
  // in it.
  void SetUp() override {
    ladeTestkatalog(kKatalog);
    globalSettings().setDatensatzName("Test");
    waehleSets({{Abschnitt::Geraet, "G"}, {Abschnitt::Bedienelement, "B"}});
    geraet = &baueZentralgeraet();
    zuluft = &baueDurchlass(baueVerteiler(*geraet->getAusgang(Seite::Zuluft)),
                            addRoom("Wohnen", RoomUse::Living), 100);
    abluft =
        &baueDurchlass(baueVerteiler(*geraet->getAusgang(Seite::Abluft)), addRoom("Bad", RoomUse::Bath), 80);
  }

  // The settings alone do not change the tree; the component is there only after
  // aktualisiereBeideSeiten(), and firstChild() relies on that.
  CLAULFOLBauteil& baueDachhaube() {
    zoneSettings().setFortluftWanddurchfuehrung(false);
    zoneSettings().setFortluftFlachdach(true);
    geraet->aktualisiereBeideSeiten();
    return *geraet->getAusgang(Seite::Abluft, false)->firstChild<CLAULFOLBauteil>();
  }

  // Runs both passes in this order and returns the messages of this run alone, so several cases
  // can be checked on the same unit without their messages adding up.
  std::vector<std::string> pruefe() {
    geraet->Check(CalcMode::Reset);
    geraet->Check(CalcMode::Check);
    return geraet->getMeldungen();
  }

  std::vector<std::string> liste(Stuecklistenmodus modus) {
    geraet->setModus(modus);
    EXPECT_TRUE(geraet->AddToStueckliste());
    return alsTexte(CStListeManager::takeRows());
  }

  CLZentralgeraet* geraet = nullptr;
  CLDurchlass* zuluft = nullptr;
  CLDurchlass* abluft = nullptr;
};

TEST_F(Zentralgeraet, HasFourOutletsAndReplacesOnlyAMissingOne) {
  std::vector<std::string> ausgaenge;
  for (const CLAusgang& ausgang : geraet->children<CLAusgang>()) {
    // The text holds the name, a digit for the supply side, a digit for the room side, and the
    // distance of the image from that of the unit. "Zuluft 11 10" is on the supply side, towards
    // the rooms, ten images further on.
    ausgaenge.push_back(formatText("%s %d%d %d", ausgang.getName(), ausgang.istZuluft(), ausgang.istInnen(),
                                   ausgang.getImageIndex() - geraet->getImageIndex()));
  }
  EXPECT_THAT(ausgaenge, ElementsAre("Außenluft 10 6", "Fortluft 00 8", "Zuluft 11 10", "Abluft 01 12"));
  // All four outlets are present, so there is no place for another.
  EXPECT_EQ(geraet->InsertCopy(*geraet->getAusgang(Seite::Zuluft)), nullptr);

  // The copy is taken from the supply outlet but fills the gap, so it becomes the extract outlet
  // and takes that name.
  geraet->RemoveChild(*geraet->getAusgang(Seite::Abluft));
  const CProElement* ersatz = geraet->InsertCopy(*geraet->getAusgang(Seite::Zuluft));
  ASSERT_NE(ersatz, nullptr);
  EXPECT_EQ(geraet->getAusgang(Seite::Abluft), ersatz);
  EXPECT_EQ(ersatz->getName(), "Abluft");
}

TEST_F(Zentralgeraet, ChecksItsFlows) {
  const std::string zuViel = "Fehler: Der maximale Volumenstrom des Zentralgeräts wurde überschritten!";
  const std::string ungleich =
      "Warnung: Der Zuluftvolumenstrom der Durchlässe entspricht nicht dem Abluftvolumenstrom der "
      "Durchlässe!";
  const std::string ueberSoll =
      "Fehler: Für das ausgewählte Zentralgerät ist der Gesamtsollvolumenstrom zu groß!";
  // The cases sit on both sides of each limit. 120 against 114 differs by 6, which is 5 % of 120,
  // and passes; 113.99 brings the warning. Against a target of 100, a flow of 101 passes and 101.5
  // does not. A target of 0 switches that comparison off, as 220 shows.
  const struct {
    double zuluft, abluft, soll;
    std::vector<std::string> meldungen;
  } faelle[] = {
      {120, 114, 0, {}}, {120, 113.99, 0, {ungleich}}, {101, 101, 100, {}}, {101.5, 101.5, 100, {ueberSoll}},
      {220, 220, 0, {}}, {220.5, 220.5, 0, {zuViel}},  {100, 100, 100, {}},
  };
  // With this adjustment in force the unit accepts 220 and reports 220.5.
  zoneSettings().setAnpassungsfaktor(0.1);
  zoneSettings().setAnpassungsfaktorGueltig(true);
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.zuluft);
    zuluft->setVolumenstrom(fall.zuluft);
    abluft->setVolumenstrom(fall.abluft);
    elementNamed("Wohnen").getElex<ConceptRoom>()->setFlow(fall.soll);
    EXPECT_EQ(pruefe(), fall.meldungen);
    // Warnings count as well: the case with unequal flows has no error but still gives 1.
    EXPECT_EQ(geraet->getErrorCount(), std::ssize(fall.meldungen));
  }
  // The host gets the text without its "Fehler: " prefix. The last case reports nothing, so this
  // message remains from an earlier one.
  EXPECT_THAT(hostMessages(), Contains(zuViel.substr(std::string("Fehler: ").size())));
}

TEST_F(Zentralgeraet, ObjectsToFlowsFromAConceptOfAnotherSystem) {
  // Equal flows keep the warning about differing flows out of the result, which leaves only the
  // objection to the system.
  abluft->setVolumenstrom(100);
  root().getElex<ConceptUnit>()->setSystem(ConceptSystem::ExtractOnly);
  EXPECT_THAT(pruefe(), ElementsAre(AllOf(StartsWith("Fehler: "), HasSubstr("\r\nAbhilfe 2: "))));
  EXPECT_TRUE(geraet->hatFehler());

  // One unit for a project whose concept is per dwelling answers for all of them.
  rkGetAktProjekt()->getAllgProdaten().setLueftungszonenEinstellung(ProType::Dwelling);
  globalSettings().setZoneAus(true);
  EXPECT_THAT(pruefe(), IsEmpty());
  // The unit now answers for the new dwelling too, so that dwelling's differing system is enough
  // for a message.
  addDwelling().getElex<ConceptUnit>()->setSystem(ConceptSystem::Natural);
  EXPECT_EQ(pruefe().size(), 1U);

  // The systems still differ, but without values taken over from the concept there is nothing to
  // object to.
  globalSettings().setDinUebernahme(false);
  EXPECT_THAT(pruefe(), IsEmpty());
}

TEST_F(Zentralgeraet, ItsDuctsFollowThePenetrations) {
  EXPECT_THAT(schluessel(geraet->ermittleArtikel().aussenluft), ElementsAre("ROHR", "EINLASS"));
  EXPECT_THAT(schluessel(geraet->ermittleArtikel().fortluft), ElementsAre("ROHR", "AUSLASS"));

  // Both sides give up the wall, but only the intake is given another way, through the ground.
  // ROHR stays in both lists, while the piece at its end changes.
  zoneSettings().setAussenluftWanddurchfuehrung(false);
  zoneSettings().setAussenluftErdwaerme(true);
  zoneSettings().setFortluftWanddurchfuehrung(false);
  EXPECT_THAT(schluessel(geraet->ermittleArtikel().aussenluft), ElementsAre("ROHR", "ERDBOGEN"));
  EXPECT_THAT(schluessel(geraet->ermittleArtikel().fortluft), ElementsAre("ROHR", "ZIEGEL"));
}

TEST_F(Zentralgeraet, SumsTheLossesOfEachLegAtItsOwnFlow) {
  // Only the filter and the duct of the intake get a quantity of their own. The exhaust duct keeps
  // its default of 2.
  zoneSettings().mengen(Geraeteteil::Geraet)[handleVon("FILTER")] = 3;
  zoneSettings().mengen(Geraeteteil::Aussenluft)[handleVon("ROHR")] = 5;
  geraet->sammleArtikel(geraet->ermittleArtikel());

  // GERAET adds a fixed 40, and each of the three filters V/50 at a flow of 100, which is 2. The
  // total is 46, so the alternative ERSATZ with 30 and VERBORGEN with 7 are not in it.
  EXPECT_DOUBLE_EQ(geraet->geraeteTeil().druckverlust, 40 + 3 * 2);
  // The same duct costs a different amount on each side. The intake has 5 m at 100/100 plus 6 for
  // EINLASS, which is 11; the exhaust has 2 m at 80/20 plus 9 for AUSLASS, which is 17.
  EXPECT_DOUBLE_EQ(geraet->getDruckverlustAussenFortluft(Seite::Zuluft), 5 * 1 + 6);
  EXPECT_DOUBLE_EQ(geraet->getDruckverlustAussenFortluft(Seite::Abluft), 2 * 4 + 9);
  ASSERT_EQ(geraet->geraeteTeil().bauteile.size(), 2U);
  EXPECT_DOUBLE_EQ(geraet->geraeteTeil().bauteile[1].druckverlust, 2) << "of one filter";

  geraet->sammleArtikel({});
  EXPECT_EQ(geraet->getDruckverlustAussenFortluft(Seite::Zuluft), 0.0)
      << "nothing stays of an earlier calculation";
}

TEST_F(Zentralgeraet, ListsItsArticlesByMode) {
  EXPECT_THAT(liste(Stuecklistenmodus::Geraete), ElementsAre("Geräte und Zubehör: 1 Stck. GERAET"));
  EXPECT_THAT(liste(Stuecklistenmodus::Bedienelemente), ElementsAre("Geräte und Zubehör: 1 Stck. SCHALTER"));
  EXPECT_EQ(liste(Stuecklistenmodus::GeraeteUndBedienelemente).size(), 2U);
  // Accessories are what remains without the unit and its switch. An alternative article is listed
  // but marked, VERBORGEN is missing in every mode, and the ducts of the two sides stay separate
  // rows.
  EXPECT_THAT(liste(Stuecklistenmodus::Zubehoer),
              ElementsAre("Geräte und Zubehör: 1 Stck. ERSATZ?", "Geräte und Zubehör: 1 Stck. FILTER",
                          "Luftverteilsystem: 2 m ROHR", "Luftverteilsystem: 1 Stck. EINLASS",
                          "Luftverteilsystem: 2 m ROHR", "Luftverteilsystem: 1 Stck. AUSLASS"));

  // The mode is still the one of the last listing, accessories.
  geraet->AddToStueckliste();
  const PartsListRow zeile = CStListeManager::takeRows().at(0);
  EXPECT_EQ(zeile.title, "Wohnungslüftung (Test)");
  EXPECT_EQ(zeile.location, root().getId());

  // With 1 in this cell the rows lose their heading, and with catalogue 0 below nothing is listed
  // and the call returns false.
  setzeZelle("", "Einstellungen", 2, Json(1));
  EXPECT_THAT(liste(Stuecklistenmodus::Geraete), ElementsAre(": 1 Stck. GERAET"));
  globalSettings().setKatalog(0);
  EXPECT_FALSE(geraet->AddToStueckliste());
}

TEST_F(Zentralgeraet, RoundsWhatDistributorsHandUpOnceAndListsItOnce) {
  // The number of rows the unit makes by itself, before anything is handed up.
  const std::size_t eigene = liste(Stuecklistenmodus::Zubehoer).size();
  const auto uebergib = [&](std::string_view artikel, double menge, Stuecklistengruppe gruppe) {
    geraet->addiereVerteilerArtikel(handleVon(artikel), menge, {}, gruppe);
  };
  // The negative amount is ignored, so 1.2 and 1.3 make 2.5. GITTER is sold by the piece and is
  // rounded up to 3 after adding; rounding each amount first would give 2 + 2 = 4. ROHR is
  // measured in metres and stays at 2.5.
  for (const double menge : {1.2, 1.3, -1.0}) {
    uebergib("GITTER", menge, Stuecklistengruppe::Geraete);
    uebergib("ROHR", menge, Stuecklistengruppe::Luftverteilung);
  }
  // In binary these add up to a hair above 3.
  for (int i = 0; i < 15; ++i) uebergib("HAUBE", 0.2, Stuecklistengruppe::Luftverteilung);

  EXPECT_THAT(liste(Stuecklistenmodus::Zubehoer),
              IsSupersetOf({"Geräte und Zubehör: 3 Stck. GITTER", "Luftverteilsystem: 2.5 m ROHR",
                            "Luftverteilsystem: 3 Stck. HAUBE"}));
  // Listing uses up what was handed up: the second time only the unit's own rows are left.
  EXPECT_EQ(liste(Stuecklistenmodus::Zubehoer).size(), eigene);

  // What is handed up as nothing makes no row, nor does it make the article an alternative.
  uebergib("GITTER", 2, Stuecklistengruppe::Geraete);
  // Same article as before, but with nothing to add and marked as an alternative. The mark must
  // not pass to the 2 pieces already handed up.
  geraet->addiereVerteilerArtikel(handleVon("GITTER"), 0.0, ArtikelFlag::Alternativartikel,
                                  Stuecklistengruppe::Geraete);
  geraet->addiereVerteilerArtikel(handleVon("ERSATZ"), 0.0, {}, Stuecklistengruppe::Geraete);
  geraet->setModus(Stuecklistenmodus::Zubehoer);
  ASSERT_TRUE(geraet->AddToStueckliste());
  const PartsList zeilen = CStListeManager::takeRows();
  const auto gitter = std::ranges::find(zeilen, handleVon("GITTER"), &PartsListRow::article);
  ASSERT_NE(gitter, zeilen.end());
  EXPECT_FALSE(gitter->alternative);
  EXPECT_EQ(std::ranges::count(zeilen, 0.0, &PartsListRow::quantity), 0);
}

TEST_F(Zentralgeraet, TakesTheUsersEntriesWithItButARefusedCopyDoesNot) {
  zoneSettings().mengen(Geraeteteil::Geraet)[handleVon("FILTER")] = 3;
  zoneSettings().mengen(Geraeteteil::Bedienelement)[handleVon("SCHALTER")] = 2;
  // A terminal cannot hold a unit. The refused copy is thrown away, and that must not clear the
  // entries, which belong to the unit still in the tree.
  EXPECT_EQ(zuluft->InsertCopy(*geraet), nullptr);
  EXPECT_EQ(zoneSettings().mengen(Geraeteteil::Geraet).size(), 1U);

  // Removing the unit clears the quantities entered for its own articles, while those for the
  // control element stay. The pointer geraet must not be used after this line.
  plant().RemoveChild(*geraet);
  EXPECT_THAT(zoneSettings().mengen(Geraeteteil::Geraet), IsEmpty());
  EXPECT_EQ(zoneSettings().mengen(Geraeteteil::Bedienelement).size(), 1U);
}

using AussenFortluftBauteil = Zentralgeraet;

TEST_F(AussenFortluftBauteil, ComesAndGoesWithItsOutletsMark) {
  // The outlet stays the same object throughout. It counts as unused while it has no component,
  // and the mark changes as soon as one comes or goes.
  const CLAusgang& fortluft = *geraet->getAusgang(Seite::Abluft, false);
  EXPECT_TRUE(fortluft.hasFlag(ElementFlag::Unused));

  const CLAULFOLBauteil& haube = baueDachhaube();
  EXPECT_EQ(haube.getName(), "Auslass");
  EXPECT_EQ(haube.getBauteilartText(), "Dachdurchführung Flachdach");
  EXPECT_FALSE(fortluft.hasFlag(ElementFlag::Unused));

  geraet->entferneAULFOLBauteil(Seite::Abluft);
  EXPECT_EQ(fortluft.getChildCount(), 0);
  EXPECT_TRUE(fortluft.hasFlag(ElementFlag::Unused));
}

TEST_F(AussenFortluftBauteil, AddsItsLossesToTheLeg) {
  CLAULFOLBauteil& haube = baueDachhaube();
  EXPECT_EQ(haube.getKanalArtikel(), handleVon("STANGE"));
  // The default is 3, and a negative entry is stored as 0 instead of being refused.
  EXPECT_EQ(haube.getKanalMenge(), 3.0);
  haube.setKanalMenge(-3.0);
  EXPECT_EQ(haube.getKanalMenge(), 0.0);
  haube.setKanalMenge(4.5);

  // The component is calculated before the unit, because sammleArtikel() adds the component's
  // finished losses to those of the exhaust.
  haube.berechneDruckverlust(haube.ermittleArtikel());
  geraet->sammleArtikel(geraet->ermittleArtikel());
  // The losses come from the supply table although the component is on the exhaust side: HAUBE
  // counts 10 and not the 99 of the extract table. Two GITTER add 5 each, the alternative adds
  // nothing, and neither does OHNE, which has no entry.
  EXPECT_DOUBLE_EQ(haube.getDruckverlust(true), 10 + 2 * 5);
  // The duct is calculated with V/40 at the extract flow of 80, so 2 per metre and 9 for 4.5 m.
  EXPECT_DOUBLE_EQ(haube.getDruckverlust(false), 4.5 * 80 / 40);
  // The component's 20 and 9 are joined by the unit's own ROHR, 1 m at 80/20, which makes 33.
  EXPECT_DOUBLE_EQ(geraet->getDruckverlustAussenFortluft(Seite::Abluft), 20 + 9 + 80 / 20.0);
}

TEST_F(AussenFortluftBauteil, ItsDuctIsOrderedInWholePiecesForTheProject) {
  CLAULFOLBauteil& haube = baueDachhaube();
  haube.setKanalMenge(4.5);
  ASSERT_TRUE(haube.AddToStueckliste());
  // The duct is missing from the rows of the component itself and turns up only in the list for
  // the whole project. There 4.5 m in pieces of 2 m come to 2.25, rounded up to 3.
  EXPECT_THAT(alsTexte(CStListeManager::takeRows()),
              ElementsAre("Geräte und Zubehör: 1 Stck. HAUBE", "Geräte und Zubehör: 2 Stck. GITTER",
                          "Geräte und Zubehör: 1 Stck. ERSATZ?", "Geräte und Zubehör: 1 Stck. OHNE"));
  EXPECT_THAT(alsTexte(rkBuildPartsList()), Contains(HasSubstr(": 3 Stck. STANGE")));
}

}  // namespace
}  // namespace ravo
