// What both versions of the plan are made of.

#include <gmock/gmock.h>

#include "platform/common/Files.h"
#include "ravo/plan/model/Plannetz.h"
#include "ravo/plan/model/SvgText.h"
#include "ravo/plan/model/Symboldateien.h"
#include "support/EngineTest.h"

namespace ravo {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::StartsWith;

// The unrounded values 98.333 and 5.1304 give 19.167 pixels per millimetre. At that scale 1.8 mm
// is 34.5 and becomes 35, where rounding to even would give 34; 3 mm is 57.5 and becomes 58.
TEST(Planmetrik, PixelsAreRoundedHalfUp) {
  const Planmetrik px;
  EXPECT_EQ(px.getMetrik1_8(), 35.0);
  EXPECT_EQ(px.getMetrik3(), 58.0);
  EXPECT_EQ(px.getMetrik120(), 1006.0 + 1275.0 + 19.0);
  EXPECT_NEAR(px.getMetrik75Px(), 98.333, 0.001);
  EXPECT_EQ(px.getSchriftgroesse(), "67");
  EXPECT_EQ(px.text(px.getStrichbreite()), "3.0");

  const Planmetrik mm(Planeinheit::Millimeter);
  EXPECT_NEAR(mm.getMetrik75Px(), 5.1304, 0.0001);
  EXPECT_EQ(mm.getSchriftgroesseKlein(), "1.8");
  // text() adds the unit in millimetres and leaves it out in pixels; the font sizes are bare
  // numbers in both.
  EXPECT_EQ(mm.text(mm.getStrichbreite()), "0.2mm");
}

using Raumbreite = EngineTest;

TEST_F(Raumbreite, TheKindsOfRoomInADwellingShareItsWidth) {
  const struct {
    std::vector<int> nutzungen;
    // The first use listed is the one measured, as the check asks for child 0. Its neighbours
    // matter: Bath gets 484 beside Living but 709 beside Hall.
    double breiteDesErsten;
  } faelle[] = {{{RoomUse::Living, RoomUse::Bedroom}, 968},
                {{RoomUse::Bath, RoomUse::Living}, 484},
                {{RoomUse::Bath, RoomUse::Hall}, 709},
                {{RoomUse::Living, RoomUse::Hall, RoomUse::Bath}, 355},
                {{RoomUse::Hall, RoomUse::Living}, 259}};
  // One build looks at all the dwellings: each keeps its own columns.
  Raumbreiten raumbreiten;
  for (const auto& fall : faelle) {
    const CProElement& wohnung = addDwelling();
    for (const int nutzung : fall.nutzungen) addRoom("Raum", nutzung, 20.0);
    EXPECT_EQ(raumbreiten.getRaumbreite(wohnung.getChild(0)), fall.breiteDesErsten);
  }
  EXPECT_EQ(raumbreiten.getRaumbreite(nullptr), 355.0);
}

TEST(SvgText, AttributesAreFoundByPlainSearch) {
  const std::string_view zeile = R"(<svg stroke-width="2" width="20mm" height="35px" x="mm">)";
  // The search finds "width" inside stroke-width first, hence 2. The leading blank in " width"
  // below is what leads to the real attribute and its 20 mm.
  EXPECT_EQ(getSvgAttributWert(zeile, "width"), 2.0);
  EXPECT_EQ(getSvgAttributWert(zeile, "y"), kKeinSvgWert);
  EXPECT_EQ(getSvgAttributWertMitEinheit(zeile, " width")->wert, 20.0);
  EXPECT_EQ(getSvgAttributWertMitEinheit(zeile, " width")->einheit, Planeinheit::Millimeter);
  EXPECT_EQ(getSvgAttributWertMitEinheit(zeile, "height")->einheit, Planeinheit::Pixel);
  // A unit without a number in front does not count, so "mm" falls back to pixels.
  EXPECT_EQ(getSvgAttributWertMitEinheit(zeile, "x")->einheit, Planeinheit::Pixel);
}

TEST(SvgText, TheSizeFallsBackOnTheViewBox) {
  using Zeilen = std::vector<std::string>;
  const Zeilen datei{"<!-- -->", R"(<svg height="7" viewBox="0 0 120 60" id="a">)", R"(<svg width="5">)"};
  // The first <svg> line has no width, so the third viewBox number, 120, steps in; its height of 7
  // wins over the 60.
  EXPECT_EQ(getSvgBreite(datei), 120.0);
  EXPECT_EQ(getSvgHoehe(datei), 7.0);
  EXPECT_EQ(getSvgBreite(Zeilen{"text"}), 0.0);
  EXPECT_EQ(getSvgBreite(Zeilen{}), kKeinSvgWert);
  // This reading ignores the viewBox and takes both values from the line that has a width: 5 comes
  // from the last line, and the 7 of the other is not mixed in.
  EXPECT_EQ(leseSvgBreiteHoehe(datei)->breite, 5.0);
  EXPECT_EQ(leseSvgBreiteHoehe(datei)->hoehe, kKeinSvgWert);
}

TEST(Symboldateien, AFileIsReadOnceAndFromItsRootElementOn) {
  const std::string pfad = scratchFolder() + "symbol.svg";
  // The byte order mark, the prolog and above all the <svg> inside the comment must be skipped;
  // indentation and line ends are dropped too.
  ASSERT_TRUE(writeFile(pfad,
                        "\xEF\xBB\xBF<?xml version=\"1.0\"?>\r\n<!DOCTYPE svg>\r\n<!-- an <svg> file -->\r\n"
                        "  <svg width=\"9\">\r\n</svg>\r\n"));
  Symboldateien dateien;
  EXPECT_THAT(dateien.lade(pfad), ElementsAre("<svg width=\"9\">", "</svg>"));

  ASSERT_TRUE(writeFile(pfad, "<!-- never closed <svg>"));
  EXPECT_TRUE(dateien.existiertDatei(pfad));
  // A fresh object is needed, because the first has already read this path. The comment never
  // ends, so the <svg> in it is no root element and no line remains.
  EXPECT_THAT(Symboldateien().lade(pfad), IsEmpty());
}

TEST(Symboldateien, EveryStandardSymbolBeginsWithItsSize) {
  int anzahl = 0;
  for (const std::string& pfad : listFiles(getSupportPfad(""))) {
    if (!fileNameOf(pfad).starts_with("svg")) continue;
    EXPECT_THAT(fileContent(pfad), StartsWith(R"(<svg x="0" y="0" width=")")) << pfad;
    ++anzahl;
  }
  // Without this the test would pass on an empty or wrong folder, with nothing compared.
  EXPECT_GT(anzahl, 0);
}

TEST(Plannetz, SortingByHeightReversesTies) {
  using Eintrag = std::pair<char, int>;
  const auto sortiert = [](Sortierung richtung) {
    std::vector<Eintrag> liste{{'a', 5}, {'b', 1}, {'c', 5}, {'d', 9}};
    sortiereNachY(liste, richtung, [](const Eintrag& eintrag) { return eintrag.second; });
    std::string namen;
    for (const Eintrag& eintrag : liste) namen += eintrag.first;
    return namen;
  };
  // a and c tie at 5 and swap places in both directions. So one result is not the other read
  // backwards: "bcad" reversed would be "dacb", not "dcab".
  EXPECT_EQ(sortiert(Sortierung::VonOben), "bcad");
  EXPECT_EQ(sortiert(Sortierung::VonUnten), "dcab");
}

}  // namespace
}  // namespace ravo
