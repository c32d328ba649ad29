// The pages of terminal, distributor, T-piece and outlet, on the designed house.

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <tuple>

#include "platform/common/Format.h"
#include "platform/host/PartsList.h"
#include "platform/ui/DataExchange.h"
#include "ravo/design/Projektauslegung.h"
#include "ravo/ui/dialogs/CRAVODialogDruckverlustAnzeige.h"
#include "ravo/ui/elements/Artikeltabelle.h"
#include "ravo/ui/elements/CRAVOAusgangPage.h"
#include "ravo/ui/elements/CRAVODurchlassPage.h"
#include "ravo/ui/elements/CRAVOVerteilerPage.h"
#include "ravo/ui/elements/Elementseiten.h"
#include "ravo/ui/elements/Leitungsseite.h"
#include "support/Netzbau.h"
#include "support/ui/WindowSession.h"

namespace ravo {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::HasSubstr;

constexpr auto h = handleVon;

// Column positions in the article grids. Column 1, which has no name here, holds the unit, as in
// "14", "m".
constexpr int kMenge = 0;
/// A distributor module: its loss depends on a setting, its computed quantity on the connections at outlet 2.
constexpr ArtikelFlags kModulFlags = ArtikelFlag::EinstellungsabhaengigerDruckverlust |
                                     ArtikelFlag::AnschluesseAusgang2 | ArtikelFlag::Druckverlustrelevant |
                                     ArtikelFlag::AnzahlBerechnen | ArtikelFlag::Zuluft | ArtikelFlag::Abluft;
constexpr int kBezeichnung = 2;
constexpr int kNummer = 3;

// Builds the parts list anew on each call, so it tells the state at that moment. An article on
// several rows is summed over the whole house, and one that is not ordered gives 0.
double bestellt(std::string_view artikel) {
  double menge = 0.0;
  for (const PartsListRow& zeile : rkBuildPartsList())
    menge += zeile.article == h(artikel) ? zeile.quantity : 0.0;
  return menge;
}

/// The room's first terminal. Throws when it has none.
CLDurchlass& durchlassIn(std::string_view raum) {
  return *sammleDurchlaesseDesRaums(&elementNamed(raum)).at(0);
}
// Climbs from the room's first terminal to its distributor. In a house with sub-distributors this
// is the sub-distributor that feeds the room.
CLVerteiler& verteilerVon(std::string_view raum) { return *durchlassIn(raum).ancestor<CLVerteiler>(); }
CLAusgang& zuluftausgang() { return *durchlassIn("Wohnen").ancestor<CLAusgang>(); }

std::string mengeVon(const GridDriver& grid, std::string_view nummer) {
  return grid.text(kMenge, grid.findRow(kNummer, nummer));
}
void gibEin(GridDriver grid, std::string_view nummer, std::string_view menge) {
  grid.edit(kMenge, grid.findRow(kNummer, nummer), menge);
}

/// "NUMBER quantity" for each row of an article grid.
using Zeilen = std::vector<std::string>;

// Gives text in the same form as zeilenDerListe(), so that a failed comparison prints both lists
// with their article numbers.
Zeilen zeilenDesGitters(const GridDriver& grid) {
  Zeilen zeilen;
  for (int zeile = 0; zeile < grid.rowCount(); ++zeile)
    zeilen.push_back(grid.text(kNummer, zeile) + ' ' + grid.text(kMenge, zeile));
  return zeilen;
}

/// The rows that a grid makes of a list that an element has evaluated, with the part's quantities.
Zeilen zeilenDerListe(CRAVOArtikelliste liste, SetTeil& teil,
                      std::function<double(const CRAVOArtikel&)> kanallaenge) {
  Zeilen zeilen;
  // Joins the evaluated articles into rows, using the quantities and choices stored in the part.
  // Rows are compared as text, so numberText() has to write a quantity just as the grid shows it.
  const Artikeltabelle tabelle({.kanallaenge = std::move(kanallaenge)}, teil.mengen, teil.auswahl);
  for (const Artikelzeile& zeile : tabelle.fasseZusammen(liste))
    zeilen.push_back(zeile.nummer + ' ' + numberText(zeile.menge));
  return zeilen;
}

// Constructing the fixture designs nothing: each test calls legeAus() first, and those that run
// through several presets or columns call it again for each round.
class Leitungsseiten : public EngineTest {
 protected:
  // Loads the example anew, so that changes from an earlier round do not carry over into the
  // elements. The modified mark is cleared last, because a test that asks for it wants to know
  // about its own steps and not about the design. ASSERT_TRUE needs a function that returns void.
  static void legeAus(const std::string& preset = "ZENTRAL") {
    loadExample("einfamilienhaus.json");
    ASSERT_TRUE(legeProjektAus({"Musterluft", preset, ""}));
    rkGetAktProjekt()->setModified(false);
  }

