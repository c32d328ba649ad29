/*
 * Tests the checker that examines catalogs section by section and writes its findings to a log.
 * The shipped catalogs must pass every section. For the findings, a test plants one fault in a
 * copy of a catalog, runs the checker on the copy, and looks for the section's heading and the
 * line that names the place. It also counts the sections that still report OK, so a fault that
 * spills over into other sections is noticed.
 */
#include "ravo/output/check/Katalogpruefung.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>

#include "platform/catalog/Mat.h"
#include "platform/common/Files.h"
#include "platform/common/Format.h"
#include "platform/common/Text.h"
#include "support/ProjectTest.h"

namespace ravo {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// The number of sections that report OK for one catalog without faults. A section added to or
// taken out of the checker changes it.
constexpr int kAbschnitte = 24;

int zaehleInOrdnung(const Pruefprotokoll& protokoll) {
  // A section without findings writes an entry that begins with a line break and "OK:". Headings
  // and findings begin differently and are not counted.
  return static_cast<int>(std::ranges::count_if(
      protokoll.eintraege, [](const std::string& eintrag) { return eintrag.starts_with("\r\nOK:"); }));
}

/// With runs of blanks as one, so that neither the catalog's nor the log's columns matter.
std::string ohneFuellung(std::string text) {
  // unique keeps the first blank of a run and moves the rest of the text forward, so "a   b"
  // becomes "a b". Tabs and line breaks stay as they are.
  const auto rest = std::ranges::unique(text, [](char a, char b) { return a == ' ' && b == ' '; });
  text.erase(rest.begin(), rest.end());
  return text;
}

class Katalogpruefung : public ProjectTest {
 protected:
  // The copied catalog must not stay loaded for the tests that follow.
  ~Katalogpruefung() override { MatUnloadCatalogs(); }

