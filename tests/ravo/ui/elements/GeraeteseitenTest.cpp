// The pages of the central unit and of its outdoor- and exhaust-air components, on the designed house.

#include <QTableView>
#include <algorithm>

#include "platform/common/Format.h"
#include "platform/common/Text.h"
#include "ravo/ui/dialogs/CRAVODialogDruckverlustAnzeige.h"
#include "ravo/ui/elements/CRAVOBauteilAULFOLPage.h"
#include "ravo/ui/elements/CRAVOZentralgeraetPage.h"
#include "ravo/ui/elements/Elementseiten.h"
#include "ravo/ui/elements/Leitungsseite.h"
#include "support/Netzbau.h"
#include "support/ui/ModuleWindowTest.h"

namespace ravo {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::StartsWith;

// Column positions in the article grids. The enum is unscoped so that its values pass as the plain
// column numbers that the grid driver takes.
enum Spalte { Menge, Einheit, Bezeichnung, Nummer };

// Looked up in the plant on each call, so it can be used again after a reload. The result is
// dereferenced unchecked: the plant must hold a unit.
CLZentralgeraet& geraet() { return *plant().firstChild<CLZentralgeraet>(); }
// Seite::Zuluft gives the component on the outdoor-air side and Seite::Abluft the one on the
// exhaust-air side. The outlet must have a component below it, so the tests that use this call
// baueBauteile() first.
CLAULFOLBauteil& bauteil(Seite luftseite) {
  return *geraet().getAusgang(luftseite, false)->firstChild<CLAULFOLBauteil>();
}

/// Enters a quantity and gives what the cell then shows.
std::string gibEin(GridDriver grid, std::string_view nummer, std::string_view menge) {
  // The row is searched by article number both before and after the edit, so the result does not
  // depend on the row keeping its place when the grid is filled again.
  grid.edit(Menge, grid.findRow(Nummer, nummer), menge);
  return grid.text(Menge, grid.findRow(Nummer, nummer));
}

class Geraeteseiten : public ModuleWindowTest {
 protected:
  Geraeteseiten() { designExample(); }

