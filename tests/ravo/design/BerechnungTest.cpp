/*
 * Lays out small ventilation networks and example houses through the engine, then checks the
 * pressure losses, the balancing of the strands and the reports drawn from them. A typical test
 * adds rooms, calls legeAus to build the network, changes a terminal or a catalog cell and calls
 * rkRecalculate to bring losses and messages up to date. The results are read back from the
 * terminals, the zone settings and hostMessages, or from the files and failures that the fixture
 * gathers in user. Most expected pressures can be recomputed from the breakdown given at
 * ZweiStraenge.
 */
#include "platform/common/Files.h"
#include "platform/common/Format.h"
#include "platform/common/Text.h"
#include "platform/host/Messages.h"
#include "platform/host/PartsList.h"
#include "ravo/artikel/Mengengrenzen.h"
#include "ravo/catalog/Artikeltexte.h"
#include "ravo/catalog/Spalten.h"
#include "ravo/design/Berichte.h"
#include "ravo/design/DruckverlustCsv.h"
#include "ravo/settings/Nennlueftung.h"
#include "support/Auslegung.h"

namespace ravo {
namespace {

using ::testing::AllOf;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::IsSupersetOf;
using ::testing::Not;
using ::testing::StartsWith;

// Writes the method into the settings table of the catalog and has the global settings read that
// table again. Callers follow it with legeAus, rkRecalculate or a direct call of the balancing,
// which then applies the method.
void setzeAbgleichmethode(int methode) {
  setzeZelle("", "Einstellungen", EinstellungSpalte::Abgleichverfahren, methode);
  globalSettings().leseEinstellung0();
}

/// A supply room of 30 m³/h with one terminal at the end of a single duct.
Raum& addZuluftraum(const std::string& name, double kanallaenge) {
  Raum& raum = addRoom(name, RoomUse::Living, 30);
  // The length is stored on the room before it has a terminal. The terminal that legeAus creates
  // later takes it over, so changing it after the design means calling setKanallaenge on the
  // terminal.
  getRaumdaten(&raum)->setKanallaenge(kanallaenge);
  return raum;
}

/// All that a planner takes from a calculation.
std::string ergebnisse() {
  // Joins both report columns, the messages and the parts list into one string, so that a single
  // comparison notices a change in any of them. The text serves for equality checks and is not
  // meant to be parsed.
  const Bericht bericht = sammleRaumBerichte(root());
  return join(bericht.links, "\n") + join(bericht.rechts, "\n") + join(hostMessages(), "\n") +
         partsListCsv(summarise(rkBuildPartsList()));
}

using Abgleich = AuslegungTest;

TEST_F(Abgleich, EveryMethodKeepsTheFlowsAndRepeatsItsResult) {
  const std::pair<const char*, const char*> systeme[] = {{"Musterluft", "ZENTRAL"},
                                                         {"Musterluft", "UNTERVERTEILT"},
                                                         {"Musterluft", "DEZENTRAL"},
                                                         {"Musterwerk", "STANDARD"}};
  for (const char* beispiel : {"einfamilienhaus.json", "mehrfamilienhaus.json"}) {
    for (const auto& [katalog, preset] : systeme) {
      for (const int methode : {1, 2, 3}) {
        SCOPED_TRACE(testing::Message() << beispiel << " " << preset << " " << methode);
        loadExample(beispiel);
        useCatalog(katalog, preset);
        // Set before legeAus so that the very first calculation, whose result is kept in zuerst,
        // already balances with this method.
        setzeAbgleichmethode(methode);
        legeAus();

        erwarteVolumenstroemeDerRaeume();
        const std::string zuerst = ergebnisse();
        // Nothing has changed since the design, so a second pass that starts from throttles
        // already set must arrive at the same settings, messages and parts.
        rkRecalculate();
        EXPECT_EQ(ergebnisse(), zuerst);
        saveAndReload();
        // Stops here if the method did not survive saving, since the comparison below would then
        // set results of two different methods against each other.
        ASSERT_EQ(globalSettings().getAbgleichmethode(), methode);
        EXPECT_EQ(ergebnisse(), zuerst);
      }
    }
  }
  EXPECT_THAT(user.messages, IsEmpty());
}

TEST_F(Abgleich, EachMethodWritesItsStages) {
  struct Fall {
    int methode;
    const char* preset;
    const char* stufen;
  };
  // Each stage stands for one file per side, supply files first. Method 2 with ZENTRAL has three
  // stages and so opens six files, starting with Abgleich_Stufe1_Verteiler_Zuluft.csv. Method 3
  // names 1_Durchlaesse twice because that file is opened a second time after the distributor
  // stage.
  const Fall faelle[] = {
      {0, "ZENTRAL", ""},
      {1, "ZENTRAL", "1_DurchlaesseUndVordrosseln 2_Verteiler 3_DurchlaesseUndVordrosseln"},
      {1, "UNTERVERTEILT", "1_Verteiler 2_DurchlaesseUndVordrosseln 3_Durchlaesse"},
      {1, "DEZENTRAL", "1_Verteiler 2_DurchlaesseUndVordrosseln 3_Durchlaesse"},
      {2, "ZENTRAL", "1_Verteiler 2_DurchlaesseUndVordrosseln 3_Durchlaesse"},
      {3, "ZENTRAL", "1_Durchlaesse 2_Verteiler 1_Durchlaesse 3_Vordrosseln 4_Durchlaesse"},
      {3, "DEZENTRAL",
       "1_Durchlaesse 2_Verteiler 1_Durchlaesse 3_Vordrosseln 4_Durchlaesse 5_Durchlaesse_dezentral "
       "6_Verteiler_dezentral"},
  };
  for (const Fall& fall : faelle) {
    loadExample("einfamilienhaus.json");
    legeAus(fall.preset);
    setzeAbgleichmethode(fall.methode);
    // Drops what the design and the preceding case opened, so that the comparison sees just the
    // files of the call below.
    user.openedFiles.clear();
    zoneSettings().berechneDruckverlusteUndAbgleich(true);

    std::vector<std::string> erwartet;
    for (const char* seite : {"Zuluft", "Abluft"}) {
      for (const std::string& stufe : split(fall.stufen, ' ')) {
        // An empty stage list can still split into one empty piece. Skipping it makes method 0
        // expect no file at all.
        if (!stufe.empty())
          erwartet.push_back(formatText("%sAbgleich_Stufe%s_%s.csv", tempFolder(), stufe, seite));
      }
    }
    EXPECT_EQ(user.openedFiles, erwartet) << fall.methode << " " << fall.preset;
  }
}

// The lower floor starts with 4 m of duct and the upper one with 8 m, so the worst supply strand
// hangs at the upper distributor. There are no extract rooms, hence no message for that side.
TEST_F(Abgleich, WarnsWhenTheWorstStrandOfARowIsNotAtItsFirstDistributor) {
  addFloor("EG");
  const Raum& unten = addZuluftraum("Unten", 4);
  addFloor("OG");
  addZuluftraum("Oben", 8);
  legeAus("DEZENTRAL");
  EXPECT_THAT(hostMessages(), AllOf(Contains(HasSubstr("muss zuluftseitig überarbeitet")),
                                    Not(Contains(HasSubstr("abluftseitig")))));

  // 12 m exceeds the 8 m upstairs, which moves the worst strand to the first distributor and makes
  // the message disappear.
  durchlaesse(unten).at(0)->setKanallaenge(12);
  rkRecalculate();
  EXPECT_THAT(hostMessages(), Not(Contains(HasSubstr("überarbeitet"))));
}

/// Two strands of 30 m³/h. In the room duct the air has 2.671 m/s, which are 4.295 Pa of dynamic pressure;
/// in the main duct 0.413 Pa.
///   main duct      2 m x 0.891 x (60/220)^1.82 + (2 x 0.35 + 0.6) x 0.413    0.705 Pa
///   distributor    5.1 x (60/200)^2 + spigot 0.6 x 4.295                     3.036
///   room duct      10 m x 2.31 + bend 0.4 x 4.295                           24.818
///   terminal       box 1.0 x 4.295 + open valve 4.5                          8.795
/// That is 37.35 Pa to the far room, and 6 m x 2.31 = 13.86 Pa less to the near one. Its valve aims at
/// 4.5 + 13.86 = 18.36 Pa; the first setting within 2 Pa of that is "8 mm" with 17.0 Pa.
class ZweiStraenge : public AuslegungTest {
 protected:
  // Member initialisers run before this body, so both supply rooms already exist when the bath is
  // added and the network is laid out. The bath's 60 m³/h match the two supply flows of 30 m³/h.
  ZweiStraenge() {
    addRoom("Bad", RoomUse::Bath, 60);
    legeAus();
  }

