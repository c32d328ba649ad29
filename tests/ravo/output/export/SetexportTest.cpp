/*
 * Tests the export of article sets from a catalogue, once as a spreadsheet written to disk through
 * the file dialog and once as the worksheet built straight from the catalogue node. The fixture
 * loads the same small catalogue for each test. The written file is read back, so row order,
 * number format and mark columns are checked together. The remaining tests cover a target that
 * already exists and a catalogue without sets.
 */
#include "ravo/output/export/Setexport.h"

#include <gmock/gmock.h>

#include "platform/common/Files.h"
#include "support/EngineTest.h"
#include "support/Spreadsheet.h"
#include "support/Testkatalog.h"
#include "support/ui/WindowSession.h"

namespace ravo {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::StartsWith;
using Zellen = std::vector<std::string>;

// A row is either a list counted from 0 or an object naming just the positions it fills: "9" in
// BOGEN is the place where P_ROHR's list has "0x80001". ALT, LEER and OHNE are here because they
// must not turn up in the table, nor may the GERAET row of KANAL with its 0x400000.
constexpr const char* kKatalog = R"({"format": "ravo-catalog", "version": 1,
  "articles": {"ROHR": {"text": "Rohr; glatt\r\nDN 75"}, "BOGEN": {"text": "=1+1"}, "GERAET": {"text": "Gerät"}},
  "nodes": {"Lueftung": {"nodes": {"WoLuft": {"nodes": {
    "RAVO_Pseudoartikel": {"rows": {"P_ROHR": ["ROHR", "Eigener Text"]}},
    "Sets_Luftkanaele": {
      "rows": {"KANAL": {"6": 10, "7": 45.5, "8": "0x40508"}, "ALT": {"8": "0x20000"}},
      "nodes": {
        "KANAL": {"rows": {
          "P_ROHR": [2, null, 0.5, 30, 2, 5, 60, 0, 0, "0x80001"],
          "GERAET": {"9": "0x400000"},
          "BOGEN": {"1": "p_rohr;\r\nUNBEKANNT,geraet", "9": "0x100102"}}},
        "ALT": {"rows": {"ROHR": {}}},
        "LEER": {"rows": {"ROHR": {"9": "0x400001"}}}}},
    "Sets_Zentralgeraete": {"nodes": {
      "OHNE": {"rows": {"GERAET": {}}},
      "MIT": {"rows": {"GERAET": {}}, "nodes": {"Bedienelemente": {"nodes": {"BASIS": {"rows": {"ROHR": {}}}}}}}}}
  }}}}}})";

class Setexport : public EngineTest {
 protected:
  void exportiereNach(const std::string& pfad) {
    // The handler has to be registered first, because the dialog opens while exportiereSets() is
    // still running.
    host.expectWindow([&](Driver dialog) { dialog.chooseFile(pfad); });
    exportiereSets();
  }

  MatNode katalog = ladeTestkatalog(kKatalog);
  WindowSession host;
};

