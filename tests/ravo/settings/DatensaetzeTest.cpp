#include <gmock/gmock.h>

#include <cmath>

#include "platform/common/Format.h"
#include "platform/host/ProjectFile.h"
#include "ravo/design/Projektauslegung.h"
#include "ravo/network/CLTStueck.h"
#include "ravo/settings/Datensatzfelder.h"
#include "support/EngineTest.h"
#include "support/Testkatalog.h"

namespace ravo {
namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using Felder = std::vector<std::string>;

Felder felderVon(const CProElex& settings) {
  CProAttBase satz;
  settings.writeAttribute(satz);
  return satz.fields();
}

/// The reason for which the record was rejected; empty when it was taken.
std::string lies(CProElex& settings, Felder felder) {
  CProAttBase satz(std::move(felder));
  EXPECT_TRUE(settings.readAttribute(settings.GetKey(), satz));
  return satz.rejection();
}

class Datensaetze : public EngineTest {
 protected:
  Datensaetze() {
    ladeTestkatalog(R"({"rows": {"A": [1], "B": [1], "C": [1], "D": [1], "E": [1], "F": [1], "G": [1],
                                 "H": [1], "I": [1], "J": [1], "K": [1], "L": [1], "M": [1], "N": [1]}})");
  }
};

TEST_F(Datensaetze, ArticlesCarryTheNameOfTheOpenCatalog) {
  EXPECT_EQ(artikelAlsText(handleVon("A")), "Test\\A");
  EXPECT_EQ(artikelAusText("Test\\A"), handleVon("A"));
  for (const ArtikelHandle keiner : {0U, kManuell}) EXPECT_EQ(artikelAusText(artikelAlsText(keiner)), 0U);
  EXPECT_EQ(artikelAusText("Test\\Unbekannt"), 0U);

  const ArtikelHandle a = handleVon("A");
  globalSettings().setKatalog(0);
  EXPECT_EQ(artikelAlsText(a), "A");
}

TEST_F(Datensaetze, CountThatTheRecordCannotHoldRejectsIt) {
  for (const char* anzahl : {"2", "2147483647", "-1"}) {
    CProAttBase satz({anzahl, "Test\\A", "1.5", "Test\\B"});
    MengenMap mengen;
    DatensatzLeser(satz).mengen(mengen);
    EXPECT_THAT(mengen, IsEmpty()) << anzahl;
    EXPECT_NE(satz.rejection(), "") << anzahl;
  }
}

TEST_F(Datensaetze, WriterNeverMakesAFileUnreadable) {
  CProAttBase satz;
  DatensatzSchreiber schreiber(satz);
  schreiber.feld(std::nan(""));
  schreiber.nichtNegativ(-2.0, Limits::kLengthM);
  schreiber.nichtNegativ(1e308, Limits::kLengthM);
  schreiber.mengen({{handleVon("A"), HUGE_VAL}, {handleVon("B"), -1e308}});
  EXPECT_THAT(satz.fields(), ElementsAre("0", "0", "1000", "2", "Test\\A", "0", "Test\\B", "-100000"));
}

TEST_F(Datensaetze, GlobalSettingsKeepTheStoredLevelWhileZonesAreOff) {
  const Felder felder{"2", "Test\\B", "Werk", "Test\\Lueftung", "0", "Test", "0", "0", "1"};
  const MatNode katalog = globalSettings().getKatalog();
  globalSettings().setKatalog(0);

  EXPECT_EQ(lies(globalSettings(), felder), "");
  EXPECT_EQ(globalSettings().getLueftungszonenEbene(), Zonenebene::Projekt);
  EXPECT_EQ(globalSettings().getKatalog(), katalog);
  EXPECT_EQ(globalSettings().getPreset(), handleVon("B"));
  EXPECT_EQ(globalSettings().getDatensatzName(), "Werk");
  EXPECT_FALSE(globalSettings().getDinUebernahme());
  EXPECT_EQ(felderVon(globalSettings()), felder);

  for (const char* preset : {"manuell", "Test\\Entfallen"}) {
    lies(globalSettings(), {"0", preset});
    EXPECT_EQ(globalSettings().getPreset(), kManuell);
    EXPECT_EQ(felderVon(globalSettings())[1], "manuell");
  }
}