  /// Checks a copy of a catalog in which a text is replaced wherever it stands.
  static Pruefprotokoll pruefeMit(std::string_view alt, std::string_view neu,
                                  const std::string& katalog = "Musterwerk") {
    const std::string vorlage = dataFolder() + "Lueftung/Kataloge/" + katalog + "/";
    // Blanks are reduced before the replacement, so the texts to be replaced must be written with
    // single blanks too, even where the catalog aligns its columns.
    const std::string text = ohneFuellung(fileContent(vorlage + "catalog.json"));
    // If the catalog changes and the text is gone, the replacement would do nothing. This names
    // the cause before the later expectations fail.
    EXPECT_TRUE(contains(text, alt));
    const std::string ordner = scratchFolder() + "Kopie/";
    EXPECT_TRUE(createFolders(ordner));
    // The pictures are linked rather than copied, since only catalog.json differs. Without them
    // the section on missing article pictures would report findings as well.
    std::filesystem::create_directory_symlink(vorlage + "BMP", ordner + "BMP");
    EXPECT_TRUE(writeFile(ordner + "catalog.json", replaceAll(text, alt, neu)));

    // Catalogs of an earlier case have to go before the copy is loaded and selected; the checker
    // then works on the current catalog.
    MatUnloadCatalogs();
    // Comparing the reason with an empty text shows in the failure why the copy could not be
    // loaded, for example after a replacement that breaks the JSON.
    EXPECT_EQ(MatLoadCatalogFile(ordner + "catalog.json").reason(), "");
    MatSelectCatalog(MatGetCatalogRoot(ordner + "catalog.json"));
    Pruefprotokoll protokoll;
    pruefeKatalogdaten(protokoll);
    return protokoll;
  }
};

TEST_F(Katalogpruefung, TheShippedCatalogsPassEverySection) {
  const Pruefprotokoll protokoll = pruefeAlleKataloge();

  const std::string log = join(protokoll.eintraege, "\n");
  EXPECT_FALSE(protokoll.beanstandet) << log;
  // Both shipped catalogs write into one log, so there are 2 * 24 = 48 sections that report OK.
  EXPECT_EQ(zaehleInOrdnung(protokoll), 2 * kAbschnitte);
  // The entries are read by index below, so a shorter log has to stop the test here.
  ASSERT_GE(protokoll.eintraege.size(), 2U);
  EXPECT_THAT(protokoll.eintraege[0], StartsWith("Prüfung der geladenen MMDs"));
  EXPECT_EQ(protokoll.eintraege[1], "Hersteller: Musterluft\r\n");
  EXPECT_THAT(log, HasSubstr("Hersteller: Musterwerk\r\n"));

  zeigePruefprotokoll(protokoll);
  // Showing the log writes it to a file in the temporary folder and opens that; the test reads the
  // file back through the path recorded for the user.
  ASSERT_THAT(user.openedQuietly, ElementsAre(tempFolder() + "Strukta_RAVO_LogFile.txt"));
  EXPECT_THAT(fileContent(user.openedQuietly[0]), HasSubstr("OK:       Es fehlen keine Pseudoartikel."));
}

TEST_F(Katalogpruefung, TheProjectsCatalogStaysTheCurrentOne) {
  const std::string pfad = dataFolder() + "Lueftung/Kataloge/Musterluft/catalog.json";
  ASSERT_TRUE(MatLoadCatalogFile(pfad));
  MatSelectCatalog(MatGetCatalogRoot(pfad));

  // The check goes through several catalogs and has to put back the one that was selected before.
  pruefeAlleKataloge();

  EXPECT_EQ(MatGetCurrentCatalog(), MatGetCatalogRoot(pfad));
}

TEST_F(Katalogpruefung, EachPlantedFaultIsReportedInItsSection) {
  // Each case replaces one text and expects a heading and a line. In the quantities of MW1200 the
  // numbers after null are minimum, maximum and default: "2, 0" before the default of 1 puts it
  // below the minimum, and "0, 0" puts it above the maximum. The expected texts have single blanks
  // because the log is reduced the same way.
  const struct {
    std::string_view alt;
    std::string_view neu;
    std::string_view ueberschrift;
    std::string_view zeile;
    // The number of sections that no longer report OK. Renaming the preset STANDARD upsets two of
    // them, the other cases one.
    int betroffeneAbschnitte = 1;
  } fehler[] = {
      {"MW1200", "P_SIPHON", "Fehler: Fehlende Pseudoartikel:", " P_SIPHON WERK_180 Kondensatsiphon"},
      {"MW1200", "RAVO_SIPHON", "werden noch nicht aufgelöst:", " RAVO_SIPHON WERK_180"},
      {R"("MW1200": [0, null, 1, 1, 1, 0, 0, 0, 0, "0x0"])", R"("MW1200": {"9": "0x10"})",
       "Artikel ohne Kalkulationstabelle:", " MW1200 WERK_180"},
      {R"("RAVO_KAPPE_4": {"rows")", R"("VERWAIST": {}, "RAVO_KAPPE_4": {"rows")",
       "Fehlende Kalkulationstabellen in der", "\nVERWAIST\n"},
      {R"("RAVO_KAPPE_4": [0, 0])", R"("MW1200": [0, 0], "RAVO_KAPPE_4": [0, 0])",
       "ohne entsprechende Tabelle:", "\nMW1200\n"},
      {R"(-1, 0, 0, 0, 0, "0x9C"])", R"(0, 0, 0, 0, 0, "0xD"])", "Hinweis: Kalkulationstabellen ohne",
       "\nRAVO_KAPPE_4\nRAVO_KAPPE_10\n"},
      {R"("HAUPT": {"0")", R"("LEER": {}, "HAUPT": {"0")",
       "fehlen in Sets_Luftkanaele\r\nArtikelnummer:", "\nLEER\n"},
      {R"("STANDARD": {"rows")", R"("Standard": {"rows")", "fehlen in der Übersicht zu Presets\n",
       "\nStandard\n", 2},
      {R"("KASTEN_4", null])", R"("KASTEN_4", "VERTIPPT"])", "Bei folgenden Presets wurden Vorgaben gemacht",
       "STANDARD:\nWERK_180:\n Unterverteiler VERTIPPT"},
      {R"("1": "NW90", "2": "NW90")", R"("1": "NW150", "2": "NW90")",
       "Preset \"STANDARD\"\n Lüftungsgerät: WERK_180",
       "der Raumverteilung RAUM paßt nicht zur Ausgangsdimension des Zentralverteilers KASTEN_4!"},
      {R"("HAUPT", null,)", R"("HAUPT", "HAUPT",)", "Fehler in den Preseteinstellungen:",
       "der Unterverteilung HAUPT paßt nicht zur Ausgangsdimension des Zentralverteilers KASTEN_4!"},
      {R"("MW1200": [0, null, 1, 1,)", R"("MW1200": [0, null, 2, 0,)",
       "Die Defaultmenge von Artikel \t MW1200", "WERK_180 ist kleiner als die minimale Menge.\nFehler:"},
      {R"("MW1200": [0, null, 1, 1,)", R"("MW1200": [0, null, 0, 0,)", "MW1200",
       "größer als die maximale Menge."},
      {R"("MW1200": [0, null, 1, 1, 1,)", R"("MW1200": [0, null, 0, 1, 0,)",
       "eine Defaultmenge von 0 angegeben", " MW1200 WERK_180"},
      {R"("0x8024")", R"("0x8020")", "fehlt eine Zuordnung zu Zuluft und/oder Abluft:", " MW4010 ZULUFT"},
      {R"("0x822C")", R"("0x8220")", "fehlt eine Zuordnung zu Zuluft und/oder Abluft:", " MW2153 AUSSEN"},
      {R"("0x112024")", R"("0x112824")", "Küchendurchlässe befinden sich in Zuluftsets:", " MW4001 ZULUFT"},
      {R"("0x112028")", R"("0x111028")", "Fußbodendurchlässe befinden sich in Abluftsets:", " MW4002 ABLUFT"},
      {R"("RAVO_KAPPE_4": [0, 0])", R"("RAVO_KAPPE_4": [0, 3])",
       "Probleme mit den Führungsartikeln:", " RAVO_KAPPE_4 KASTEN_4 \tkeine Führungsartikel angegeben."},
      {"Kondensatsiphon", "", "Warnung: Artikel ohne Kurztext:", " MW1200 WERK_180"},
      {R"("MW2090": {"1": 1})", R"("MW2091X": {"1": 1})", "Luftkanalsets ohne Luftkanal:", "\nRAUM\n"},
      {R"("MW1200": [0, null, 1, 1, 1,)", R"("MW1200": [0, null, -1, 1, -1,)",
       "als Defaultmenge -1 eingetragen", " MW1200 WERK_180"},
      {R"("MW4010": [0,)", R"("MW4010": [1,)",
       "vermutlich um nichtklassifizierte Durchlässe:", " MW4010 KUECHE"},
      {R"("0x9C")", R"("0x1C")", "von welchem Anschluss die Menge abhängig ist:", " RAVO_KAPPE_4 KASTEN_4"},
      {R"("0x9C")", R"("0x9D")",
       "wird berechnet und ist zugleich manuell änderbar:", " RAVO_KAPPE_10 KASTEN_10"},
      {R"("MW2091": [ 0.4,)", R"("MW2091X": [0.4,)",
       "keine Druckverlusttabellen zugeordnet:", " MW2091 RAUM"},
      {R"("0x822C")", R"("0x22C")", "ob sie einstellbar oder nicht einstellbar sind:", " MW2153 AUSSEN"},
      {"Deckel.png", "Fehlt.png", "Es fehlen die Artikelbilder", "verlinkt).\nMW3090\n\r\n"},
      {R"("Presets":)", R"("Vorgaben":)", "Die Überprüfung der Presets",
       "da die Tabelle der Presets nicht gefunden"},
      {R"("Sets_Durchlaesse":)", R"("Ventile":)", "Es konnte nicht überprüft werden",
       "Durchlasssets Durchlässe"},
      {R"("Zuluft": {"rows": {"MW1018": [[0, 90, 126, 180, -1], [140,)",
       R"("Zuluft": {"rows": {"MW1018": [[0, 90, 126, 180, -1], [-1e308,)",
       "Folgende Kennlinien haben Punkte, die kein Lüftungsgerät erreicht", "\n MW1018 WERK_180 Zuluft\n"},
      {R"("Abluft": {"rows": {"MW1032": [[0, 160,)", R"("Abluft": {"rows": {"MW1032": [[0, 1e6,)",
       "Folgende Kennlinien haben Punkte", "\n MW1032 WERK_320 Abluft\n"},
      {R"("MW1200": [0, null, 1, 1,)", R"("MW1200": [0, null, 1, 1e308,)",
       "Folgende Werte übersteigen, was ein Lüftungssystem haben kann", " WERK_180 MW1200 maximale Menge"},
      {"[[0, 4], [1, 3]", "[[0, 4], [1, 1e308]", "Folgende Werte übersteigen",
       " RAVO_KAPPE_4 Zeile 2 Spalte 2"},
      {R"("MW2092": [1, 1, 8, 8])", R"("MW2092": [1, 1, 8, 1e6])", "Folgende Werte übersteigen",
       " Drossel MW2092 maximale Stellung Abluft"},
  };
  for (const auto& fall : fehler) {
    SCOPED_TRACE(fall.ueberschrift);
    const Pruefprotokoll protokoll = pruefeMit(fall.alt, fall.neu);

    const std::string log = ohneFuellung(join(protokoll.eintraege, "\n"));
    EXPECT_TRUE(protokoll.beanstandet);
    // Together with the texts below this shows that the fault is found in its own section and that
    // the others still pass.
    EXPECT_EQ(zaehleInOrdnung(protokoll), kAbschnitte - fall.betroffeneAbschnitte) << log;
    EXPECT_THAT(log, HasSubstr(std::string(fall.ueberschrift)));
    EXPECT_THAT(log, HasSubstr(std::string(fall.zeile)));
  }
}

TEST_F(Katalogpruefung, AValueWithWhichTheCalculationGivesNoNumberIsNamed) {
  // The values can be read as numbers or formulas, but lead to infinity or to no number: a divisor
  // of 0 or close to it, a root of a negative number, or a value near the largest double that
  // overflows when calculated with. Where one replacement spoils several values, separate cases
  // look for their lines.
  const struct {
    std::string_view alt;
    std::string_view neu;
    std::string_view zeile;
    const char* katalog = "Musterwerk";
  } faelle[] = {
      {"[1, 0, 0, 0, 1]", "[1, 0, 0, 1e-300, 1]", " Lueftung Einstellungen Luftgeschwindigkeit"},
      {"[1, 0, 0, 0, 1]", "[1, 0, 0, 1.7e308, 1]", " Lueftung Einstellungen Luftgeschwindigkeit"},
      {"\"Preset_Zentral\", 0, 2.7]", "\"Preset_Zentral\", 0, 0]", " Presets ZENTRAL Luftgeschwindigkeit",
       "Musterluft"},
      {"\"Preset_Zentral\", 0, 2.7]", "\"Preset_Zentral\", 0, 1.7e308]",
       " Presets ZENTRAL Luftgeschwindigkeit", "Musterluft"},
      {"\"MW2090\": [\"2.47*(V/50)^1.81\"]", "\"MW2090\": [\"V/0.0\"]",
       " Druckverluste/einfach/Abluft MW2090 V/0.0"},
      {"\"MW2090\": [\"2.47*(V/50)^1.81\"]", "\"MW2090\": [\"(0.0-1.0)^0.5\"]",
       " Druckverluste/einfach/Zuluft MW2090 (0.0-1.0)^0.5"},
      {"\"MW2153\": [ 2.5, 2.2, 176.7]", "\"MW2153\": [ 2.5, 2.2, 1e-300]", " Formteile MW2153 Zeta Abluft"},
      {"\"6\": 40, \"7\": 180,", "\"6\": 40, \"7\": 1.7e308,",
       " Sets_Zentralgeraete WERK_180 maximaler Volumenstrom"},
      {"[0, 8, 0, 0, 8, 0]", "[0, 1e308, 0, 0, 8, 1e308]", " Lueftung Druckverlusttoleranzen Prozent 1"},
      {"[0, 8, 0, 0, 8, 0]", "[0, 1e308, 0, 0, 8, 1e308]", " Lueftung Druckverlusttoleranzen Pa 2"},
  };
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.neu);
    const Pruefprotokoll protokoll = pruefeMit(fall.alt, fall.neu, fall.katalog);
    const std::string log = ohneFuellung(join(protokoll.eintraege, "\n"));
    EXPECT_TRUE(protokoll.beanstandet);
    // All these faults belong to the same section, so exactly one section fails whatever kind of
    // value is spoiled.
    EXPECT_EQ(zaehleInOrdnung(protokoll), kAbschnitte - 1) << log;
    EXPECT_THAT(log, HasSubstr("Mit folgenden Werten ergibt die Berechnung keine Zahl"));
    EXPECT_THAT(log, HasSubstr(std::string(fall.zeile)));
  }
}