  /// A second distributor for the supply air, which puts a T-piece before the first.
  static CLTStueck& baueTStueck() {
    // The T-piece is looked up as the outlet's first child after the recalculation, not taken from
    // the building calls. The reference is good until the project is reloaded.
    baueDurchlass(baueVerteiler(zuluftausgang()), elementNamed("Schlafen"));
    rkRecalculate();
    return *zuluftausgang().firstChild<CLTStueck>();
  }

  // Finds the page class by the element's type. The search result is used unchecked, so the type
  // must be one that elementseiten() lists.
  Driver zeige(const CProElement& element) {
    return host.showPage(std::ranges::find(elementseiten(), element.getType(), &Seitenart::typ)->klasse,
                         &element);
  }

  /// Compares each page's article grids with the lists that its element evaluates for the calculation and,
  /// for a terminal, for the parts list before the rows that it never shows go.
  void vergleicheSeitenMitElementen() {
    for (CLDurchlass& durchlass : plant().descendants<CLDurchlass>()) {
      if (!durchlass.hatRaum()) continue;
      SCOPED_TRACE(durchlass.getName());
      const Driver seite = zeige(durchlass);
      const auto laenge = std::bind_front(&CLDurchlass::getArtikelMenge, &durchlass);
      // The page is shown once and compared with both evaluations. They may differ in articles
      // that the page does not show, but must give the same rows once Artikeltabelle has joined
      // them.
      for (const auto zweck : {CLDurchlass::Auswertung::Rechnung, CLDurchlass::Auswertung::Stueckliste}) {
        const Artikellisten listen = durchlass.werteSetsAus(zweck, durchlass.getKanallaenge());
        EXPECT_EQ(zeilenDesGitters(seite.grid(Leitungsseite::kEigeneArtikel)),
                  zeilenDerListe(listen.eigen, durchlass.eigenTeil(), laenge));
        EXPECT_EQ(zeilenDesGitters(seite.grid(Leitungsseite::kKanalartikel)),
                  zeilenDerListe(listen.kanal, durchlass.kanalTeil(), laenge));
      }
    }
    for (CLVerteiler& verteiler : plant().descendants<CLVerteiler>()) {
      SCOPED_TRACE(verteiler.getDisplayName());
      const Driver seite = zeige(verteiler);
      // A distributor gives its feed length by the handle of the duct article, where a terminal
      // takes the article itself.
      const auto laenge = [&](const CRAVOArtikel& kanal) {
        return verteiler.getZuleitungslaenge(kanal.handle);
      };
      const Artikellisten listen = verteiler.ermittleArtikel();
      EXPECT_EQ(zeilenDesGitters(seite.grid(Leitungsseite::kEigeneArtikel)),
                zeilenDerListe(listen.eigen, verteiler.eigenTeil(), laenge));
      EXPECT_EQ(zeilenDesGitters(seite.grid(Leitungsseite::kKanalartikel)),
                zeilenDerListe(listen.kanal, verteiler.kanalTeil(), laenge));
    }
  }

  void speichereUndLade() {
    // The page refers to an element of the project that is about to be replaced, so it is left
    // first.
    host.leavePage();
    saveAndReload();
  }