TEST_F(Setexport, WritesEachValidSetAsABlockWithEachMarkUnderItsCaption) {
  // The folder has a dot and the chosen name has none: ".xlsx" must still be added, giving
  // "stand.2/sets.xlsx".
  const std::string ordner = scratchFolder() + "stand.2/";
  ASSERT_TRUE(createFolders(ordner));
  exportiereNach(ordner + "sets");
  EXPECT_THAT(user.messages, IsEmpty());
  ASSERT_THAT(user.openedFiles, ElementsAre(ordner + "sets.xlsx"));

  const std::vector<Zellen> zeilen = readSpreadsheet(ordner + "sets.xlsx");
  Zellen ersteSpalte;
  for (const Zellen& zeile : zeilen) ersteSpalte.push_back(zeile.front());
  // The asterisks come with reading the file back: the worksheet in the next test has the same
  // captions without them. The closing "48" matches the first column width checked there.
  ASSERT_THAT(ersteSpalte, ElementsAre("*ID (Art.-Nr.)", "*Sets_Zentralgeraete", "",
                                       "*Setname:", "Eigenschaften:", "GERAET", "", "*Bedienelemente",
                                       "*Setname:", "Eigenschaften:", "ROHR", "", "", "*Sets_Luftkanaele", "",
                                       "*Setname:", "Eigenschaften:", "P_ROHR (ROHR)", "BOGEN", "48"));
  EXPECT_THAT(zeilen[3], ElementsAre("*Setname:", "MIT"));
  EXPECT_THAT(zeilen[4], ElementsAre("Eigenschaften:", "", "", "0.00", "0.00"));
  EXPECT_THAT(zeilen[16], ElementsAre("Eigenschaften:", "", "Raumverteilung, Schrägdachdurchführung, Zuluft",
                                      "10.00", "45.50"));

  const Zellen& kopf = zeilen[0];
  ASSERT_EQ(kopf.size(), 36U);
  const auto werte = [](const Zellen& zeile) { return Zellen(zeile.begin() + 1, zeile.begin() + 9); };
  // Translates each "X" into the caption above it, so a mark that slips by one column shows up as
  // a wrong caption. The three bits set in BOGEN's 0x100102 give three captions.
  const auto marken = [&](const Zellen& zeile) {
    Zellen titel;
    for (std::size_t spalte = 0; spalte < zeile.size(); ++spalte) {
      if (zeile[spalte] == "X") titel.push_back(kopf.at(spalte));
    }
    return titel;
  };
  EXPECT_THAT(werte(kopf),
              ElementsAre("*Kurztext", "*Gruppe", "*Minimaler Volumenstrom", "*Maximaler Volumenstrom",
                          "*Führungsartikel", "*Minimale Menge", "*Maximale Menge", "*Standardmenge"));
  EXPECT_THAT(werte(zeilen[17]),
              ElementsAre("Rohr; glatt DN 75", "2", "5.00", "60.00", "", "0.50", "30.00", "2.00"));
  EXPECT_THAT(
      marken(zeilen[17]),
      ElementsAre("*Anzahl änderbar", StartsWith("*Artikel belegt zwei Anschlüsse an Ausgang 2; für")));
  // The list "p_rohr;\r\nUNBEKANNT,geraet" comes out in capitals with plain commas, and a name
  // without an article stays in it.
  EXPECT_THAT(werte(zeilen[18]),
              ElementsAre("=1+1", "0", "0.00", "0.00", "P_ROHR,UNBEKANNT,GERAET", "0.00", "0.00", "0.00"));
  EXPECT_THAT(marken(zeilen[18]), ElementsAre("*Defaultauswahl", "*Drossel",
                                              "*abhängig von Anzahl belegter Anschlüsse am Eingang"));
}

TEST_F(Setexport, TheOptionalColumnsCanBeLeftOut) {
  const Worksheet blatt = baueSettabelle(katalog, {.minVolumenstrom = false,
                                                   .minMenge = false,
                                                   .maxMenge = false,
                                                   .flags = Exportspalten::Flags::AlsZahl});
  EXPECT_THAT(blatt.rows.at(0).cells,
              ElementsAre("ID (Art.-Nr.)", "Kurztext", "Gruppe", "Maximaler Volumenstrom", "Führungsartikel",
                          "Standardmenge", "Flag"));
  EXPECT_THAT(blatt.columnWidths, ElementsAre(48, 40, 14, 14, 40, 14, 14));
  EXPECT_EQ(blatt.rows.at(16).cells.at(3), "45.50");
  // With AlsZahl a single column replaces the mark columns: 0x80001 is 524288 + 1 = 524289.
  EXPECT_THAT(blatt.rows.at(17).cells,
              ElementsAre("P_ROHR (ROHR)", "Rohr; glatt DN 75", "2", "60.00", "", "2.00", "524289"));
}

TEST_F(Setexport, AFileThatExistsIsOpenedButNeverOverwritten) {
  const std::string pfad = scratchFolder() + "sets.txt";
  ASSERT_TRUE(writeFile(pfad, "alt"));
  exportiereNach(pfad);
  EXPECT_THAT(user.messages, ElementsAre("Bitte eine neue Datei erstellen!"));
  EXPECT_THAT(user.openedFiles, ElementsAre(pfad));
  EXPECT_EQ(fileContent(pfad), "alt");
}

TEST_F(Setexport, WithoutSetsNothingIsAsked) {
  // The sets hang below this node, so removing it leaves nothing to export.
  entferneKnoten("WoLuft");
  exportiereSets();
  EXPECT_THAT(user.messages, IsEmpty());
}

}  // namespace
}  // namespace ravo
