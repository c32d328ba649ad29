/*
 * Checks how articles, sets, pressure losses and quantities are read out of a catalog. The fixture
 * loads a small test catalog, tests write the rows they need into it, and the catalog functions
 * are then asked for handles, texts or numbers. Lookups that take no catalog, such as
 * getArtikelText, answer from the project's catalog, so they see the written rows without being
 * handed the fixture's node. Cells are positional: a JSON array fills a row's columns from 0,
 * while an object names the column numbers, so the expected values depend on exact column
 * positions.
 */
#include <gmock/gmock.h>

#include <array>

#include "platform/common/Files.h"
#include "platform/common/Format.h"
#include "platform/host/CProElement.h"
#include "ravo/catalog/Artikeltexte.h"
#include "ravo/catalog/Druckverluste.h"
#include "ravo/catalog/KatalogWahl.h"
#include "ravo/catalog/Klassen.h"
#include "ravo/catalog/Mengentabellen.h"
#include "ravo/catalog/Presets.h"
#include "ravo/catalog/Sets.h"
#include "ravo/catalog/Tabellen.h"
#include "ravo/catalog/Zahlen.h"
#include "ravo/catalog/Zeile.h"
#include "support/EngineTest.h"
#include "support/Testkatalog.h"

namespace ravo {
namespace {

using ::testing::ElementsAre;

constexpr auto h = handleVon;

class Katalog : public EngineTest {
 protected:
  // The initializer of katalog runs before this body, so the test catalog is already loaded when
  // these rows are written.
  Katalog() {
    // ROHR_1 has no text of its own, ROHR_2 has one, and KAPUTT names no real article at all.
    setzeZeilen("WoLuft/RAVO_Pseudoartikel",
                R"({"ROHR_1": ["ROHR"], "ROHR_2": ["ROHR", "Doppelrohr"], "KAPUTT": []})");
    setzeZeilen("Klassifizierung/kanal", R"({"ROHR": [null, 25]})");
  }

  MatNode katalog = ladeTestkatalog(R"({"format": "ravo-catalog", "version": 1, "nodes": {"Lueftung": {}},
    "articles": {"ROHR": {"text": "Rundrohr", "picture": "rohr.png"}, "DN75": {}, "DN160": {}}})");
};

TEST_F(Katalog, TablesAreFoundByTheBeginningOfTheirNameInTheFirstSectionThatHasOne) {
  for (const char* pfad : {"woluft/Sets_Verteiler", "WoLuft/sets_verteiler", "WoLuft2/Sets_VerteilerAlt/vt",
                           "WoLuft3/Sets_Verteiler"}) {
    setzeZeilen(pfad, R"({"VT": []})");
  }
  // Section and table names are matched by prefix and in exact case. "woluft" fails on the section
  // and "sets_verteiler" on the table, so the search moves on from WoLuft to WoLuft2 and stops
  // there, before WoLuft3.
  EXPECT_EQ(getTabelleSetsVerteiler(katalog), katalogknoten("WoLuft2/Sets_VerteilerAlt"));
  // The set's own table below it is found regardless of case: VT matches "vt".
  EXPECT_EQ(getArtikelTabelleSetsVerteiler(katalog, h("VT")), katalogknoten("WoLuft2/Sets_VerteilerAlt/vt"));
  EXPECT_EQ(getArtikelTabelleSetsVerteiler(katalog, kManuell), 0u);
  EXPECT_EQ(getTabelleSetsVerteiler(0), 0u);
}

TEST_F(Katalog, TablesAndNamedRowsAreLookedUpAgainWhenACatalogChanges) {
  const auto tabellen = [](MatNode katalog) {
    return std::vector{getTabelleSetsVerteiler(katalog),
                       getArtikelTabelleSetsVerteiler(katalog, h("DN75")),
                       getTabelleDruckverlusteSeite(katalog, Verlustart::Mehrfach, Seite::Abluft),
                       getTabelleMaxDruckverlust(katalog, Verlustart::Einfach, Seite::Zuluft),
                       getTabelleZetaArt(katalog, Zetaart::Abzweige),
                       getKlassifizierungstabelle(katalog, Klasse::Bogen)};
  };
  // Asking while the tables are still missing matters: a lookup that remembered its miss would go
  // on returning 0 after the rows below are written.
  EXPECT_THAT(tabellen(katalog), ::testing::Each(0u));
  EXPECT_EQ(Zeile::benannt(katalog, "Einstellungen").handle(), 0u);

  setzeZeilen("WoLuft/Sets_Verteiler/dn75", "{}");
  setzeZeilen("Druckverluste/mehrfach/Abluft", "{}");
  setzeZeilen("Schalldaten/einfach/Zuluft/maxDruckverlust", "{}");
  setzeZeilen("Zeta/Abzweige", "{}");
  setzeZeilen("Klassifizierung/Bogen", "{}");
  // An empty path writes the row at the top of the catalog, where Zeile::benannt finds it by name,
  // whatever its case.
  setzeZeilen("", R"({"Einstellungen": [1]})");
  const std::vector<MatNode> erwartet = {katalogknoten("WoLuft/Sets_Verteiler"),
                                         katalogknoten("WoLuft/Sets_Verteiler/dn75"),
                                         katalogknoten("Druckverluste/mehrfach/Abluft"),
                                         katalogknoten("Schalldaten/einfach/Zuluft/maxDruckverlust"),
                                         katalogknoten("Zeta/Abzweige"),
                                         katalogknoten("Klassifizierung/Bogen")};
  EXPECT_EQ(tabellen(katalog), erwartet);
  EXPECT_EQ(Zeile::benannt(katalog, "einstellungen").ganzzahl(0), 1);

  // Each catalog answers from its own tables, whichever was asked last.
  const MatNode zweiter = ladeTestkatalog(
      R"({"nodes": {"WoLuft": {"nodes": {"Sets_Verteiler2": {}}}}, "rows": {"Einstellungen": [2]}})",
      "Zweiter");
  // The second round asks the first catalog for its tables right after the second one has
  // answered, which a single pass would not do.
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(tabellen(katalog), erwartet);
    EXPECT_EQ(getTabelleSetsVerteiler(zweiter), MatOpenNode(zweiter, "WoLuft\\Sets_Verteiler2"));
    EXPECT_EQ(Zeile::benannt(zweiter, "Einstellungen").ganzzahl(0), 2);
    EXPECT_EQ(Zeile::benannt(katalog, "Einstellungen").ganzzahl(0), 1);
  }
  // Without a table a key is that of the current catalog.
  const ArtikelHandle imZweiten = Zeile::benannt(0, "Einstellungen").handle();
  MatSelectCatalog(katalog);
  EXPECT_NE(Zeile::benannt(0, "Einstellungen").handle(), imZweiten);
  EXPECT_EQ(Zeile::benannt(0, "Einstellungen").handle(), Zeile::benannt(katalog, "Einstellungen").handle());
}