  WindowSession host;
};

TEST_F(Leitungsseiten, LookingAtEveryPageChangesNeitherTheProjectNorTheOrder) {
  for (const char* preset : {"ZENTRAL", "UNTERVERTEILT", "DEZENTRAL"}) {
    SCOPED_TRACE(preset);
    legeAus(preset);
    // The whole order as text is the reference, so a change in any article or quantity shows up.
    const std::string vorher = partsListCsv(rkBuildPartsList());
    for (const Seitenart& art : elementseiten()) {
      for (const CProElement* element : plant().getElementList(art.typ)) zeige(*element);
    }
    // Leaving the last page belongs to the test, since a page could also change something as it
    // closes. The recalculation after it brings out a change in an element that was made without
    // setting the modified mark.
    host.leavePage();
    EXPECT_FALSE(rkGetAktProjekt()->isModified());
    rkRecalculate();
    EXPECT_EQ(partsListCsv(rkBuildPartsList()), vorher);
  }
}

TEST_F(Leitungsseiten, PagesShowWhatTheirElementsEvaluate) {
  for (const char* preset : {"ZENTRAL", "UNTERVERTEILT", "DEZENTRAL"}) {
    SCOPED_TRACE(preset);
    legeAus(preset);
    vergleicheSeitenMitElementen();
  }
}

TEST_F(Leitungsseiten, PagesShowWhatTheirElementsGetWhereSideFlowAndDuctsDecide) {
  for (const char* preset : {"ZENTRAL", "DEZENTRAL"}) {
    SCOPED_TRACE(preset);
    legeAus(preset);
    // Up to 100 m³/h: the through distributor of the ground floor passes 100 of its 180 m³/h on.
    setzeSetartikel("WoLuft/Sets_Verteiler/DURCHGANG_160", "ML-ABH",
                    {.maxMenge = 1,
                     .standardmenge = 1,
                     .maxVolumenstrom = 100,
                     .flags = ArtikelFlag::Zuluft | ArtikelFlag::Abluft});
    // For supply air only, in the main duct and in the room duct.
    for (const std::string set : {"SAMMEL_160", "STEIG_160", "RAUM_75"}) {
      // The flags name supply air alone, so the same sets must come out without this article on
      // the extract side, on the page as well as in the element's list.
      setzeSetartikel("WoLuft/Sets_Luftkanaele/" + set, "ML-SE125",
                      {.maxMenge = 1, .standardmenge = 1, .flags = ArtikelFlag::Zuluft});
    }
    // Three clips for each duct of the valve.
    setzeSetartikel(
        "WoLuft/Sets_Durchlaesse/ZULUFT_DECKE", "ML-SCH75",
        {.maxMenge = 9, .standardmenge = -1, .flags = ArtikelFlag::AnzahlBerechnen | ArtikelFlag::Zuluft});
    setzeZeilen("WoLuft/Kalkulation", R"({"ML-SCH75": [1, 1]})");
    setzeZeilen("WoLuft/Kalkulation/ML-SCH75", R"({"ML-SCH75": [0, 3]})");
    // The tables were changed after the design, so the elements must be calculated again before
    // their lists are compared with the pages.
    rkRecalculate();
    vergleicheSeitenMitElementen();
  }
}

TEST_F(Leitungsseiten, HandedOverPagesNestAndReturnToTheirOwnElement) {
  legeAus();
  const std::vector<CLDurchlass*> wohnen = sammleDurchlaesseDesRaums(&elementNamed("Wohnen"));
  ASSERT_EQ(wohnen.size(), 2U);
  CLDurchlass& erster = *wohnen[0];
  CLDurchlass& zweiter = *wohnen[1];
  // Hangs the second terminal below the first, which gives a chain of four: second terminal, first
  // terminal, distributor, central unit. The windows below climb it one step at a time.
  ASSERT_TRUE(erster.MoveChild(zweiter));
  Driver baum = zeige(durchlassIn("Bad"));
  // The button for going up is missing on a page in the tree; the handed-over pages below do have
  // it.
  EXPECT_FALSE(baum.isVisible(Elementseite::kNachOben));

  // Each handler is registered before the click that opens its window, so the code nests in the
  // order of opening. What follows a click runs after the upper window has closed.
  host.expectWindow([&](Driver unten) {
    EXPECT_EQ(unten.text(Elementseite::kNachOben), "Durchlass");
    host.expectWindow([&](Driver oben) {
      EXPECT_EQ(oben.text(CRAVODurchlassPage::kName), erster.getName());
      EXPECT_EQ(oben.text(Elementseite::kNachOben), "Verteiler");
      host.expectWindow([&](Driver verteiler) {
        EXPECT_EQ(verteiler.text(Elementseite::kNachOben), "Zentralgerät");
        host.expectWindow([](Driver geraet) {
          EXPECT_THAT(geraet.grid(Leitungsseite::kEigeneArtikel).column(kNummer), Contains("ML-G350"));
        });
        verteiler.click(Elementseite::kNachOben);
        // The edit is made after the unit's page has closed again, so it shows that the
        // distributor's page still works on its own element and not on the one shown last.
        gibEin(verteiler.grid(Leitungsseite::kKanalartikel), "ML-SD160", "2");
      });
      oben.click(Elementseite::kNachOben);
    });
    unten.click(Elementseite::kNachOben);
    // Once the windows above are closed, both the page and the handed-over element must be back at
    // the second terminal.
    EXPECT_EQ(unten.text(CRAVODurchlassPage::kName), zweiter.getName());
    EXPECT_EQ(getSeitenUebergabeElement(), &zweiter);
  });
  zeigeElementseite(zweiter, "Titel");

  rkRecalculate();
  // With the last window closed nothing is handed over any more, and the page in the tree still
  // shows the bathroom's terminal.
  EXPECT_EQ(getSeitenUebergabeElement(), nullptr);
  EXPECT_EQ(baum.text(CRAVODurchlassPage::kName), durchlassIn("Bad").getName());
  // The 2 entered at the living room's distributor and 1 from the rest of the house.
  EXPECT_EQ(bestellt("ML-SD160"), 3);
}

TEST_F(Leitungsseiten, PageForgetsTheLastRowsWithoutAnElementOfItsTypeOrWithoutASet) {
  legeAus();
  // A room is of the wrong type for this page; the blind cap has no set. The cap must come last,
  // because the checks after the loop look at the page as the loop leaves it.
  for (const CProElement* leer :
       {&elementNamed("Bad"), static_cast<CProElement*>(&baueBlinddeckel(verteilerVon("Bad")))}) {
    // Fills the page with a real terminal's rows in each round, so that the empty grids below
    // prove that these rows were removed.
    EXPECT_GT(zeige(durchlassIn("Bad")).grid(Leitungsseite::kEigeneArtikel).rowCount(), 0);
    Driver seite = host.showPage<CRAVODurchlassPage>(leer);
    EXPECT_EQ(seite.grid(Leitungsseite::kEigeneArtikel).rowCount() +
                  seite.grid(Leitungsseite::kKanalartikel).rowCount(),
              0);
    EXPECT_EQ(seite.picture(Elementseite::kBild), "");
    EXPECT_FALSE(seite.isEnabled(Elementseite::kVolumenstrom));
  }
  Driver seite(host.page());
  EXPECT_EQ(seite.text(CRAVODurchlassPage::kDurchlassset), "Kein Durchlassset ausgewählt.");
  EXPECT_FALSE(seite.isEnabled(CRAVODurchlassPage::kDurchlassset) ||
               seite.isEnabled(Elementseite::kDruckverluste));
}

TEST_F(Leitungsseiten, OutletCountsWhatIsConnected) {
  legeAus("UNTERVERTEILT");
  Driver seite = zeige(zuluftausgang());
  seite.screenshot("ausgang");
  EXPECT_EQ(seite.text(CRAVOAusgangPage::kArt), "Zuluft");
  EXPECT_EQ(seite.text(CRAVOAusgangPage::kAnschluesse), "Verteiler: 3\nDurchlässe: 6");
  for (const CLAusgang& ausgang : plant().descendants<CLAusgang>()) {
    // The inner outlets lead to distributors and terminals, which the check above counts. The
    // others count inlet or outlet components, and this design has none.
    if (ausgang.istInnen()) continue;
    EXPECT_EQ(zeige(ausgang).text(CRAVOAusgangPage::kAnschluesse),
              ausgang.istZuluft() ? "Einlassbauteile: 0" : "Auslassbauteile: 0");
  }
}

TEST_F(Leitungsseiten, TerminalEditsReachLossesOrderAndFile) {
  legeAus();
  Driver seite = zeige(durchlassIn("Schlafen"));
  seite.screenshot("durchlass");
  EXPECT_EQ(seite.text(Elementseite::kVolumenstrom), "40");
  EXPECT_THAT(seite.picture(Elementseite::kBild), EndsWith("Ventil.png"));
  EXPECT_THAT(seite.entries(CRAVODurchlassPage::kDurchlassset),
              ElementsAre(HasSubstr("Decke"), HasSubstr("Fußboden"), HasSubstr("Abzweig")));
  GridDriver kanal = seite.grid(Leitungsseite::kKanalartikel);
  EXPECT_THAT(kanal.row(kanal.findRow(kNummer, "ML-FR75")),
              ElementsAre("14", "m", "2x Flexrohr DN 75, doppelt", "ML-FR75"));
  // The number of clips is computed, so the cell takes no entry.
  EXPECT_FALSE(kanal.isEditable(kMenge, kanal.findRow(kNummer, "ML-SCH75")));
  const double verlust = durchlassIn("Schlafen").kanalTeil().druckverlust;

  // The duct grows from 14 to 29.5 m, about 2.1 times as long, and gets more bends. The check for
  // 1.5 times the loss therefore has room to spare and does not depend on the exact formula.
  gibEin(kanal, "ML-FR75", "29,5");
  gibEin(kanal, "ML-B75-90", "4");

  // The entry is the duct length itself: it is not divided by the 2 ducts that the row names with
  // "2x".
  EXPECT_EQ(durchlassIn("Schlafen").getKanallaenge(), 29.5);
  EXPECT_GT(durchlassIn("Schlafen").kanalTeil().druckverlust, 1.5 * verlust);
  // The longer duct makes this the branch with the highest loss. The text must appear on this page
  // and, as checked at the end, stay empty for the study.
  EXPECT_EQ(seite.text(CRAVODurchlassPage::kStrangtext), "Strang mit maximalem Strangdruckverlust.");
  // The picture was the valve at first and is now the bend, the article edited last.
  EXPECT_THAT(seite.picture(Elementseite::kBild), EndsWith("Bogen90.png"));
  host.expectWindow([](Driver dialog) {
    EXPECT_THAT(dialog.grid(CRAVODialogDruckverlustAnzeige::kHauptGrid).column(0),
                Contains(HasSubstr("ZUV125")));
    EXPECT_EQ(dialog.text(CRAVODialogDruckverlustAnzeige::kZuleitungSumme),
              formatText("%.2f", durchlassIn("Schlafen").kanalTeil().druckverlust));
  });
  seite.click(Elementseite::kDruckverluste);

  speichereUndLade();
  // This counts the bends of the whole house, not just those entered here.
  EXPECT_EQ(bestellt("ML-B75-90"), 15 + 2);
  EXPECT_EQ(mengeVon(zeige(durchlassIn("Schlafen")).grid(Leitungsseite::kKanalartikel), "ML-FR75"), "29,5");
  EXPECT_EQ(zeige(durchlassIn("Arbeiten")).text(CRAVODurchlassPage::kStrangtext), "");
}

TEST_F(Leitungsseiten, TerminalFlowIsEnteredOnlyForOwnRoomData) {
  legeAus();
  const std::vector<CLDurchlass*> beide = sammleDurchlaesseDesRaums(&elementNamed("Wohnen"));
  ASSERT_EQ(beide.size(), 2U);
  EXPECT_FALSE(zeige(*beide[0]).isEnabled(Elementseite::kVolumenstrom));
  globalSettings().setDinUebernahme(false);
  // The room's 59.2 m³/h are shared by its two terminals, 29.6 each, which the field shows as 30.
  // The field was locked before, while the DIN values were taken over.
  getRaumdaten(&elementNamed("Wohnen"))->setEigenerVolumenstrom(59.2);
  Driver seite = zeige(*beide[0]);
  EXPECT_EQ(seite.text(Elementseite::kVolumenstrom), "30");

  // 29,95 rounds to the 30 already shown, so it does not count as an entry and the flow is not
  // fixed.
  seite.enter(Elementseite::kVolumenstrom, "29,95");
  EXPECT_FALSE(beide[0]->istVolumenstromFest());

  // The terminal is now fixed at 45, shown in bold, and the other one gets the rest: 59.2 - 45 =
  // 14.2.
  seite.enter(Elementseite::kVolumenstrom, "45");
  EXPECT_TRUE(seite.isBold(Elementseite::kVolumenstrom));
  EXPECT_DOUBLE_EQ(beide[1]->getVolumenstrom(), 14.2);
  EXPECT_THAT(seite.grid(Leitungsseite::kEigeneArtikel).column(kNummer), Contains("ML-AK125-2"));

  // A flow below 0 is refused, as the room list refuses it; the terminal keeps its own.
  seite.enter(Elementseite::kVolumenstrom, "-5");
  EXPECT_THAT(user.messages, ElementsAre("Bitte geben Sie eine Zahl von 0 bis 100000 ein."));
  EXPECT_EQ(seite.text(Elementseite::kVolumenstrom), "45");
  EXPECT_TRUE(seite.isBold(Elementseite::kVolumenstrom));

  // 0 releases the fixed flow. The terminal goes back to its share of 29.6, shown as 30 and no
  // longer bold.
  seite.enter(Elementseite::kVolumenstrom, "0");
  EXPECT_EQ(seite.text(Elementseite::kVolumenstrom), "30");
  EXPECT_FALSE(seite.isBold(Elementseite::kVolumenstrom));
}

/// The field shows the flow rounded half up, also once the user has left it: showing 46 there would make
/// the next visit read 46 back as an entry and fix the flow at 46.
TEST_F(Leitungsseiten, LeavingTheTerminalFlowKeepsTheFlowAndHowItIsShown) {
  legeAus();
  globalSettings().setDinUebernahme(false);
  getRaumdaten(&elementNamed("Arbeiten"))->setEigenerVolumenstrom(46.5);
  CLDurchlass& durchlass = durchlassIn("Arbeiten");
  ASSERT_EQ(durchlass.getVolumenstrom(), 46.5);
  Driver seite = zeige(durchlass);
  // 46.5 lies exactly between two whole numbers. Formatting with "%.0f" would round it to the even
  // 46, so this value tells the two ways of rounding apart.
  EXPECT_EQ(seite.text(Elementseite::kVolumenstrom), "47");

  // Typing the number that is already shown must not fix the flow at 47.
  seite.enter(Elementseite::kVolumenstrom, "47");
  EXPECT_EQ(seite.text(Elementseite::kVolumenstrom), "47");
  // Two visits are needed: a wrong text written on leaving the first time would be read back as an
  // entry on the second.
  for (int besuch = 0; besuch < 2; ++besuch) {
    seite.setFocus(Elementseite::kVolumenstrom);
    seite.press("Tab");
  }
  EXPECT_EQ(seite.text(Elementseite::kVolumenstrom), "47");
  EXPECT_EQ(durchlass.getVolumenstrom(), 46.5);
  EXPECT_FALSE(durchlass.istVolumenstromFest());
}

TEST_F(Leitungsseiten, TerminalTakesOtherSetsAndAnotherValve) {
  legeAus();
  // Another valve for the set, up to 30 m³/h, that throttles too.
  setzeSetartikel(
      "WoLuft/Sets_Durchlaesse/ZULUFT_BODEN", "RAVO_ZUV125_1",
      {.gruppe = 1,
       .minMenge = 1,
       .maxMenge = 1,
       .standardmenge = 1,
       .maxVolumenstrom = 30,
       .anschluesse = 1,
       .ordnung = 2,
       .flags = ArtikelFlag::Drossel | ArtikelFlag::EinstellungsabhaengigerDruckverlust |
                ArtikelFlag::Deckendurchlass | ArtikelFlag::Druckverlustrelevant | ArtikelFlag::Zuluft});
  CLDurchlass& durchlass = durchlassIn("Arbeiten");
  Driver seite = zeige(durchlass);

  seite.choose(CRAVODurchlassPage::kRaumverteilungsset, "Flachkanal");
  // The other duct set still lists the flexible pipe, which keeps its 7, while the flat duct
  // starts at 0.
  EXPECT_EQ(mengeVon(seite.grid(Leitungsseite::kKanalartikel), "ML-FR75"), "7");
  EXPECT_EQ(mengeVon(seite.grid(Leitungsseite::kKanalartikel), "ML-FK100"), "0");

  seite.choose(CRAVODurchlassPage::kDurchlassset, "Fußboden");
  EXPECT_THAT(seite.picture(Elementseite::kBild), EndsWith("Bodenauslass.png"));
  EXPECT_EQ(bestellt("ML-BA300"), 1);

  GridDriver eigen = seite.grid(Leitungsseite::kEigeneArtikel);
  // Choosing another description swaps the article in the row, so the row is looked up by its old
  // number beforehand and cannot be found by that number afterwards.
  eigen.choose(kBezeichnung, eigen.findRow(kNummer, "ML-BA300"), "Zuluftventil");
  EXPECT_EQ(durchlass.getZusatzText(), "Zuluftventil DN 125, 1 x DN 75");

  speichereUndLade();
  // The swap must survive the reload: the floor outlet is no longer ordered, although the terminal
  // still has the floor set.
  EXPECT_EQ(bestellt("ML-BA300"), 0);
  EXPECT_THAT(zeige(durchlassIn("Arbeiten")).text(CRAVODurchlassPage::kDurchlassset), HasSubstr("Fußboden"));
}

TEST_F(Leitungsseiten, QuantityEnteredForAThrottleStays) {
  legeAus();
  setzeZelle("WoLuft/Sets_Durchlaesse/ZULUFT_DECKE", "ML-VOR125", SetArtikelSpalte::Flags, "0x110025");
  rkRecalculate();
  Driver seite = zeige(durchlassIn("Schlafen"));
  // The test depends on this start value. If the throttle already stood at 1, the entry below
  // would prove nothing.
  ASSERT_EQ(mengeVon(seite.grid(Leitungsseite::kEigeneArtikel), "ML-VOR125"), "0");
  gibEin(seite.grid(Leitungsseite::kEigeneArtikel), "ML-VOR125", "1");
  EXPECT_EQ(mengeVon(seite.grid(Leitungsseite::kEigeneArtikel), "ML-VOR125"), "1");
}

TEST_F(Leitungsseiten, SetsThatDoNotFitAreReplacedOnce) {
  legeAus();
  CLDurchlass& durchlass = durchlassIn("Bad");
  CLVerteiler& verteiler = verteilerVon("Bad");
  // Neither set suits this terminal, which takes extract air and is fed by no sub-distributor
  // duct. Showing the page replaces the outlet set and drops the duct set without a successor.
  durchlass.setSet(h("UNTER_125"));
  durchlass.setDurchlassset(h("ZULUFT_BODEN"));
  EXPECT_EQ(zeige(durchlass).text(CRAVODurchlassPage::kDurchlassset), "Abluftventil für die Decke");
  EXPECT_FALSE(durchlass.hatKanalset());
  // Putting in another set is a real change, so here showing a page does mark the project as
  // modified.
  EXPECT_TRUE(rkGetAktProjekt()->isModified());

  // Not even the zone's own set is on offer here.
  setzeZelle("WoLuft/Sets_Verteiler", "VERTEILER_160", SetSpalte::Flags, "0x40020");
  verteiler.setVerteilersetId(h("UNTERVERTEILER_125"));
  zeige(verteiler);
  // With no fitting set left on offer, the distributor ends up with set 0, which means none.
  EXPECT_EQ(verteiler.eigenTeil().set, 0U);
  rkGetAktProjekt()->setModified(false);
  // Loads the page a second time. The replacement is already done, so the project must stay
  // unmodified.
  host.page().UpdatePage(Exchange::Load);
  EXPECT_FALSE(rkGetAktProjekt()->isModified());
}

TEST_F(Leitungsseiten, DistributorEditsReachLossesOrderAndFile) {
  legeAus();
  Driver seite = zeige(verteilerVon("Wohnen"));
  seite.screenshot("verteiler");
  EXPECT_EQ(seite.text(Elementseite::kVolumenstrom), "180");
  EXPECT_EQ(seite.text(CRAVOVerteilerPage::kAnzahlDurchlaesse), "7");
  EXPECT_FALSE(seite.isEnabled(CRAVOVerteilerPage::kZuleitungsset));
  EXPECT_EQ(mengeVon(seite.grid(Leitungsseite::kEigeneArtikel), "ML-ZV160"), "2");
  // The highest branch loss of the whole zone, not the distributor's own loss, so the edit has to
  // travel up to the zone.
  const double verlust = zoneSettings().getMaxStrangdruckverlust(Seite::Zuluft);

  // The fraction is refused with a message and the silencer stays at 1. The pipe below is entered
  // with 12 and accepted.
  gibEin(seite.grid(Leitungsseite::kKanalartikel), "ML-SD160", "1,5");
  EXPECT_THAT(user.messages, ElementsAre(HasSubstr("ganzzahlige")));
  EXPECT_EQ(mengeVon(seite.grid(Leitungsseite::kKanalartikel), "ML-SD160"), "1");
  gibEin(seite.grid(Leitungsseite::kKanalartikel), "ML-R160", "12");
  EXPECT_GT(zoneSettings().getMaxStrangdruckverlust(Seite::Zuluft), verlust);
  seite.choose(CRAVOVerteilerPage::kVerteilerset, "Durchgangsverteiler DN 160");

  speichereUndLade();
  EXPECT_EQ(verteilerVon("Wohnen").getKanalMenge(), 12);
  // The total of 9 is less than the 12 entered, so the order does not count the pipe in the unit
  // of the grid.
  EXPECT_EQ(bestellt("ML-R160"), 4 + 5);
  EXPECT_EQ(bestellt("ML-DV160"), 2);
}

TEST_F(Leitungsseiten, DistributorKeepsAModuleChosenByHand) {
  // The module can be changed in two columns, by picking its description or by typing its number.
  // Both ways must have the same effect.
  for (const int spalte : {kBezeichnung, kNummer}) {
    legeAus();
    // Two modules of one group: the larger takes 600 m³/h on two feeds.
    for (const auto& [modul, bis, zuleitungen] : {std::tuple{"ML-ZV160", 400, 1}, {"ML-ZV200", 600, 2}}) {
      // The distributor's 180 m³/h fit either module, so the flow gives no reason to move up to
      // the larger one: it gets there through the choice by hand and must stay.
      setzeSetartikel("WoLuft/Sets_Verteiler/VERTEILER_160", modul,
                      {.gruppe = 1,
                       .minMenge = 1,
                       .maxMenge = 2,
                       .standardmenge = 1,
                       .maxVolumenstrom = static_cast<double>(bis),
                       .anschluesse = zuleitungen,
                       .flags = kModulFlags});
    }
    GridDriver eigen = zeige(verteilerVon("Wohnen")).grid(Leitungsseite::kEigeneArtikel);
    const int zeile = eigen.findRow(kNummer, "ML-ZV160");
    spalte == kNummer ? eigen.edit(spalte, zeile, "ML-ZV200") : eigen.choose(spalte, zeile, "DN 200");
    EXPECT_EQ(eigen.text(kNummer, zeile), "ML-ZV200");
    // The larger module is set up with two connections, and the distributor takes its number of
    // feeds from it.
    EXPECT_EQ(verteilerVon("Wohnen").getAnzahlZuleitungen(), 2);
    // The next round loads the example again, so the page must let go of its distributor first.
    host.leavePage();
  }
}

TEST_F(Leitungsseiten, DistributorIsNamedAndPlaced) {
  legeAus();
  CLVerteiler& verteiler = verteilerVon("Wohnen");
  Driver seite = zeige(verteiler);
  EXPECT_EQ(seite.text(CRAVOVerteilerPage::kOrt), "Gebäude");
  // This is the name that the page makes up from the place for a distributor without one. Entering
  // it stores nothing, so the name can still follow the place.
  seite.enter(CRAVOVerteilerPage::kName, "ZVT (Geb.)");
  EXPECT_EQ(verteiler.getName(), "");
  // The leading blank is cut off before the name is stored.
  seite.enter(CRAVOVerteilerPage::kName, " Keller");
  EXPECT_EQ(verteiler.getName(), "Keller");
  // An empty entry gives up the name of its own, and the made-up one follows the new place: "ZVT
  // (OG)".
  seite.enter(CRAVOVerteilerPage::kName, "");
  seite.choose(CRAVOVerteilerPage::kOrt, "OG");
  EXPECT_EQ(seite.text(CRAVOVerteilerPage::kName), "ZVT (OG)");

  // No place has this id. The page says so but leaves the id in the element, while id 0 means that
  // no place was chosen. In both cases the recalculation alone refreshes the open page.
  verteiler.setOrtId(4711);
  rkRecalculate();
  EXPECT_EQ(seite.text(CRAVOVerteilerPage::kOrt), "Ort nicht vorhanden!");
  EXPECT_EQ(verteiler.getOrtId(), 4711);
  verteiler.setOrtId(0);
  rkRecalculate();
  EXPECT_EQ(seite.text(CRAVOVerteilerPage::kOrt), "Ort auswählen");
}

TEST_F(Leitungsseiten, SubDistributorTakesAnotherFeedAndASetThatFitsIt) {
  legeAus("UNTERVERTEILT");
  setzeZeilen("WoLuft/Sets_Luftkanaele",
              R"({"UNTER_160": {"0": "Weit", "1": "DN125", "4": "DN160", "8": "0x4"}})");
  setzeSetartikel("WoLuft/Sets_Luftkanaele/UNTER_160", "ML-R160",
                  {.maxMenge = 30,
                   .standardmenge = 2,
                   .anschluesse = 1,
                   .flags = ArtikelFlag::EinfacherDruckverlust | ArtikelFlag::Druckverlustrelevant |
                            ArtikelFlag::Zuluft | ArtikelFlag::Abluft | ArtikelFlag::AnzahlAenderbar});
  setzeZeilen("WoLuft/Sets_Verteiler",
              R"({"GROSS": {"0": "Groß", "1": "DN160", "2": "DN125", "4": "DN75", "5": 6, "8": "0x20"}})");
  setzeSetartikel("WoLuft/Sets_Verteiler/GROSS", "ML-ZV160",
                  {.minMenge = 1, .maxMenge = 2, .standardmenge = 1, .anschluesse = 1, .flags = kModulFlags});
  CLVerteiler& verteiler = verteilerVon("Wohnen");
  Driver seite = zeige(verteiler);
  seite.screenshot("unterverteiler");
  // The list offers only sets that fit the feed. "Groß" is already in the table but needs a DN 160
  // feed, so it is missing until the feed is changed.
  EXPECT_THAT(seite.entries(1120), ElementsAre("Unterverteiler DN 125"));
  gibEin(seite.grid(Leitungsseite::kKanalartikel), "ML-R125", "7");

  seite.choose(CRAVOVerteilerPage::kZuleitungsset, "Weit");

  // With the wider feed the old distributor set no longer fits. It leaves the list, and the
  // distributor switches to "Groß" by itself.
  EXPECT_THAT(seite.entries(1120), ElementsAre("Groß"));
  EXPECT_EQ(verteiler.getVerteilersetId(), h("GROSS"));
  EXPECT_EQ(verteiler.getZuleitungsArtikel(), h("DN160"));
  // The 7 m entered for the DN 125 pipe carry over to the DN 160 pipe, whose own standard quantity
  // would be 2.
  EXPECT_THAT(seite.grid(Leitungsseite::kKanalartikel).row(0),
              ElementsAre("7", "m", HasSubstr("1x Isolierrohr"), "ML-R160"));
}

TEST_F(Leitungsseiten, TPieceEditsReachLossesOrderAndFile) {
  legeAus();
  CLTStueck& tstueck = baueTStueck();
  Driver seite = zeige(tstueck);
  seite.screenshot("tstueck");
  EXPECT_EQ(seite.text(Elementseite::kVolumenstrom), "180.00");
  EXPECT_THAT(seite.grid(Leitungsseite::kEigeneArtikel).column(kNummer), ElementsAre("ML-T160"));
  // Loss and order are noted after the T-piece was built, so the differences below come from the
  // edits alone.
  const double verlust = tstueck.kanalTeil().druckverlust;
  const double boegen = bestellt("ML-B160-90");

  gibEin(seite.grid(Leitungsseite::kKanalartikel), "ML-B160-90", "2,5");
  EXPECT_THAT(user.messages, ElementsAre(HasSubstr("ganzzahlige")));
  gibEin(seite.grid(Leitungsseite::kKanalartikel), "ML-B160-90", "5");
  // A pipe length may be a fraction, so the same 2,5 that was refused for the bends is accepted
  // here.
  gibEin(seite.grid(Leitungsseite::kKanalartikel), "ML-R160", "2,5");
  EXPECT_GT(tstueck.kanalTeil().druckverlust, verlust);

  speichereUndLade();
  // The entry of 5 raises the order by 3, not by 5, because it replaces the quantity that the
  // T-piece had before.
  EXPECT_EQ(bestellt("ML-B160-90"), boegen + 3);
  // The T-piece is looked up again because the earlier reference belongs to the project before the
  // reload. 2.5 is exact in binary, so plain equality will do.
  EXPECT_EQ(zuluftausgang().firstChild<CLTStueck>()->getKanalMenge(), 2.5);
}

}  // namespace
}  // namespace ravo