TEST_F(Datensaetze, RoomData) {
  CRAVORaumdatenElex raum;
  EXPECT_THAT(felderVon(raum), ElementsAre("4", "0", "9"));

  EXPECT_EQ(lies(raum, {"2", "42.5", "7"}), "");
  EXPECT_EQ(raum.getRaumart(), Raumart::Abluft);
  EXPECT_EQ(raum.getVolumenstrom(), 42.5);
  EXPECT_EQ(raum.getKanallaenge(), 7.0);
  EXPECT_THAT(felderVon(raum), ElementsAre("2", "42.5", "7"));

  EXPECT_NE(lies(raum, {"2", "-1", "7"}), "");
  CProAttBase fremd({"0"});
  EXPECT_FALSE(raum.readAttribute("RAVODURCHLASS", fremd));
  EXPECT_EQ(raum.getRaumart(), Raumart::Abluft);
}

TEST_F(Datensaetze, ZoneSettingsHaveEachFieldInItsPlace) {
  // clang-format off
  const Felder felder{
      "120", "1", "Test\\B", "Test\\C", "Test\\E", "Test\\D", "Test\\H", "Test\\N", "Test\\F", "Test\\G", "Test\\A",
      "0", "1",
      "1", "Test\\A", "1.5",   "1", "Test\\B", "2.5",   "2", "Test\\A", "3", "Test\\C", "4",
      "1", "1", "Test\\A",     "1", "2", "Test\\B",     "0",
      "1", "3", "1", "0.25", "1", "2.7", "1", "0", "1", "1", "0",
      "Test\\I", "Test\\K", "Test\\J", "Test\\L", "2", "Test\\M",
      "1", "Test\\D", "6",     "1", "7", "Test\\E",
      "links;|\r\n", "rechts"};
  // clang-format on
  CRAVOZentralgeraetSettingsElex zone;
  EXPECT_EQ(lies(zone, felder), "");
  EXPECT_EQ(felderVon(zone), felder);

  std::string sets;
  for (const int code : {0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15}) {
    sets += MatGetArtikelKey(zone.getArtikelsetId(Abschnitt{code}));
  }
  EXPECT_EQ(sets, "ABCDEFGHIJKLM");
  EXPECT_EQ(zone.mengen(Geraeteteil::Aussenluft), (MengenMap{{handleVon("B"), 2.5}}));
  EXPECT_EQ(zone.auswahl(Geraeteteil::Geraet), (AuswahlMap{{1, handleVon("A")}}));
  EXPECT_EQ(zone.auswahl(Geraeteteil::Bedienelement), (AuswahlMap{{7, handleVon("E")}}));
  EXPECT_TRUE(zone.getAussenluftFlachdach() && zone.getAussenluftErdwaerme() &&
              zone.getFortluftWanddurchfuehrung() && zone.getZuluftFussbodenWanddurchlass());
  EXPECT_FALSE(zone.getAussenluftWanddurchfuehrung() || zone.getFortluftFlachdach() ||
               zone.getZusatzoption());
  EXPECT_EQ(zone.getLueftungszonenModus(), Zonenebene::Wohnung);
  EXPECT_EQ(zone.getUnterverteilungsEbene(), ProType::Section);
  EXPECT_EQ(zone.getAnpassungsfaktor(), 0.25);
  EXPECT_EQ(zone.getKommentarRechts(), "rechts");

  zone.initialisiere();
  EXPECT_EQ(felderVon(zone), felderVon(CRAVOZentralgeraetSettingsElex()));
}

TEST_F(Datensaetze, ZoneSettingsFillInWhatARecordLeavesAtZero) {
  Felder felder = felderVon(CRAVOZentralgeraetSettingsElex());
  ASSERT_EQ(felder.size(), 40U);
  for (const int nummer : {20, 25, 35}) felder[nummer - 1] = "0";

  CRAVOZentralgeraetSettingsElex zone;
  lies(zone, felder);
  EXPECT_TRUE(zone.getDezentraleVerteilungErlaubt());
  EXPECT_EQ(zone.getPresetWertDerZone(), 2.3);
  EXPECT_EQ(zone.getUnterverteilungsEbene(), ProType::Dwelling);

  // Each is written as it will be read, so that a saved project writes back the same.
  zone.setDezentraleVerteilungErlaubt(false);
  const Felder geschrieben = felderVon(zone);
  lies(zone, geschrieben);
  EXPECT_EQ(felderVon(zone), geschrieben);
}

TEST_F(Datensaetze, SavingALoadedProjectChangesNothing) {
  loadExample("mehrfamilienhaus.json");
  const std::string gespeichert = rkProjectText();
  saveAndReload();
  EXPECT_EQ(rkProjectText(), gespeichert);
}