TEST_F(Katalog, PseudoArticlesStandForRealOnesButNotInClasses) {
  EXPECT_EQ(getEchterArtikel(h("ROHR_1")), h("ROHR"));
  EXPECT_EQ(getEchterArtikel(h("ROHR")), h("ROHR"));
  // An empty row leads to no real article, and the result is 0 instead of the pseudo article
  // itself.
  EXPECT_EQ(getEchterArtikel(h("KAPUTT")), 0u);
  EXPECT_TRUE(istArtikelInKlasse(h("ROHR"), Klasse::Kanal));
  // The class check does not resolve pseudo articles. Code that holds one has to call
  // getEchterArtikel first if the class of the real article is meant.
  EXPECT_FALSE(istArtikelInKlasse(h("ROHR_1"), Klasse::Kanal));
  EXPECT_EQ(getArtikelText(h("ROHR_1")), "Rundrohr");
  EXPECT_EQ(getArtikelText(h("ROHR_2")), "Doppelrohr");
  // ROHR has 25 in column 1 of its class row, and 60 / 25 = 2.4.
  EXPECT_EQ(getGeschwindigkeit(h("ROHR"), 60), 2.4);

  setzeZeilen("WoLuft/Sets_Luftkanaele/DN75", R"({"ROHR_1": {"7": 1}, "ROHR_2": {"7": 2}})");
  const MatNode inhalt = katalogknoten("WoLuft/Sets_Luftkanaele/DN75");
  // ROHR itself has no row in this set. Only with the third argument do rows of pseudo articles
  // that stand for it count.
  EXPECT_FALSE(istArtikelInTabelle(inhalt, h("ROHR")));
  EXPECT_TRUE(istArtikelInTabelle(inhalt, h("ROHR"), true));
  EXPECT_EQ(findeVerwandtenArtikel(inhalt, h("ROHR_1")), h("ROHR_2"));
  // Column 7 decides between the pseudo articles of ROHR: 2 picks ROHR_2, and 3 fits neither row.
  // An article that has a row of its own is returned as it is, so ROHR_1 comes back although its
  // column 7 holds 1.
  EXPECT_EQ(findeArtikelZeile(h("ROHR"), h("DN75"), 2, Tabelle::kSetsLuftkanaele), h("ROHR_2"));
  EXPECT_EQ(findeArtikelZeile(h("ROHR_1"), h("DN75"), 2, Tabelle::kSetsLuftkanaele), h("ROHR_1"));
  EXPECT_EQ(findeArtikelZeile(h("ROHR"), h("DN75"), 3, Tabelle::kSetsLuftkanaele), 0u);
}

TEST_F(Katalog, QueriesFollowTheProjectsCatalog) {
  const ArtikelHandle rohr = h("ROHR");
  ASSERT_TRUE(istArtikelInKlasse(rohr, Klasse::Kanal));
  // With no catalog chosen, the lookups without a catalog argument come back empty, while those
  // given a catalog still work. Even a real article such as ROHR then resolves to 0.
  root().getElex<KatalogWahl>()->setKatalog(0);
  EXPECT_FALSE(istArtikelInKlasse(rohr, Klasse::Kanal));
  EXPECT_TRUE(istArtikelInKlasseKatalog(katalog, rohr, Klasse::Kanal));
  EXPECT_EQ(getEchterArtikel(rohr), 0u);
  EXPECT_EQ(getArtikelText(rohr), "");
  EXPECT_EQ(getErstesPreset(), kManuell);
  EXPECT_EQ(getPresetName(kManuell), "manuelle Einstellungen");
}