TEST_F(Katalogpruefung, AQuantityFactorBeyondAnyPartsListIsNamed) {
  const Pruefprotokoll protokoll =
      pruefeMit(R"("ML-DR75": {"rows": {"ML-DR75": {"1": 2}}})",
                R"("ML-DR75": {"rows": {"ML-DR75": {"1": 1e308}}})", "Musterluft");

  // The log counts rows and columns from 1, so the entry with the key "1" is reported as column 2.
  EXPECT_TRUE(protokoll.beanstandet);
  EXPECT_THAT(ohneFuellung(join(protokoll.eintraege, "\n")),
              HasSubstr("die Berechnung begrenzt sie:\n ML-DR75 Zeile 1 Spalte 2\n"));
}

TEST_F(Katalogpruefung, ASymbolThatNoPlanCanShowIsNamed) {
  const std::string vorlage = dataFolder() + "Lueftung/Kataloge/Musterluft/";
  // Besides a width that is far too large, this covers texts that give infinity or no number, an
  // overflow, zero and a negative width.
  for (const std::string_view breite : {"1e308mm", "inf", "NaN", "1e999", "0", "-150"}) {
    SCOPED_TRACE(breite);
    const std::string ordner = scratchFolder() + "Kopie/";
    // The folder is left over from the previous width, and copying onto existing files would fail.
    std::filesystem::remove_all(ordner);
    // This is a full copy rather than a link to the pictures, because the symbol itself is changed
    // and writing through a link would alter the shipped catalog.
    std::filesystem::copy(vorlage, ordner, std::filesystem::copy_options::recursive);
    const std::string symbol = ordner + "BMP/CustomSVG/ML-DV160_Zuluft.svg";
    ASSERT_TRUE(writeFile(
        symbol, replaceAll(fileContent(symbol), R"(width="150")", formatText(R"(width="%s")", breite))));

    MatUnloadCatalogs();
    ASSERT_TRUE(MatLoadCatalogFile(ordner + "catalog.json"));
    MatSelectCatalog(MatGetCatalogRoot(ordner + "catalog.json"));
    Pruefprotokoll protokoll;
    pruefeKatalogdaten(protokoll);

    const std::string log = join(protokoll.eintraege, "\n");
    EXPECT_EQ(zaehleInOrdnung(protokoll), kAbschnitte - 1) << log;
    EXPECT_THAT(
        log,
        HasSubstr("größer als jeder Luftmengenplan; der Plan verwendet sie nicht:\nML-DV160_Zuluft.svg\n"));
  }
}

