// The catalogs that ship with the program, and the lookups of their pictures.

#include <gmock/gmock.h>

#include <cmath>
#include <numbers>

#include "platform/common/Files.h"
#include "platform/common/Text.h"
#include "ravo/catalog/Bilder.h"
#include "ravo/catalog/Druckverluste.h"
#include "ravo/catalog/Klassen.h"
#include "ravo/catalog/Zeile.h"
#include "support/EngineTest.h"

namespace ravo {
namespace {

using ::testing::ElementsAre;
using ::testing::EndsWith;

double querschnitt(double durchmesser) { return std::numbers::pi * durchmesser * durchmesser / 4.0; }

/// Pa per metre by Darcy-Weisbach and Colebrook, for air at 20 °C. The diameter is in m.
double rohrreibung(double durchmesser, double geschwindigkeit) {
  constexpr double kRauheit = 0.15e-3;
  constexpr double kViskositaet = 1.516e-5;
  constexpr double kDichte = 1.2041;
  const double reynolds = geschwindigkeit * durchmesser / kViskositaet;
  double lambda = 0.03;
  // Colebrook's equation has lambda on both sides, so it is solved by putting each result back in,
  // starting from 0.03.
  for (int i = 0; i < 30; ++i) {
    lambda =
        std::pow(2.0 * std::log10(kRauheit / durchmesser / 3.7 + 2.51 / reynolds / std::sqrt(lambda)), -2.0);
  }
  return lambda / durchmesser * kDichte / 2.0 * geschwindigkeit * geschwindigkeit;
}

class Musterkatalog : public EngineTest, public ::testing::WithParamInterface<std::string> {
 protected:
  // The catalog is chosen by the test parameter, so the node is 0 until this has run.
  void SetUp() override {
    useCatalog(GetParam());
    katalog = projektKatalog();
  }