TEST_F(Katalog, TerminalIsChosenByPlaceThenByDefault) {
  // Column 0 must equal the type asked for. FREMD stands first and has every flag bit the other
  // rows use (0x3802 covers 0x2000, 0x1000, 0x800 and 0x2), but its type is 2, so a search for
  // type 1 has to pass over it.
  setzeZeilen("Set",
              R"({"FREMD": {"0": 2, "9": "0x3802"}, "ERSTER": {"0": 1}, "DECKE": {"0": 1, "9": "0x2000"},
    "STANDARD": {"0": 1, "9": "0x2002"}, "KUECHE": {"0": 1, "9": "0x2800"}, "BODEN": {"0": 1, "9": "0x1000"}})");
  const MatNode set = katalogknoten("Set");
  // DECKE and STANDARD differ only in bit 0x2, which lets STANDARD win over the two earlier rows
  // of type 1.
  EXPECT_EQ(waehleDurchlassSetZeile(1, set, {}), h("STANDARD"));
  EXPECT_EQ(waehleDurchlassSetZeile(1, set, {.kueche = true}), h("KUECHE"));
  EXPECT_EQ(waehleDurchlassSetZeile(1, set, {.boden = true}), h("BODEN"));
  // No row is made for kitchen and floor together. The choice then falls back to the first row of
  // the type, not to STANDARD.
  EXPECT_EQ(waehleDurchlassSetZeile(1, set, {.kueche = true, .boden = true}), h("ERSTER"));
  EXPECT_EQ(waehleStandardSetZeile(1, set), h("STANDARD"));
  EXPECT_EQ(waehleStandardSetZeile(3, set), 0u);
}

TEST_F(Katalog, FlowRangesOfSets) {
  setzeZeilen("WoLuft/Sets_TStueck",
              R"({"T75": {"1": "DN75", "6": 20}, "T160": {"1": "DN160", "6": 100, "7": 200}})");
  EXPECT_EQ(findeTStueckSetZeile(h("DN160")), h("T160"));
  // The 0.5 raises both limits of T160 by half, so 100 to 200 becomes 150 to 300. The lower limit
  // itself does not fit, the upper one does.
  for (const auto& [volumenstrom, passt] :
       {std::pair{150.0, false}, {151.0, true}, {300.0, true}, {301.0, false}}) {
    EXPECT_EQ(istTStueckFuerVolumenstromGeeignet(volumenstrom, h("DN160"), 0.5), passt) << volumenstrom;
  }
  // T75 has no column 7 and therefore no upper limit, so any large flow fits.
  EXPECT_TRUE(istTStueckFuerVolumenstromGeeignet(9000, h("DN75"), 0.0));
  // Here both limits belong to the range: 100 and 200 are still inside, unlike the lower limit in
  // the suitability check above.
  for (const auto& [volumenstrom, ausserhalb] :
       {std::pair{99.0, true}, {100.0, false}, {200.0, false}, {201.0, true}}) {
    EXPECT_EQ(istVolumenstromAusserhalb(h("T160"), Tabelle::kSetsTStueck, volumenstrom), ausserhalb)
        << volumenstrom;
  }
  EXPECT_FALSE(istVolumenstromAusserhalb(h("T75"), Tabelle::kSetsTStueck, 9000));
}

TEST_F(Katalog, DistributorOutlets) {
  setzeZeilen("WoLuft/Sets_Durchlaesse", R"({"VENTIL": [null, "DN75"]})");
  setzeZeilen("WoLuft/Sets_Verteiler",
              R"({"VT": [null, "DN160", "DN160", 2, "DN75", 10], "UV": [null, "ROHR", "DN75", 0, "DN75"]})");
  setzeZeilen("WoLuft/Sets_Verteiler/VT", R"({"DECKEL": {"3": 1}, "MODUL": {"3": 3}})");
  setzeZeilen("Klassifizierung/Verteiler", R"({"MODUL": [null, 0.5, 0.7]})");
  const MatNode sets = getTabelleSetsVerteiler(katalog);
  const Zeile vt(sets, h("VT"));
  const Zeile uv(sets, h("UV"));
  // Column 1 of the second row is compared with the outlets in columns 2 and 4 of the first. DN160
  // meets column 2 of VT and the valve's DN75 meets column 4, while ROHR, the inlet of UV, meets
  // neither.
  EXPECT_EQ(getAnschlussdaten(vt, vt), Anschlussart::Ausgang1);
  EXPECT_EQ(getAnschlussdaten(vt, {getTabelleSetsDurchlaesse(katalog), h("VENTIL")}), Anschlussart::Ausgang2);
  EXPECT_EQ(getAnschlussdaten(vt, uv), std::nullopt);
  // This answer does not come from matching keys: VT's inlet is DN160 and both outlets of UV are
  // DN75. UV has 0 in column 3.
  EXPECT_EQ(getAnschlussdaten(uv, vt), Anschlussart::Ausgang2);

  EXPECT_EQ(getVerteilerWert(katalogknoten("WoLuft/Sets_Verteiler/VT"), 5), 3);
  // The first module counts in full and each further one by the factor from its class row, 0.5 for
  // outlet 1 and 0.7 for outlet 2. This is multiplied by the set's own value: (1 + 3 * 0.5) * 2 =
  // 5.
  EXPECT_EQ(getVerteilerAnschlusswert(sets, h("VT"), 4, Anschlussart::Ausgang1), 5);
  // Part of a module is not rounded up: (1 + 2.9 * 0.5) * 2 is 4.9, and the result is 4.
  EXPECT_EQ(getVerteilerAnschlusswert(sets, h("VT"), 3.9, Anschlussart::Ausgang1), 4);
  // (1 + 3 * 0.7) * 10 is a hair below 31 in binary.
  EXPECT_EQ(getVerteilerAnschlusswert(sets, h("VT"), 4, Anschlussart::Ausgang2), 31);
  // The result is capped at one million, so a huge input cannot overflow the integer.
  EXPECT_EQ(getVerteilerAnschlusswert(sets, h("VT"), 1e300, Anschlussart::Ausgang2), 1'000'000);

  // Without the class table there is no factor to be had, and the result is 0.
  entferneKnoten("Klassifizierung/Verteiler");
  EXPECT_EQ(getVerteilerAnschlusswert(sets, h("VT"), 4, Anschlussart::Ausgang1), 0);
}