TEST_F(Katalogpruefung, AnArticleInSeveralSetsIsListedOnceWhateverItsKeyLooksLike) {
  // The key is longer than the column of 30 that the next row shows, and it contains blanks. It
  // must appear whole and must not be split or cut.
  const std::string schluessel = "P_mit Leerzeichen und über dreißig Zeichen";

  const Pruefprotokoll protokoll = pruefeMit("MW1200", schluessel);

  const std::string rand(10, ' ');
  const auto gefuellt = [](std::string text, std::size_t breite) {
    // The text must not be longer than the width, because the difference is unsigned. The long key
    // is therefore put in front without filling.
    return text.append(breite - text.size(), ' ');
  };
  ASSERT_GE(protokoll.eintraege.size(), 5U);
  EXPECT_EQ(protokoll.eintraege[2],
            rand + schluessel + gefuellt("WERK_180", 30) + gefuellt("Kondensatsiphon", 100));
  // The second set with the same article gets a row with an empty key column and no short text,
  // and the entry after it closes the list.
  EXPECT_EQ(protokoll.eintraege[3], rand + gefuellt("", 30) + gefuellt("WERK_320", 30));
  EXPECT_EQ(protokoll.eintraege[4], "\r\n");
}

TEST_F(Katalogpruefung, ALeadArticleOutsideTheSetIsNamed) {
  // The replacement swaps the lead article named after the semicolon for one that the set RAUM_75
  // does not contain.
  const Pruefprotokoll protokoll = pruefeMit(";RAVO_B75-45_2", ";ML-R160", "Musterluft");

  EXPECT_THAT(ohneFuellung(join(protokoll.eintraege, "\n")),
              HasSubstr("\r\n\nFührungsartikel ML-R160 fehlt in Set RAUM_75 .\n\r\n"));
}

TEST_F(Katalogpruefung, ADistributorMayHaveItsLossesUnderAVariantKey) {
  // The losses of MW3004 are moved to another key. With the ending S they are still found for the
  // distributor, with X they count as missing.
  EXPECT_FALSE(pruefeMit(R"("MW3004": [[)", R"("MW3004S": [[)").beanstandet);
  EXPECT_TRUE(pruefeMit(R"("MW3004": [[)", R"("MW3004X": [[)").beanstandet);
}

}  // namespace
}  // namespace ravo