  MatNode katalog = 0;
};

TEST_P(Musterkatalog, DuctsLoseWhatDarcyWeisbachGivesForTheirStatedDiameter) {
  // The reference formula is first checked against two known values, so that a mistake in it stops
  // the test before any catalog is measured by it.
  ASSERT_NEAR(rohrreibung(0.063, 30.0 / 3600.0 / querschnitt(0.063)), 2.30, 0.01);
  ASSERT_NEAR(rohrreibung(0.160, 300.0 / 3600.0 / querschnitt(0.160)), 1.57, 0.01);

  constexpr std::string_view kAngabe = "Innendurchmesser ";
  const MatNode kanaele = getKlassifizierungstabelle(katalog, Klasse::Kanal);
  // Without this an empty duct table would pass, since the loop below would check nothing.
  ASSERT_TRUE(MatGetFirstRow(kanaele));
  for (const Zeile kanal : Zeilen(kanaele)) {
    const std::string& text = MatGetArtikelText(getEchterArtikel(kanal.handle()));
    SCOPED_TRACE(text);
    ASSERT_TRUE(contains(text, kAngabe));
    EXPECT_GT(getKanalQuerschnitt(kanal.handle()), 0.0);
    // The article text states the diameter in millimetres right after the marker; the formulas
    // want metres.
    const double durchmesser = toDouble(text.substr(text.find(kAngabe) + kAngabe.size())) / 1000.0;
    for (int geschwindigkeit = 1; geschwindigkeit <= 6; ++geschwindigkeit) {
      // Velocity times area is m³/s, while the loss functions take m³/h.
      const double volumenstrom = geschwindigkeit * querschnitt(durchmesser) * 3600.0;
      const double soll = rohrreibung(durchmesser, geschwindigkeit);
      for (const Seite seite : kBeideSeiten) {
        EXPECT_NEAR(getDruckverlustArtikel(kanal.handle(), 0, volumenstrom, seite, Verlustart::Einfach), soll,
                    0.1 * soll);
      }
    }
  }
}

TEST_P(Musterkatalog, EveryThrottleOfASetLosesMoreWithEachSetting) {
  int geprueft = 0;
  for (const MatNode sets : {getTabelleSetsDurchlaesse(katalog), getTabelleSetsVerteiler(katalog),
                             getTabelleSetsLuftkanaele(katalog)}) {
    for (const MatNode set : MatGetChildren(sets)) {
      for (const Zeile zeile : Zeilen(set)) {
        for (const Seite seite : kBeideSeiten) {
          // The row must be a throttle and also be meant for this side, so a throttle for one side
          // only is not checked on the other.
          if (!zeile.artikelFlags().hat(ArtikelFlag::Drossel | artikelFlagDerSeite(seite))) continue;
          SCOPED_TRACE(zeile.schluessel());
          const int stellungen = getAnzahlDruckverlustwerte(zeile.handle(), seite);
          EXPECT_GT(stellungen, 1);
          EXPECT_EQ(getDrosselWertA(zeile.handle(), seite), stellungen);
          // Starting from 0 means that the first setting must already lose something.
          double vorher = 0.0;
          for (int linie = 0; linie < stellungen; ++linie) {
            const double verlust =
                getDruckverlustArtikel(zeile.handle(), linie, 30.0, seite, Verlustart::Mehrfach);
            EXPECT_GT(verlust, vorher);
            vorher = verlust;
          }
          ++geprueft;
        }
      }
    }
  }
  // Guards against flags or tables that match nothing, which would leave the loops without a
  // single check.
  EXPECT_GT(geprueft, 0);
}

TEST_P(Musterkatalog, PicturesComeFromTheProjectsCatalogEvenWhenAnotherIsCurrent) {
  // With no current catalog, the pictures can only be found through the project's choice.
  MatSelectCatalog(0);

  EXPECT_THAT(getBildPfadBMP(), EndsWith(GetParam() + "/BMP/Logo.png"));
  EXPECT_EQ(getLegendeBild().empty(), !istPlanVersion2());
  EXPECT_NE(getBildInOrdner(getKatalogBildordner(), "Drossellegende.jpg"), "");
  for (const Zeile preset : Zeilen(getTabellePresets(katalog))) {
    EXPECT_NE(getBildInOrdner(getKatalogBildordner(), preset.text(PresetSpalte::Bild)), "");
  }
}

INSTANTIATE_TEST_SUITE_P(Alle, Musterkatalog, ::testing::Values("Musterluft", "Musterwerk"),
                         [](const auto& fall) { return fall.param; });

std::string ordnerMit(std::initializer_list<std::string_view> dateien) {
  std::string ordner = scratchFolder();
  // EXPECT is used because ASSERT returns without a value and so does not compile in a function
  // that returns a string.
  EXPECT_TRUE(createFolders(ordner + "unten"));
  for (const std::string_view datei : dateien) EXPECT_TRUE(writeFile(joinPath(ordner, datei), "x"));
  return ordner;
}

using Bilder = ProjectTest;

TEST_F(Bilder, ExtensionsAreTriedInOrderAndNamesStayInTheirFolder) {
  const std::string ordner = ordnerMit({"Logo.jpg", "Logo.bmp", "Haus.tif", "unten/Logo.tga"});

  // Both Logo.jpg and Logo.bmp exist, and .bmp is tried first. The subfolder's Logo.tga is not
  // accepted.
  EXPECT_EQ(getLogoBild(ordner), "Logo.bmp");
  EXPECT_EQ(getLogoBild(ordner + "unten"), "");
  EXPECT_EQ(getBildInOrdner(ordner, "Haus"), ordner + "Haus.tif");
  EXPECT_EQ(getBildInOrdner(ordner, "Logo.jpg"), ordner + "Logo.jpg");
  // Haus.tif does exist one folder up, so an empty result shows that the name was refused and not
  // merely missing. Both kinds of slash are covered.
  EXPECT_EQ(getBildInOrdner(ordner + "unten", "../Haus"), "");
  EXPECT_EQ(getBildInOrdner(ordner + "unten", "..\\Haus"), "");
  EXPECT_EQ(getBildInOrdner("", "Haus"), "");
  EXPECT_EQ(getKatalogBildordner(), "");
  EXPECT_EQ(getLegendeBild(), "");
}

TEST_F(Bilder, OnlyFilesOfExactlyThatExtensionAreDeleted) {
  const std::string ordner = ordnerMit({"a.svg", "b.SVG", "c.svgz", "svg", "unten/d.svg"});

  loescheDateienMitEndung(ordner, "svg");

  // The extension is compared regardless of case, so b.SVG goes too. A longer extension, a file
  // merely named "svg" and files in subfolders stay.
  EXPECT_THAT(listeDateienImOrdner(ordner), ElementsAre(ordner + "c.svgz", ordner + "svg"));
  EXPECT_TRUE(fileExists(ordner + "unten/d.svg"));
}

}  // namespace
}  // namespace ravo