TEST_F(Katalog, SetAndClassRowsAnswerTheirCellOrTheirMissingValue) {
  setzeZeilen("WoLuft/Sets_Luftkanaele", R"({"NEU": [null, "DN75"], "EWT": {"8": "0x1000"},
    "ALT": {"8": "0x60000"}})");
  setzeZeilen("WoLuft/Sets_Luftkanaele/NEU", R"({"ROHR": {"3": 4}, "DN75": {"3": "viel"}})");
  setzeZeilen("WoLuft/Sets_Verteiler", R"({"VT": []})");
  setzeZeilen("WoLuft/Sets_Verteiler/VT", R"({"MODUL": {"7": 2}, "DECKEL": {}})");
  setzeZeilen("Klassifizierung/Drossel", R"({"KLAPPE": [1, 2, 6, 8]})");
  setzeZelle("Klassifizierung/kanal", "ROHR", KanalSpalte::Linienstil, ";6 2");
  const MatNode sets = getTabelleSetsLuftkanaele(katalog);

  EXPECT_TRUE(hatKanalsetErdwaerme());
  EXPECT_TRUE(istSetUngueltig(sets, h("ALT")));
  EXPECT_FALSE(istSetUngueltig(sets, h("EWT")));
  // hatFlags wants all the given bits at once. ALT has Ungueltig but lacks Erdwaerme, so the
  // second combination fails.
  EXPECT_TRUE(hatFlags(sets, h("ALT"), SetFlag::Ungueltig | SetFlag::EigeneDrosseln));
  EXPECT_FALSE(hatFlags(sets, h("ALT"), SetFlag::Ungueltig | SetFlag::Erdwaerme));
  // Even an empty set of flags is not met when there is no table, because there is no row to hold
  // them.
  EXPECT_FALSE(hatFlags(0, h("ALT"), {}));

  EXPECT_EQ(getArtikelZelleNachKlasse(katalog, h("NEU"), SetSpalte::Eingang, Klasse::Kanal), h("DN75"));
  EXPECT_EQ(getArtikelZelleNachKlasse(katalog, h("NEU"), SetSpalte::Eingang, Klasse::Bogen), 0u);
  // 0 and -1 mean different things. A row whose cell is no number ("viel") gives 0, whereas a
  // class without a match, a missing article or a set without contents gives -1.
  EXPECT_THAT((std::array{getSetArtikelWertNachKlasse(h("NEU"), h("ROHR"), Klasse::Kanal),
                          getSetArtikelWertNachKlasse(h("NEU"), h("DN75"), Klasse::Kanal),
                          getSetArtikelWertNachKlasse(h("NEU"), h("ROHR"), Klasse::Bogen),
                          getSetArtikelWertNachKlasse(h("NEU"), 0, Klasse::Kanal),
                          getSetArtikelWertNachKlasse(h("EWT"), h("ROHR"), Klasse::Kanal)}),
              ElementsAre(4, 0, -1, -1, -1));
  // The missing value of column 7 is 1, not 0, both for an empty cell and for a missing set.
  EXPECT_THAT(
      (std::array{getVerteilersetIntSpalte7(h("MODUL"), h("VT")),
                  getVerteilersetIntSpalte7(h("DECKEL"), h("VT")), getVerteilersetIntSpalte7(h("MODUL"), 0)}),
      ElementsAre(2, 1, 1));

  // Columns 0 and 1 hold value B for supply and extract air, columns 2 and 3 value A. ROHR has no
  // row in the throttle class and gives 0.
  EXPECT_THAT(
      (std::array{getDrosselWertB(h("KLAPPE"), Seite::Zuluft), getDrosselWertB(h("KLAPPE"), Seite::Abluft),
                  getDrosselWertA(h("KLAPPE"), Seite::Zuluft), getDrosselWertA(h("KLAPPE"), Seite::Abluft),
                  getDrosselWertA(h("ROHR"), Seite::Zuluft)}),
      ElementsAre(1, 2, 6, 8, 0));
  EXPECT_EQ(getKanalText(h("ROHR")), ";6 2");
  EXPECT_EQ(getKanalText(h("ROHR_1")), "");
}

// Values are limited to -1000 and 1000, so a loop over a throttle's settings stays short whatever
// the catalog says. Values in between, such as 1 and 12, pass unchanged.
TEST_F(Katalog, AThrottleHasNoMoreSettingsThanAnyThrottleCouldHave) {
  setzeZeilen("Klassifizierung/Drossel", R"({"KLAPPE": [-2147483647, 1, 2147483647, 12]})");
  EXPECT_THAT(
      (std::array{getDrosselWertB(h("KLAPPE"), Seite::Zuluft), getDrosselWertB(h("KLAPPE"), Seite::Abluft),
                  getDrosselWertA(h("KLAPPE"), Seite::Zuluft), getDrosselWertA(h("KLAPPE"), Seite::Abluft)}),
      ElementsAre(-1000, 1, 1000, 12));
}