  /// Outdoor air through the ground, exhaust air through a flat roof.
  static void baueBauteile() {
    // The flags change in pairs: on each side the wall duct goes off as the other way goes on. The
    // component sets are determined after that, then the components are updated from them, and the
    // recalculation comes last so that losses and orders read afterwards belong to the new
    // components.
    waehleSets({{Abschnitt::Aussenluft, "ERDWAERME_160"}, {Abschnitt::Fortluft, "FLACHDACH_160"}});
    CRAVOZentralgeraetSettingsElex& zone = zoneSettings();
    zone.setAussenluftWanddurchfuehrung(false);
    zone.setAussenluftErdwaerme(true);
    zone.setFortluftWanddurchfuehrung(false);
    zone.setFortluftFlachdach(true);
    zone.ermittleBauteilsets();
    zone.aktualisiereAussenFortluftBauteile();
    rkRecalculate();
  }
};

/// Whether the last row in view is shown whole, or there is no row at the bottom of the view.
bool zeigtGanzeZeilen(const QTableView& grid) {
  // With rows of 24 pixels, a viewport 240 high has row 9 at its last pixel, and 216 + 24 = 240
  // passes. At 250 high, row 10 is there and ends at 264, so it is cut off and fails. rowAt()
  // gives -1 where no row reaches the bottom.
  const int unten = grid.viewport()->height();
  const int letzte = grid.rowAt(unten - 1);
  return letzte < 0 || grid.rowViewportPosition(letzte) + grid.rowHeight(letzte) == unten;
}

// The room that a page has on a laptop's screen of 1366 x 768, and on one of 1920 x 1080.
TEST_F(Geraeteseiten, GridsShowWholeRowsAtCommonScreenSizes) {
  baueBauteile();
  const auto pruefe = [](Driver seite, std::string_view name) {
    for (const QSize groesse : {QSize(1060, 480), QSize(1615, 740)}) {
      seite.window().window()->resize(groesse);
      // The new layout must be done before the grids are measured, or they would still have the
      // heights of the size before.
      processEvents();
      seite.screenshot(formatText("%s-%dx%d", name, groesse.width(), groesse.height()));
      for (const QTableView* grid : seite.window().findChildren<QTableView*>()) {
        const std::string wo =
            formatText("%s %d at %d", name, grid->property("id").toInt(), groesse.height());
        EXPECT_TRUE(zeigtGanzeZeilen(*grid)) << wo;
        // The check above also passes for a grid with no row at its bottom, so a grid with rows
        // must in addition have one at its top edge.
        EXPECT_TRUE(grid->model()->rowCount() == 0 || grid->rowAt(0) >= 0) << wo;
      }
    }
  };
  pruefe(host.showPage<CRAVOZentralgeraetPage>(&geraet()), "zentralgeraet");
  pruefe(host.showPage<CRAVOBauteilAULFOLPage>(&bauteil(Seite::Zuluft)), "bauteil");
}

TEST_F(Geraeteseiten, TheUnitShowsTheResultsOfItsZoneAndItsErrors) {
  baueBauteile();
  // Cleared before the page opens, so that the check below catches a change made by showing the
  // page.
  rkGetAktProjekt()->setModified(false);
  const CRAVOZentralgeraetSettingsElex& zone = zoneSettings();
  Driver seite = host.showPage<CRAVOZentralgeraetPage>(&geraet());
  seite.screenshot("zentralgeraet");
  EXPECT_FALSE(rkGetAktProjekt()->isModified());
  EXPECT_EQ(seite.text(Elementseite::kVolumenstrom), formatText("%.0f", zoneSettings().summeRaumdaten()));
  using Felder = CRAVOZentralgeraetPage;
  // Each field is paired with the value that the zone or the unit gives for it. The losses of the
  // outdoor and exhaust legs come from the unit, the others from the zone.
  const std::pair<int, double> druecke[] = {
      {Felder::kStrangZuluft, zone.getMaxStrangdruckverlust(Seite::Zuluft)},
      {Felder::kStrangAbluft, zone.getMaxStrangdruckverlust(Seite::Abluft)},
      {Felder::kStrangAussenluft, geraet().getDruckverlustAussenFortluft(Seite::Zuluft)},
      {Felder::kStrangFortluft, geraet().getDruckverlustAussenFortluft(Seite::Abluft)},
      {Felder::kMaxExternerDruck, zone.getVerfuegbarerExternerDruck(Seite::Zuluft)},
      {Felder::kErforderlicherDruck, zoneSettings().getErforderlicherExternerDruck()}};
  for (const auto& [feld, druck] : druecke) EXPECT_EQ(seite.text(feld), formatText("%.1f", druck)) << feld;
  EXPECT_THAT(seite.picture(Elementseite::kBild), EndsWith("Geraet.png"));
  EXPECT_EQ(seite.text(CRAVOZentralgeraetPage::kFehlermeldungen), "");

  geraet().meldeFehler("Eins");
  geraet().meldeFehler("Zwei");
  // The page reads the reported errors on loading. They appear in the order of the reports, one
  // per line; the carriage returns are taken out so that the comparison sees plain line ends.
  host.page().UpdatePage(Exchange::Load);
  EXPECT_EQ(replaceAll(seite.text(CRAVOZentralgeraetPage::kFehlermeldungen), "\r", ""),
            "FEHLER: Fehler: Eins\nFEHLER: Fehler: Zwei\n");
  seite.screenshot("zentralgeraet-fehler");
}

TEST_F(Geraeteseiten, AnEditAtTheUnitReachesLossesAndPartsListAndIsSaved) {
  const double rohr = ordered("ML-R160");
  Driver seite = host.showPage<CRAVOZentralgeraetPage>(&geraet());
  const double aussenluft = toDouble(seite.text(CRAVOZentralgeraetPage::kStrangAussenluft));
  const std::string fortluft = seite.text(CRAVOZentralgeraetPage::kStrangFortluft);
  // The exhaust wall part must be in the exhaust grid and not in the outdoor grid, which shows
  // that the two grids keep the sides apart.
  EXPECT_THAT(seite.grid(CRAVOZentralgeraetPage::kAussenluftartikel).column(Nummer),
              Not(Contains("ML-WH160-FOL")));
  EXPECT_THAT(seite.grid(CRAVOZentralgeraetPage::kFortluftartikel).column(Nummer), Contains("ML-WH160-FOL"));

  // A longer outdoor pipe must raise the outdoor loss and leave the exhaust loss, compared here as
  // shown text, untouched.
  EXPECT_EQ(gibEin(seite.grid(CRAVOZentralgeraetPage::kAussenluftartikel), "ML-R160", "22"), "22");
  EXPECT_GT(toDouble(seite.text(CRAVOZentralgeraetPage::kStrangAussenluft)), aussenluft);
  EXPECT_EQ(seite.text(CRAVOZentralgeraetPage::kStrangFortluft), fortluft);
  // 12 is cut to 10 without a message. The fraction 2,5 is refused with one, and the 10 stays.
  EXPECT_EQ(gibEin(seite.grid(CRAVOZentralgeraetPage::kGeraeteartikel), "ML-FILTER-F", "12"), "10");
  EXPECT_THAT(user.messages, IsEmpty());
  EXPECT_EQ(gibEin(seite.grid(CRAVOZentralgeraetPage::kGeraeteartikel), "ML-FILTER-F", "2,5"), "10");
  EXPECT_THAT(user.messages, ElementsAre("Es dürfen nur ganzzahlige Stückzahlen eingegeben werden!"));

  // The page was opened with a pointer to the unit, so it is left before the project is replaced
  // by the saved one.
  host.leavePage();
  saveAndReload();
  EXPECT_EQ(ordered("ML-FILTER-F"), 10);
  EXPECT_GT(ordered("ML-R160"), rohr);
  EXPECT_EQ(zoneSettings().getKanalMenge(Seite::Zuluft), 22);
}

TEST_F(Geraeteseiten, TheLossDisplayShowsTheTickedLegAndIsUpToDateInAPageWindow) {
  const auto verluste = [this](Driver seite, std::string_view haube, Seite luftseite) {
    host.expectWindow([&](Driver dialog) {
      EXPECT_THAT(dialog.grid(CRAVODialogDruckverlustAnzeige::kZuleitungGrid).column(0), Contains(haube));
      EXPECT_FALSE(dialog.isEnabled(CRAVODialogDruckverlustAnzeige::kZuleitungSumme));
      // The sum is read before the recalculation. If the dialog had shown a stale loss after the
      // edit, the two values would differ.
      const std::string summe = dialog.text(CRAVODialogDruckverlustAnzeige::kZuleitungSumme);
      rkRecalculate();
      EXPECT_EQ(summe, formatText("%.2f", geraet().getDruckverlustAussenFortluft(luftseite)));
      dialog.screenshot("druckverluste");
    });
    // The click opens the dialog, so the handler for it has to be registered before.
    seite.click(Elementseite::kDruckverluste);
  };
  host.expectWindow([&](Driver seite) {
    gibEin(seite.grid(CRAVOZentralgeraetPage::kAussenluftartikel), "ML-R160", "20");
    verluste(seite, "ML-WH160-AUL", Seite::Zuluft);
    // The page starts with the outdoor leg ticked. This click unticks it, and the next dialog
    // shows the exhaust leg.
    seite.click(CRAVOZentralgeraetPage::kZeigeAussenluft);
    verluste(seite, "ML-WH160-FOL", Seite::Abluft);
  });
  zeigeElementseite(geraet(), "Zentralgerät");
}

TEST_F(Geraeteseiten, AnEditAtAComponentReachesLossesAndPartsListAndIsSaved) {
  baueBauteile();
  const double verlust = bauteil(Seite::Zuluft).getDruckverlust(false);
  // Loss and order are noted before the edit, since the checks below compare against them: the
  // entry of 72 must double the order.
  const double rohr = ordered("ML-ER200");
  Driver seite = host.showPage<CRAVOBauteilAULFOLPage>(&bauteil(Seite::Zuluft));
  seite.screenshot("bauteil");
  EXPECT_EQ(seite.text(CRAVOBauteilAULFOLPage::kSeite), "Außenluft");
  EXPECT_EQ(seite.text(CRAVOBauteilAULFOLPage::kBauteilart), "Erdwärmeübertrager");
  EXPECT_THAT(seite.picture(Elementseite::kBild), EndsWith("Ansaugturm.png"));
  EXPECT_THAT(seite.grid(Leitungsseite::kKanalartikel).text(Bezeichnung, 0), StartsWith("1x "));

  EXPECT_EQ(gibEin(seite.grid(Leitungsseite::kKanalartikel), "ML-ER200", "72"), "72");
  EXPECT_GT(bauteil(Seite::Zuluft).getDruckverlust(false), verlust);
  // The fraction is refused and 3 stays. The 11 after it becomes 10, here with a message, unlike
  // the filters on the unit's page.
  EXPECT_EQ(gibEin(seite.grid(Leitungsseite::kKanalartikel), "ML-EB200", "2,5"), "3");
  EXPECT_EQ(gibEin(seite.grid(Leitungsseite::kKanalartikel), "ML-EB200", "11"), "10");
  EXPECT_THAT(user.messages, ElementsAre(StartsWith("Es dürfen nur ganzzahlige"),
                                         StartsWith("Der eingegebene Wert ist zu hoch")));

  host.leavePage();
  saveAndReload();
  EXPECT_EQ(ordered("ML-ER200"), 2 * rohr);
  EXPECT_EQ(ordered("ML-EB200"), 10);
}

TEST_F(Geraeteseiten, WithoutASetTheRowsOfTheLastElementGo) {
  baueBauteile();
  Driver seite = host.showPage<CRAVOBauteilAULFOLPage>(&bauteil(Seite::Abluft));
  EXPECT_THAT(seite.grid(Leitungsseite::kEigeneArtikel).column(Nummer), ElementsAre("ML-DH200", "ML-DF200"));
  EXPECT_TRUE(seite.isVisible(Leitungsseite::kKanalartikel));

  // Set 0 stands for no set. The page showed the other component's rows just before, so rows left
  // over from it would be noticed.
  bauteil(Seite::Zuluft).eigenTeil().set = 0;
  host.showPage<CRAVOBauteilAULFOLPage>(&bauteil(Seite::Zuluft));
  EXPECT_EQ(seite.grid(Leitungsseite::kEigeneArtikel).rowCount(), 0);
  EXPECT_FALSE(seite.isVisible(Leitungsseite::kKanalartikel));

  Driver geraeteseite = host.showPage<CRAVOZentralgeraetPage>(&geraet());
  // The unit's page gets an element of another type here and must empty its grids and its loss
  // field instead of keeping the unit's values.
  host.showPage<CRAVOZentralgeraetPage>(&bauteil(Seite::Zuluft));
  EXPECT_EQ(geraeteseite.grid(CRAVOZentralgeraetPage::kGeraeteartikel).rowCount() +
                geraeteseite.grid(CRAVOZentralgeraetPage::kFortluftartikel).rowCount(),
            0);
  EXPECT_EQ(geraeteseite.text(CRAVOZentralgeraetPage::kStrangZuluft), "");
}

}  // namespace
}  // namespace ravo