  static CLDurchlass& durchlass(const Raum& raum) { return *durchlaesse(raum).at(0); }

  // Writes the supply file and reads back the one opened last, with line ends reduced to a single
  // character so that tests can match whole lines. It needs a successful write, because back() on
  // an empty list is undefined.
  std::vector<std::string> csvZeilen() {
    schreibeDruckverlustCsv(zuluft());
    return split(replaceAll(fileContent(user.openedFiles.back()), "\r\n", "\n"), '\n');
  }

  // The order of declaration decides the order of the strands: the far room is made first, so the
  // near one appears as "Strang 2" in the file.
  Raum& fern = addZuluftraum("Fern", 10);
  Raum& nah = addZuluftraum("Nah", 4);
};

// The near strand starts at 37.35 - 13.86 = 23.49 Pa. Its valve goes from 4.5 to 17.0 Pa, which
// adds 12.5 Pa and gives 35.99 Pa. The 1.36 Pa left over lie within the 2 Pa allowed.
TEST_F(ZweiStraenge, TheShorterStrandIsThrottledUpToTheLongerOne) {
  EXPECT_NEAR(zoneSettings().getMaxStrangdruckverlust(Seite::Zuluft), 37.35, 0.01);
  EXPECT_NEAR(durchlass(fern).getStrangdruckverlust(), 37.35, 0.01);
  EXPECT_NEAR(durchlass(nah).getStrangdruckverlust(), 35.99, 0.01);
  EXPECT_NEAR(durchlass(nah).getDruckdifferenz(), 1.36, 0.01);
  EXPECT_THAT(hostMessages(), IsEmpty());

  // Method 0 does not balance, so after recalculation the valve is open again and the strand is
  // back at its unthrottled loss.
  setzeAbgleichmethode(0);
  rkRecalculate();
  EXPECT_NEAR(durchlass(nah).getStrangdruckverlust(), 23.49, 0.01);
}

// Both methods end at 23.49 + 12.6 = 36.09 Pa, so the loss cannot tell them apart. The report has
// to show the article that was set and leave out the other one.
TEST_F(ZweiStraenge, TheMethodDecidesWhichThrottleTakesTheDifference) {
  // Pre-throttle and distributor throttle both meet the 13.86 Pa at their second setting, with 12.6 Pa.
  for (const auto& [methode, drossel, unbenutzt] :
       {std::tuple{1, "ML-VOR125", "ML-VD75"}, std::tuple{2, "ML-VD75", "ML-VOR125"}}) {
    setzeAbgleichmethode(methode);
    rkRecalculate();

    EXPECT_NEAR(durchlass(nah).getStrangdruckverlust(), 36.09, 0.01);
    EXPECT_THAT(
        join(sammleStrangBericht(nah).rechts, "\n"),
        AllOf(HasSubstr(drossel), HasSubstr("Stufe 2"), HasSubstr("16 mm"), Not(HasSubstr(unbenutzt))));
  }
  // The loop ends with method 2, where the throttle sits at the distributor. Its entry names the
  // terminal that depends on it, which the test makes recognisable by giving it a name.
  durchlass(nah).setName("Ventil");
  EXPECT_THAT(sammleStrangBericht(nah).rechts, Contains("Abhängige Elemente:\t Ventil $  "));
}

// With both throttles gone from the sets the valve is the only adjustable part left. Lengthening
// the far duct to 28 m raises the difference to (28 - 4) x 2.31 = 55.44 Pa, more than the valve
// can take up.
TEST_F(ZweiStraenge, AStrandThatCannotBeBalancedIsAnErrorOfItsTerminal) {
  entferneZeile("WoLuft/Sets_Verteiler/VERTEILER_160", "ML-VD75");
  entferneZeile("WoLuft/Sets_Durchlaesse/ZULUFT_DECKE", "ML-VOR125");
  durchlass(fern).setKanallaenge(28);
  rkRecalculate();
  EXPECT_THAT(hostMessages(), Contains(StartsWith("Das Lüftungssystem ist nicht ausführbar!")));
  EXPECT_THAT(durchlass(nah).getMeldungen(),
              Contains(HasSubstr("nicht mit dem eingebauten einstellbaren Bauteil")));
  // The far strand is the worst one and sets the target, so the error belongs to the near terminal
  // alone.
  EXPECT_THAT(durchlass(fern).getMeldungen(), IsEmpty());
  EXPECT_GT(root().getErrorCount(), 0);

  // A fixed outlet in place of the valve: 24 m x 2.31 Pa remain.
  setzeZelle("WoLuft/Sets_Durchlaesse/ZULUFT_DECKE", "RAVO_ZUV125_1", SetArtikelSpalte::Flags, "0x2004");
  rkRecalculate();
  EXPECT_THAT(
      durchlass(nah).getMeldungen(),
      Contains(AllOf(HasSubstr("(Zuluft) sind keine einstellbaren Bauteile"), HasSubstr("55.44 Pa"))));
}

TEST_F(ZweiStraenge, TheDeviceMustOvercomeTheWorstStrandAndItsOuterLeg) {
  CRAVOZentralgeraetSettingsElex& zone = zoneSettings();
  // Replaces the supply curve by a flat one with the same pressure at 0 and 200 m³/h, so the
  // pressure available at the zone's 60 m³/h equals the argument.
  const auto setzeKennlinie = [](double druck) {
    setzeZeilen("WoLuft/Sets_Zentralgeraete/GERAET_200/DruckverlustEmpfohlen/Zuluft",
                formatText(R"({"ML-G200": [[0, 200, -1], [%f, %f]]})", druck, druck));
    rkRecalculate();
  };
  // The outdoor leg: 2 m x 0.084 + (0.35 + 2.4) x 0.413 = 1.30 Pa. The curve falls by 20 Pa in 100 m³/h.
  EXPECT_THAT(getDruckverlustZusammenfassung(&fern),
              AllOf(StartsWith("Lüftungsgerät: "),
                    HasSubstr("Volumenstrom: 60.0 m³/h\r\nmax. externer Druckverlust: 138.0 Pa\r\n"),
                    HasSubstr("Außenluft: 1.3 Pa\r\nmax. Strangdruckverlust Zuluft: 37.4 Pa\r\n")));

  // The device has to provide 37.35 + 1.30 = 38.65 Pa. A curve at 38.7 Pa just suffices, while
  // 38.6 Pa falls short on the supply side, the only side whose curve was replaced.
  setzeKennlinie(38.7);
  EXPECT_EQ(getDruckverlustFehlertext(&fern), "");
  setzeKennlinie(38.6);
  EXPECT_THAT(getDruckverlustFehlertext(&fern),
              AllOf(HasSubstr("Zuluftseite"), Not(HasSubstr("Abluftseite"))));
  // A curve of zeros counts as no curve. The order of the calls matters, because the 38.6 Pa
  // expected below are left over from the one before.
  setzeKennlinie(0);
  EXPECT_TRUE(zone.istExternerDruckOk(Seite::Zuluft)) << "without a curve there is nothing to exceed";
  EXPECT_DOUBLE_EQ(zone.getVerfuegbarerExternerDruck(Seite::Zuluft), 38.6) << "the last value found stays";
}

// 1e308 is still a finite double, but the sum of two such values is not. The curve is ignored and
// the 138.0 Pa found by the original design remain.
TEST_F(ZweiStraenge, ACurveBeyondWhatADeviceReachesIsNoCurve) {
  setzeZeilen("WoLuft/Sets_Zentralgeraete/GERAET_200/DruckverlustEmpfohlen/Zuluft",
              R"({"ML-G200": [[0, 200, -1], [1e308, 1e308]]})");
  rkRecalculate();
  EXPECT_TRUE(zoneSettings().istExternerDruckOk(Seite::Zuluft));
  EXPECT_THAT(getDruckverlustZusammenfassung(&fern), HasSubstr("max. externer Druckverlust: 138.0 Pa\r\n"));
}

TEST_F(ZweiStraenge, AZoneWithoutTerminalsHasNoStrandsAndMovesNoAir) {
  CRAVOZentralgeraetSettingsElex& zone = zoneSettings();
  // Both values have to be above zero beforehand, otherwise the zeros checked at the end would not
  // show that the calculation resets them.
  ASSERT_GT(zone.getMaxStrangdruckverlust(Seite::Abluft), 0.0);
  ASSERT_GT(geraet().getDruckverlustAussenFortluft(Seite::Zuluft), 0.0);
  // Chained terminals go before the terminal they hang at.
  const std::vector<CLDurchlass*> enden = geraet().descendants<CLDurchlass>().toVector();
  for (auto ende = enden.rbegin(); ende != enden.rend(); ++ende) (*ende)->getParent()->RemoveChild(**ende);

  zone.berechneDruckverlusteUndAbgleich(false);
  for (const Seite seite : kBeideSeiten) {
    EXPECT_EQ(zone.getMaxStrangdruckverlust(seite), 0.0) << (seite == Seite::Zuluft ? "Zuluft" : "Abluft");
    EXPECT_EQ(geraet().getDruckverlustAussenFortluft(seite), 0.0)
        << (seite == Seite::Zuluft ? "Zuluft" : "Abluft");
  }
  EXPECT_EQ(zone.getErforderlicherExternerDruck(), 0.0);
}

TEST_F(ZweiStraenge, TheReportGivesLossesAndSettingsSideBySide) {
  durchlass(nah).setName("Ventil");
  geraet().setName("Gerät");
  // The figures follow from the breakdown above: the terminal has 4.295 + 17.0 = 21.29 Pa with the
  // valve set, the room duct 4 x 2.31 + 0.4 x 4.295 = 10.96 Pa and the distributor without its
  // spigot 0.46 Pa.
  const Bericht bericht = sammleStrangBericht(nah);

  EXPECT_THAT(
      bericht.links,
      IsSupersetOf(
          {"Raum:\tNah", "Durchlass:\tVentil", "Druckverlust, offen:\t23.49 $ Pa",
           "Druckverlust, eingestellt:\t35.99 $ Pa", "Druckverlust Durchlass, Drosseln offen:\t8.79 $ Pa",
           "Druckverlust Durchlass, Drosseln eingestellt:\t21.29 $ Pa",
           "Druckverlust Zuleitung, Drosseln eingestellt:\t10.96 $ Pa",
           "angeschlossen an Verteiler\tZVT (Geb.)", "Druckverlust Verteiler, Drosseln offen:\t0.46 $ Pa",
           "angeschlossen an Zentralgerät\tGerät"}));
  EXPECT_THAT(bericht.rechts,
              IsSupersetOf({"Ort:\t  Ventil $  ", "Artikelnummer:\t  ML-ZUV125 $  ",
                            "Einstellung:\t  8 mm $  ", "Druckverlust nach Abgleich:\t 17.00 $ Pa"}));
  EXPECT_THAT(bericht.rechts, Not(Contains(HasSubstr("Abhängige"))));

  const Bericht alle = sammleRaumBerichte(root());
  // The two columns are read side by side, so they need the same number of lines. The three rooms
  // have one terminal each and give three blocks.
  EXPECT_EQ(alle.links.size(), alle.rechts.size());
  EXPECT_THAT(alle.links, Contains(StartsWith("Raum:")).Times(3));
}

TEST_F(ZweiStraenge, TheFileListsEachStrandWithItsOwnComponents) {
  // The point in a terminal's name has to stay, whereas the one in the article text turns into a
  // decimal comma along with the numbers of its line.
  durchlass(nah).setName("Nah 1.2");
  setzeZelle("WoLuft/RAVO_Pseudoartikel", "ML-ST75", PseudoartikelSpalte::Text, "Stutzen 7.5 cm");
  const std::vector<std::string> zeilen = csvZeilen();

  EXPECT_EQ(fileNameOf(user.openedFiles.back()), "Druckverlustberechnung.csv");
  EXPECT_THAT(
      zeilen,
      IsSupersetOf({"Zuluft;;;;;;", ";Strang 2;;;;;", ";;;;Strangdruckverlust vor Abgleich;23,49;Pa",
                    ";;;;Strangdruckverlust nach Abgleich;35,99;Pa", ";;Durchlass: Nah 1.2;;;;",
                    ";;;Abstand Durchlass-Verteiler:;; 4,00;m", ";;;Anzahl Kanäle:;;1;",
                    ";;;;Zuluftventil DN 125, 1 x DN 75, eingestellt, Stellung: 8 mm; 17,00;Pa",
                    ";;;Gesamtvolumenstrom;; 60,00;m³/h", ";;;Abstand Verteiler-Lüftungsgerät:;; 2,00;m",
                    ";;;;Stutzen 7,5 cm; 30,00;m³/h"}));
  EXPECT_THAT(zeilen, Contains(";;;;; 2,58;Pa").Times(2)) << "each strand passes one of the two spigots";
}

// A separator or quote in a name puts the field in quotes with inner quotes doubled, and "%s" must
// come through unexpanded. An article text that starts with "=" gets an apostrophe in front, and
// its line break becomes a comma, so that one component stays one line.
TEST_F(ZweiStraenge, NamesAndArticleTextsCannotBreakOutOfTheirField) {
  durchlass(nah).setName("a;\"b\" %s");
  setzeZelle("WoLuft/RAVO_Pseudoartikel", "RAVO_ZUV125_1", PseudoartikelSpalte::Text, "=A1\r\nzwei");

  EXPECT_THAT(csvZeilen(),
              IsSupersetOf({R"(;;"Durchlass: a;""b"" %s";;;;)", ";;;;'=A1,zwei, offen; 4,50;Pa"}));
}

TEST_F(ZweiStraenge, AFileThatCannotBeWrittenIsReportedAndNotOpened) {
  // A folder of the same name occupies the path, which makes writing the file fail.
  ASSERT_TRUE(createFolders(tempFolder() + "Belegt.csv"));
  schreibeDruckverlustCsv(zuluft(), "Belegt.csv");

  EXPECT_THAT(user.openedFiles, IsEmpty());
  EXPECT_THAT(user.failures, ElementsAre(HasSubstr("Belegt.csv")));
}

using Berichte = AuslegungTest;

TEST_F(Berichte, AStrandThroughTPiecesListsEachOfThem) {
  // 25 outlets fill two distributors of twelve and put one terminal at a third. On its way to the
  // unit the last strand therefore carries 120 + 10 = 130 m³/h after the first junction and 250
  // m³/h after the second.
  for (int i = 0; i < 25; ++i) addRoom("Kammer", RoomUse::Living, 10);
  legeAus("ZENTRAL", "GERAET_350");
  schreibeDruckverlustCsv(zuluft());
  const std::string datei = fileContent(user.openedFiles.back());

  EXPECT_THAT(
      datei.substr(datei.find(";Strang 25;")),
      AllOf(HasSubstr(";;;Gesamtvolumenstrom;; 130,00;m³/h"), HasSubstr("Abstand T-Stück-T-Stück:"),
            HasSubstr(";;;Gesamtvolumenstrom;; 250,00;m³/h"), HasSubstr("Abstand T-Stück-Lüftungsgerät:")));
}

// Large enough that a strand meets its components in another order than the one they were made in.
TEST_F(Berichte, EachStrandShowsTheComponentsThatItsLossCounted) {
  // Builds 25 floors of ten rooms that alternate between supply and extract, which gives 125
  // strands on the supply side.
  for (int i = 0; i < 250; ++i) {
    if (i % 10 == 0) addFloor(formatText("Geschoss %d", i / 10));
    addRoom(formatText("Raum %d", i + 1), i % 2 == 0 ? RoomUse::Living : RoomUse::Bath, 14);
  }
  legeAus();
  schreibeDruckverlustCsv(zuluft());
  const std::string datei = fileContent(user.openedFiles.back());

  std::size_t anfang = 0;
  int strang = 0;
  for (const CLDurchlass& durchlass : zuluft().descendants<CLDurchlass>()) {
    // Terminals without a room have no strand in the file. Counting them would put strang out of
    // step with the numbers written there.
    if (!durchlass.hatRaum()) continue;
    // The search resumes at the previous strand, and the closing semicolon keeps "Strang 1" from
    // matching "Strang 10".
    anfang = datei.find(formatText(";Strang %d;", ++strang), anfang);
    ASSERT_NE(anfang, std::string::npos);
    // The block ends where the next strand begins. For the last strand find returns npos, and
    // substr cuts the oversized length to what is left of the file.
    const std::string_view block =
        std::string_view(datei).substr(anfang, datei.find(";Strang ", anfang + 1) - anfang);
    for (const CRAVOBautMitDruckverl* bauteil : durchlass.getStrangbauteile()) {
      const std::string zeile = replaceAll(
          formatText(";;;;%s; %.2f;", getArtikelText(bauteil->artikel), bauteil->volumenstrom), ".", ",");
      EXPECT_TRUE(contains(block, zeile)) << "strand " << strang << " lacks " << zeile;
    }
  }
  // Makes sure that the loop really compared strands and did not pass for want of terminals.
  EXPECT_GT(strang, 100);
}

TEST_F(Berichte, RoundingNoiseIsNoShortfall) {
  EXPECT_THAT(getNennlueftungWarnung(120, 110),
              HasSubstr("von 120 m³/h wird nicht erreicht, sondern nur 110 m³/h"));
  EXPECT_EQ(getNennlueftungWarnung(120, 119.99999999999), "");
}

// ML-ZV160 is expected in neither list although its quantity is passed in as well, because it is
// one of the computed quantities.
TEST_F(Berichte, QuantitiesOutsideTheirRangeAreListedUnlessComputed) {
  const MengenMap mengen{{handleVon("ML-ABH"), 1}, {handleVon("ML-VD75"), 19}, {handleVon("ML-ZV160"), 5}};
  const MengenAusserhalb ausserhalb =
      getArtikelMengenText(handleVon("VERTEILER_160"), Klasse::Verteiler, mengen);

  EXPECT_THAT(ausserhalb.unterMinimum, ElementsAre("Artikel: ML-ABH, aktuelle Menge: 1.00"));
  EXPECT_THAT(ausserhalb.ueberMaximum, ElementsAre("Artikel: ML-VD75, aktuelle Menge: 19.00"));
}

}  // namespace
}  // namespace ravo