TEST_F(Katalog, TablesBelowADeviceAndAtTheTopAreMatchedEachByTheirOwnRule) {
  setzeZeilen("DruckverlusteAlt", "{}");
  setzeZeilen("Druckverluste", "{}");
  setzeZeilen("WoLuft/Sets_Zentralgeraete/dn160/Bedienelemente", R"({"FUNK": []})");
  setzeZeilen("WoLuft/Sets_Zentralgeraete/dn160/DruckverlustEmpfohlen/Zuluft", "{}");

  // DruckverlusteAlt was written first and begins with the wanted name, so it wins over the later
  // exact match.
  EXPECT_EQ(getTabelleDruckverluste(katalog), katalogknoten("DruckverlusteAlt"));
  // A device's operating elements need its key in exactly its case, its curves do not.
  EXPECT_EQ(getTabelleBedienelemente(katalog, h("DN160")), 0u);
  EXPECT_EQ(getTabelleDruckverlustEmpfohlenSeite(katalog, h("DN160"), Seite::Zuluft),
            katalogknoten("WoLuft/Sets_Zentralgeraete/dn160/DruckverlustEmpfohlen/Zuluft"));
  EXPECT_EQ(getTabelleDruckverlustEmpfohlenSeite(katalog, h("DN160"), Seite::Abluft), 0u);
}

TEST_F(Katalog, LossComesFromTheOwnFormulaElseTheRealArticlesElseZeta) {
  setzeZeilen("Druckverluste/einfach/Zuluft", R"({"ROHR": ["0.01*V^2"], "ROHR_2": ["V-20"]})");
  setzeZeilen("Druckverluste/einfach/Abluft", "{}");
  setzeZeilen("Zeta/Formteile", R"({"ROHR": [1, 2, 100], "ROHR_2": [9, 9, 100], "FLACH": [1, 1, 0]})");
  const auto verlust = [](const char* artikel, double volumenstrom, Seite seite) {
    return getDruckverlustArtikel(h(artikel), 0, volumenstrom, seite, Verlustart::Einfach);
  };
  // ROHR_1 has no formula here and uses the one of ROHR. The flow is rounded before it goes in:
  // 0.01 * 30² is 9, while 30.004 would give about 9.0024.
  EXPECT_DOUBLE_EQ(verlust("ROHR_1", 30.004, Seite::Zuluft), 9.0);
  EXPECT_DOUBLE_EQ(verlust("ROHR_2", 30, Seite::Zuluft), 10.0);
  // The formula gives 10 - 20 = -10, and a negative loss becomes 0.
  EXPECT_EQ(verlust("ROHR_2", 10, Seite::Zuluft), 0.0);
  // 36 m³/h through 100 cm² are 1 m/s; among zeta values the real article's goes first.
  EXPECT_DOUBLE_EQ(verlust("ROHR_2", 36, Seite::Abluft), 1.2041);
  // An area of 0 gives no loss instead of a division by zero. It is still data, unlike DN75 below,
  // which has neither formula nor zeta row and returns kKeineDaten.
  EXPECT_EQ(verlust("FLACH", 36, Seite::Zuluft), 0.0);
  EXPECT_EQ(verlust("DN75", 36, Seite::Zuluft), kKeineDaten);

  // The formula was already evaluated above, so this fails if an old parse outlives the change of
  // its cell.
  setzeZelle("Druckverluste/einfach/Zuluft", "ROHR_2", 0, "2*V");
  EXPECT_DOUBLE_EQ(verlust("ROHR_2", 30, Seite::Zuluft), 60.0);
}

TEST_F(Katalog, ALossIsTheFormulasHoweverLargeAndNoneWhereItGivesNoNumber) {
  setzeZeilen("Druckverluste/einfach/Zuluft", R"({"ROHR": ["1e306*V"], "ROHR_2": ["12000+V^0"]})");
  // At the default flow of 36 these give an infinite value, the root of a negative number and -36.
  // ROHR has no formula on this side and falls back to its zeta row.
  setzeZeilen("Druckverluste/einfach/Abluft",
              R"({"ROHR_1": ["V/0.0"], "ROHR_2": ["(0.0-1.0)^0.5"], "DN75": ["0.0-V"]})");
  setzeZeilen("Zeta/Formteile",
              R"({"ROHR": [1e308, -1e308, 1], "FLACH": [1, 1, 1e-300], "HAUBE": [2, 2, 100]})");
  const auto verlust = [](const char* artikel, Seite seite, double volumenstrom = 36) {
    return getDruckverlustArtikel(h(artikel), 0, volumenstrom, seite, Verlustart::Einfach);
  };
  EXPECT_DOUBLE_EQ(verlust("ROHR", Seite::Zuluft), 3.6e307);
  EXPECT_EQ(verlust("ROHR_2", Seite::Zuluft), 12001.0);
  // 3,600 m³/h through 100 cm² are 100 m/s: 0.5 * 1.2041 kg/m³ * 2 * (100 m/s)² = 12,041 Pa.
  EXPECT_DOUBLE_EQ(verlust("HAUBE", Seite::Abluft, 3600), 12041.0);
  // Beyond the largest number: the loss is kept, so that the check of the unit's pressure fails. 100 m/s with
  // a zeta of -1e308, and 1e302 m/s.
  EXPECT_EQ(verlust("ROHR_1", Seite::Abluft), INFINITY);
  // The sign survives on the zeta path; only a formula's negative loss is turned into 0.
  EXPECT_EQ(verlust("ROHR", Seite::Abluft), -INFINITY);
  EXPECT_EQ(verlust("FLACH", Seite::Zuluft), INFINITY);
  // No number, and a formula's loss below 0, are none.
  EXPECT_EQ(verlust("ROHR_2", Seite::Abluft), 0.0);
  EXPECT_EQ(verlust("DN75", Seite::Abluft), 0.0);
}