/// The project text with one field of the first record of its kind replaced; from the end for a negative
/// index.
std::string mitFeld(const std::string& projekt, std::string_view schluessel, int index,
                    std::string_view wert) {
  const std::size_t satz = projekt.find(formatText("\"%s\": [", schluessel));
  std::vector<std::pair<std::size_t, std::size_t>> felder;
  for (std::size_t i = projekt.find('[', satz) + 1; projekt[i] != ']'; ++i) {
    if (projekt[i] != '"') continue;
    const std::size_t anfang = i;
    for (++i; projekt[i] != '"'; ++i) i += projekt[i] == '\\' ? 1 : 0;
    felder.emplace_back(anfang, i + 1 - anfang);
  }
  const auto [stelle, laenge] = felder.at(index < 0 ? felder.size() + index : index);
  return std::string(projekt).replace(stelle, laenge, formatText("\"%s\"", wert));
}

using Projektdatei = EngineTest;

// The file holds every element class and every field that the records keep, each away from its default:
// floors of their own height and slab, rooms with every measure, a use by code and kinds of their own, a
// template, a preset, a zone with comments, quantities and choices of its device, legs and control set, an
// adjustment factor and further options, T-pieces at a floor, a distributor with a set and one marked
// changed, a terminal with its own text, outlets and duct length, and in each element class quantities and
// choices of its own. Only the fields that reading ignores hold what is written anyway.
TEST_F(Projektdatei, AFileWithEveryFieldSetIsWrittenBackByteForByte) {
  const std::string datei = fileContent(testFilePath("every-field.json"));
  ASSERT_TRUE(rkLoadProjectText(datei));
  EXPECT_THAT(user.failures, IsEmpty());
  EXPECT_FALSE(rkGetAktProjekt()->hasDroppedContent());
  EXPECT_FALSE(rkGetAktProjekt()->isModified());
  EXPECT_EQ(firstDifference(datei, rkProjectText()), "");

  // What the file holds is what the project holds.
  const auto& eg = static_cast<const Geschoss&>(elementNamed("EG"));
  EXPECT_EQ(eg.getvDeDicke(), 0.3);
  for (const CLTStueck& tstueck : plant().descendants<CLTStueck>()) EXPECT_EQ(tstueck.getOrtId(), eg.getId());
}

TEST_F(Projektdatei, ANumberThatNoBuildingHasRefusesTheFile) {
  loadExample("einfamilienhaus.json");
  ASSERT_TRUE(legeProjektAus({"Musterluft", "ZENTRAL", ""}));
  const std::string projekt = rkProjectText();
  struct Fall {
    std::string_view satz;
    int feld;
    std::string_view wert;
    std::string_view grund;
  };
  const Fall faelle[] = {
      {"RAVORAUMDATEN", 1, "1e308", "Feld 2: die Zahl muss zwischen 0 und 100000 liegen"},
      {"RAVORAUMDATEN", 2, "1e308", "Feld 3: die Zahl muss zwischen 0 und 1000 liegen"},
      {"RAVODURCHLASS", 0, "1e308", "Feld 1: die Zahl muss zwischen -100000 und 100000 liegen"},
      // The length of the duct that the terminal keeps when no duct of its own is counted.
      {"RAVODURCHLASS", 29, "1e308", "Feld 30: die Zahl muss zwischen -1000 und 1000 liegen"},
      // The length of the duct at the terminal's connection.
      {"RAVODURCHLASS", -2, "-1e308", "die Zahl muss zwischen -1000 und 1000 liegen"},
      {"RAVOVERTEILER", 14, "1e308", "Feld 15: die Zahl muss zwischen -100000 und 100000 liegen"},
      // The length of the distributor's supply duct.
      {"RAVOVERTEILER", -7, "1e308", "die Zahl muss zwischen -1000 und 1000 liegen"},
  };
  for (const auto& [satz, feld, wert, grund] : faelle) {
    SCOPED_TRACE(formatText("%s %d", satz, feld));
    const Status geladen = rkLoadProjectText(mitFeld(projekt, satz, feld, wert));
    EXPECT_THAT(geladen.reason(), AllOf(HasSubstr(formatText("\"%s\": Feld", satz)), HasSubstr(grund)));
    EXPECT_EQ(rkProjectText(), projekt);
  }
  ASSERT_TRUE(rkLoadProjectText(mitFeld(projekt, "RAVORAUMDATEN", 2, "1000")));
}

}  // namespace
}  // namespace ravo