TEST_F(Katalog, LinesHoldTheLossPerPartnerAndTheLimitPerBand) {
  // Each column is one line and holds a partner article with the formula that applies to it. The
  // partner is matched regardless of case, and the line number counts from 0.
  setzeZeilen("Druckverluste/mehrfach/Abluft", R"({"ROHR": [["DN160", "V"], ["dn75", "3*V"]]})");
  EXPECT_EQ(findeDruckverlustSpalte(h("ROHR"), h("DN75"), Seite::Abluft), 1);
  EXPECT_EQ(getAnzahlDruckverlustwerte(h("ROHR_1"), Seite::Abluft), 2);
  for (const auto& [linie, verlust] : {std::pair{-1, 10.0}, {0, 10.0}, {1, 30.0}, {2, 0.0}}) {
    EXPECT_EQ(getDruckverlustArtikel(h("ROHR"), linie, 10, Seite::Abluft, Verlustart::Mehrfach), verlust)
        << linie;
  }

  // Each column holds a band's upper limit and its value, a formula or a number. The limit belongs
  // to its band: 50 still gives 100 - 50 = 50, 60 falls into the next band, and 150 lies beyond
  // the last one and has no data.
  setzeZeilen("Schalldaten/einfach/Zuluft/maxDruckverlust", R"({"ROHR": [[50, "100-V"], [100, 20]]})");
  for (const auto& [volumenstrom, grenze] : {std::pair{50.0, 50.0}, {60.0, 20.0}, {150.0, kKeineDaten}}) {
    EXPECT_EQ(getMaxDruckverlust(katalog, h("ROHR_1"), volumenstrom, Verlustart::Einfach, Seite::Zuluft),
              grenze);
  }
}

TEST_F(Katalog, NoFlowLosesNothingAndOwnRowsWinForLossesButNotForMethods) {
  setzeZeilen("Druckverluste/einfach", R"({"ROHR_1": [1, 1], "ROHR": [2, 2]})");
  setzeZeilen("Druckverluste/einfach/Zuluft", R"({"ROHR_1": ["V+5"], "ROHR": ["2*V"]})");
  setzeZeilen("Druckverluste/mehrfach/Zuluft", R"({"ROHR": [["DN75", "V"]]})");

  EXPECT_EQ(getDruckverlustArtikel(h("ROHR_1"), 0, 10, Seite::Zuluft, Verlustart::Einfach), 15);
  // V+5 would give 5 at no flow, so zero flow has to be caught before the formula is evaluated.
  EXPECT_EQ(getDruckverlustArtikel(h("ROHR_1"), 0, 0, Seite::Zuluft, Verlustart::Einfach), 0);
  EXPECT_EQ(berechneDruckverlustAusFormel(h("ROHR"), 0, 10, Seite::Zuluft, Verlustart::Einfach), 20);
  // The method comes from the real article, although ROHR_1 has a row of its own with 1.
  EXPECT_EQ(getDruckverlustMethode(h("ROHR_1"), Seite::Zuluft, Verlustart::Einfach), 2);
  EXPECT_TRUE(hatDruckverlustdaten(h("ROHR")));
  // ROHR_1 has a formula of its own for single losses and still counts as having no loss data. Of
  // the two, only ROHR also has a row under mehrfach.
  EXPECT_FALSE(hatDruckverlustdaten(h("ROHR_1")));
}

TEST_F(Katalog, MethodCodeSelectsAFittingsFlow) {
  // Column 0 is the code for supply air, column 1 for extract air. Code 1 selects the through flow
  // of 70, 2 the connection's 30 and 3 the total of 100, while 4 gives 0.
  setzeZeilen("Druckverluste/einfach", R"({"A": [3, 1], "B": [2, 4]})");
  setzeZeilen("Zeta", R"({"C": [1, 2]})");
  setzeZeilen("Zeta/Formteile", "{}");
  // A branch without a code takes the total flow, whereas an article found in none of the tables
  // has no data.
  setzeZeilen("Zeta/Abzweige", R"({"D": []})");
  const auto strom = [](const char* artikel, Seite seite) {
    return getFormteilWert(h(artikel), {.gesamt = 100, .durchgang = 70, .anschluss = 30}, seite,
                           Verlustart::Einfach);
  };
  EXPECT_THAT((std::array{strom("A", Seite::Zuluft), strom("A", Seite::Abluft), strom("B", Seite::Zuluft),
                          strom("B", Seite::Abluft), strom("C", Seite::Abluft), strom("D", Seite::Zuluft),
                          strom("ROHR", Seite::Zuluft)}),
              ElementsAre(100, 70, 30, 0, 30, 100, kKeineDaten));
}

TEST_F(Katalog, DeviceCurveHasItsLastValueOutsideItsPoints) {
  setzeZeilen("Klassifizierung/Zentralgeraet", R"({"GERAET": []})");
  // ROHR comes first in the set but is not of the central device class, so the curve has to be
  // taken from GERAET.
  setzeZeilen("WoLuft/Sets_Zentralgeraete/DN160", R"({"ROHR": [], "GERAET": []})");
  const std::string kurve = "WoLuft/Sets_Zentralgeraete/DN160/DruckverlustEmpfohlen/Zuluft";
  setzeZeilen(kurve, R"({"GERAET": [[10, 20, -1], [5, 15]]})");
  // Between points the curve is linear: from (10, 5) to (20, 15), 12 gives 5 + 2 = 7. Flows below
  // the first point also get the last value, 15, not the first.
  for (const auto& [x, y] : {std::pair{12.0, 7.0}, {10.0, 5.0}, {25.0, 15.0}, {5.0, 15.0}}) {
    EXPECT_DOUBLE_EQ(getZentralgeraetKennwert(h("DN160"), x), y) << x;
  }
  // With an empty third cell appended, a flow past the last point gives 0 instead of 15.
  setzeZelle(kurve, "GERAET", 2, Json());
  EXPECT_EQ(getZentralgeraetKennwert(h("DN160"), 25), 0.0);
}

TEST_F(Katalog, ADeviceCurveBeyondWhatADeviceReachesIsNone) {
  setzeZeilen("Klassifizierung/Zentralgeraet", R"({"GERAET": []})");
  setzeZeilen("WoLuft/Sets_Zentralgeraete/DN160", R"({"ROHR": [], "GERAET": []})");
  const std::string kurve = "WoLuft/Sets_Zentralgeraete/DN160/DruckverlustEmpfohlen/Zuluft";
  const auto kennwert = [&](const char* punkte) {
    setzeZeilen(kurve, formatText(R"({"GERAET": %s})", punkte));
    return getZentralgeraetKennwert(h("DN160"), 50);
  };
  EXPECT_EQ(kennwert("[[0, 100, -1], [10000, 10000]]"), 10000.0);
  // One point out of range discards the whole curve. In the last case the value at 50 would be
  // about 5,075, well below 10,000, but the point at 10,001 still makes the result 0.
  for (const char* punkte : {"[[0, 100, -1], [1e308, 50]]", "[[0, 100, -1], [-1e308, 50]]",
                             "[[0, 1e308, -1], [150, 50]]", "[[0, 100, -1], [150, 10001]]"}) {
    EXPECT_EQ(kennwert(punkte), 0.0) << punkte;
  }
}

TEST_F(Katalog, QuantityRules) {
  setzeZeilen("WoLuft/Kalkulation/X",
              R"({"L": [[1, 2, 50], [2, 3, 7], [4, 5, 9], [4, 6, 11], [0], [6, 99]]})");
  struct Fall {
    int art;
    int basis;
    const char* flags;
    std::optional<double> menge;
  };
  // Art 1 multiplies the base quantity by 2, the value in L's first band: 4 modules give 8, a
  // length of 3.5 gives 7 and 6 outlets give 12. Adding bit 0x800000 turns that 12 into 10. Art 0
  // looks the quantity up in the bands instead, so a length of 3.5 lands in the one starting at 2
  // and gives 3.
  const Fall faelle[] = {
      {0, 0, "0x50", 2},  {0, 0, "0x90", 0}, {0, 0, "0x800090", 0}, {0, 0, "0xD0", 50},
      {0, 0, "0x10", 0},  {1, 0, "0xD0", 2}, {1, 0, "0x90", 12},    {1, 0, "0x800090", 10},
      {0, 1, "0x10", 5},  {1, 1, "0x10", 8}, {0, 2, "0x10", 3},     {1, 2, "0x10", 7},
      {0, 3, "0x10", {}}, {0, 4, "0x10", 0}, {0, 5, "0x10", 11},    {0, 5, "0x800010", 9},
      {2, 6, "0x10", {}}, {0, 6, "0x10", 0}, {1, 1, "0x1", {}},
  };
  const Kalkulationsgroessen groessen{
      .anschluesseAusgang1 = 1, .anschluesseAusgang2 = 6, .module = 4, .kanallaenge = 3.5, .blinddeckel = 1};
  for (const Fall& fall : faelle) {
    setzeZelle("WoLuft/Kalkulation", "X", KalkulationSpalte::Art, fall.art);
    setzeZelle("WoLuft/Kalkulation", "X", KalkulationSpalte::Basis, fall.basis);
    setzeZelle("Set", "X", SetArtikelSpalte::Flags, fall.flags);
    // The -7 tells an untouched entry from a calculated 0: cases without an expected quantity must
    // leave the map as it was.
    MengenMap mengen{{h("X"), -7}};
    berechneKalkulation(katalogknoten("Set"), mengen, groessen);
    EXPECT_EQ(mengen[h("X")], fall.menge.value_or(-7)) << fall.art << ' ' << fall.basis << ' ' << fall.flags;
  }

  // An article of the distributor class gets the number of modules even without a calculation row.
  // A blanking cover gets the number of covers, although its calculation row holds zeros.
  setzeZeilen("Klassifizierung/Verteiler", R"({"MODUL": []})");
  setzeZeilen("Klassifizierung/Blinddeckel", R"({"DECKEL": []})");
  setzeZeilen("WoLuft/Kalkulation", R"({"DECKEL": [0, 0]})");
  setzeZeilen("Verteilerset", R"({"MODUL": [], "DECKEL": {"9": "0x10"}})");
  MengenMap mengen;
  berechneKalkulation(katalogknoten("Verteilerset"), mengen, groessen);
  EXPECT_EQ(mengen, (MengenMap{{h("MODUL"), 4}, {h("DECKEL"), 1}}));
}

TEST_F(Katalog, QuantityBandsBeginAtTheirLowerBound) {
  setzeZeilen("WoLuft/Kalkulation/ROHR", R"({"L": [[0, 1], [10, 2], [20, 3]]})");
  // Below the first band the quantity is 0, and the last band is open upwards, so 25 still gives
  // 3.
  for (const auto& [x, menge] : {std::pair{-1.0, 0.0}, {0.0, 1.0}, {9.99, 1.0}, {10.0, 2.0}, {25.0, 3.0}}) {
    EXPECT_EQ(getKalkulationswertNachBereich(h("ROHR"), x), menge) << x;
  }
}

TEST_F(Katalog, QuantityFormulaNeverReadsPastItsInputs) {
  // The first cell says how many input names follow, and the formula comes after them. A count
  // above the two inputs supplied gives 0, as do a negative result and a division by zero. An
  // empty name still uses up its place, so Z stays the second input and Z+1 is 4.
  const std::pair<const char*, double> faelle[] = {
      {R"([2, "B", "Z", "2*B+Z"])", 7},    {R"([2, "B", "Z", "B-Z"])", 0},
      {R"([3, "B", "Z", "Y", "B+Z"])", 0}, {R"([2, "", "Z", "Z+1"])", 4},
      {R"([2, "B", "Z", "B/0"])", 0},      {R"([1e30, "B"])", 0},
      {R"([2, "B", "Z", "B*Z*1e5"])", 6e5}};
  for (const auto& [regel, menge] : faelle) {
    setzeZeilen("WoLuft/Kalkulation/ROHR", R"({"L": )" + std::string(regel) + "}");
    EXPECT_EQ(berechneKalkulationsformel(h("ROHR"), std::array{2.0, 3.0}), menge) << regel;
  }
}

TEST_F(Katalog, PresetVelocityOfZeroHasNoRatio) {
  setzeZeilen("WoLuft/Presets", R"({"LEISE": ["Leise", null, null, 0, 2]})");
  setzeZeilen("", R"({"Einstellungen": {"3": 3}})");
  root().getElex<KatalogWahl>()->setPreset(getErstesPreset());
  // The setting of 3 lies half above the preset's 2: 3 / 2 - 1 = 0.5.
  EXPECT_EQ(getVerhaeltnisZuSettingswert(getPresetWert()), 0.5);
  // No ratio to a velocity of 0 exists. std::nullopt keeps this apart from 0.0, which means no
  // deviation and is also the answer for the manual preset.
  EXPECT_EQ(getVerhaeltnisZuSettingswert(0.0), std::nullopt);
  root().getElex<KatalogWahl>()->setPreset(kManuell);
  EXPECT_EQ(getVerhaeltnisZuSettingswert(2.0), 0.0);
}

TEST_F(Katalog, TextsAndPictures) {
  // Line breaks are dropped and an unknown key keeps its place as 0. The empty entry ends the
  // list, so DN160 is not read.
  EXPECT_THAT(uebernehmeArtikelAusText("ROHR;\r\nUNBEKANNT;DN75;;DN160"),
              ElementsAre(h("ROHR"), 0, h("DN75")));
  EXPECT_EQ(ersetzePlatzhalterText(&addRoom("Bad & WC", RoomUse::Bath)), "Bad u. WC");

  setzeZeilen("WoLuft/Sets_Zentralgeraete/DN160/Bedienelemente",
              R"({"TASTER": [], "FUNK": {"10": "Komfort"}})");
  // A listed element without a name is called "Standard", while one that is not in the table gets
  // an empty text.
  EXPECT_EQ(getBedienelementBezeichnung(h("DN160"), h("TASTER")), "Standard");
  EXPECT_EQ(getBedienelementBezeichnung(h("DN160"), h("FUNK")), "Komfort");
  EXPECT_EQ(getBedienelementBezeichnung(h("DN160"), h("ROHR")), "");

  // The article names a picture, but a path is returned only once the file exists in the catalog's
  // BMP folder.
  EXPECT_EQ(getArtikelBildPfad(h("ROHR")), "");
  ASSERT_TRUE(createFolders(MatGetCatalogFolder("BMP")));
  ASSERT_TRUE(writeFile(MatGetCatalogFolder("BMP") + "rohr.png", "x"));
  EXPECT_EQ(fileNameOf(getArtikelBildPfad(h("ROHR"))), "rohr.png");
}

TEST(Zahlen, HalvesRoundUpAndNoiseIsNoDifference) {
  // Halves go towards positive infinity, so -2.5 becomes -2 and not -3. Negative digits round
  // before the decimal point: 149 to hundreds is 100.
  EXPECT_THAT((std::array{runden(0.125, 2), runden(2.5, 0), runden(-2.5, 0), runden(149, -2)}),
              ElementsAre(0.13, 3, -2, 100));
  EXPECT_TRUE(istKleinerMitToleranz(-1e-9, 0.0));
  EXPECT_FALSE(istKleinerMitToleranz(-1e-11, 0.0));
  // A difference of exactly the tolerance still counts as equal.
  EXPECT_FALSE(istGroesserMitToleranz(1.5, 1.0, 0.5));
  EXPECT_TRUE(istGleich(1.5, 1.0, 0.5));
}

}  // namespace
}  // namespace ravo
