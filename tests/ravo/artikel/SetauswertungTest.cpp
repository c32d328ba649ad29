/*
 * Evaluates article sets from small catalogue tables and compares the resulting list, written as a
 * short string, with the expected one. A test writes rows into the test catalogue, fills the
 * entered quantities and the group choices if it needs them, and calls werteAus, which reads and
 * also updates both maps. They carry over to the next call within a test, so the order of calls
 * matters. The second fixture adds rules that make one set depend on the quantities of another: it
 * evaluates the reference set first, then its own set, and applies the rules last.
 */
#include <gmock/gmock.h>

#include "platform/common/Format.h"
#include "platform/common/Text.h"
#include "platform/host/CProElement.h"
#include "ravo/artikel/CRAVOArtikelliste.h"
#include "ravo/catalog/KatalogWahl.h"
#include "ravo/catalog/Spalten.h"
#include "ravo/design/Artikelsetauswahl.h"
#include "ravo/settings/CRAVOZentralgeraetSettingsElex.h"
#include "support/EngineTest.h"
#include "support/Testkatalog.h"

namespace ravo {
namespace {

constexpr auto h = handleVon;

/// "A:1 B|B|C:2": the keys and the quantity of each position.
std::string beschreibe(const CRAVOArtikelliste& liste) {
  std::vector<std::string> positionen;
  for (const CRAVOArtikel& artikel : liste)
    positionen.push_back(artikel.getSchluessel() + ":" + toText(artikel.menge));
  return join(positionen, " ");
}

// A row of a set is [group, leads, min, max, standard, min flow, max flow, connections, order, flags].
class Artikelset : public EngineTest {
 protected:
  // Sets the content itself, so callers fill in just the conditions. The list is replaced by each
  // evaluation, while mengen and auswahl are changed in place.
  std::string werteAus(Setauswertung auswertung = {}) {
    auswertung.inhalt = katalogknoten("Set");
    liste.werteArtikelsetAusOhneTrace(auswertung, mengen, auswahl);
    return beschreibe(liste);
  }

  // gtest builds a new fixture for each test, so changes to the catalogue rows start over from the
  // loaded test catalogue, with empty maps.
  MatNode katalog = ladeTestkatalog();
  CRAVOArtikelliste liste;
  MengenMap mengen;
  AuswahlMap auswahl;
};

TEST_F(Artikelset, RowsAreTakenBySideAndConnectionsAndSortedByGroup) {
  setzeZeilen(
      "Set",
      R"({"G2": {"0": 2, "4": 1, "9": "0xC"}, "ABLUFT": {"4": 1, "9": "0x8"}, "G1": {"0": 1, "4": 1, "9": "0x4"},
    "EIN0": {"4": 1, "9": "0x104"}, "EIN1": {"4": 1, "7": 1, "9": "0x104"}, "EIN2": {"4": 1, "7": 2, "9": "0x104"},
    "AUS0": {"4": 1, "9": "0x44"}, "AUS3": {"4": 1, "7": 3, "9": "0x44"}})");
  // ABLUFT lacks the 0x4 bit that the other rows carry. Inlet rows fit when they name 2
  // connections or none, whereas an outlet row has to match exactly, so AUS0 goes and AUS3 stays.
  EXPECT_EQ(werteAus({.pflichtFlags = ArtikelFlag::Zuluft, .anschluesseEingang = 2, .anschluesseAusgang = 3}),
            "EIN0:1 EIN2:1 AUS3:1 G1:1 G2:1");
  // With no counts given, each inlet row fits, but of the outlet rows just AUS0, the one without a
  // number. G1 comes before G2 although its row stands later.
  EXPECT_EQ(werteAus(), "ABLUFT:1 EIN0:1 EIN1:1 EIN2:1 AUS0:1 G1:1 G2:1");

  // Without content the list is left alone and still holds the seven articles from before.
  liste.werteArtikelsetAusOhneTrace({}, mengen, auswahl);
  EXPECT_EQ(liste.GetCount(), 7);
}

TEST_F(Artikelset, FlowRangeExcludesItsMinimumAndIncludesItsMaximum) {
  setzeZeilen("Set", R"({"A": {"4": 1, "5": 100, "6": 200}, "IMMER": {"4": 1},
    "AUS1": {"4": 1, "9": "0x4000000"}, "AUS2": {"4": 1, "6": 20, "9": "0x8000000"}})");
  // The factor of 0.5 raises both limits by half, so A applies above 150 and up to 300. At 150 it
  // is still out, at 300 in and at 301 out again.
  EXPECT_EQ(werteAus({.anpassungsfaktor = 0.5, .volumenstrom = 150}), "IMMER:1 AUS2:1");
  // AUS2 is measured against the second outlet, where its limit of 20 becomes 30, so 31 drops it.
  // AUS1 appears only when the first outlet has a flow, as in the next call.
  EXPECT_EQ(werteAus({.anpassungsfaktor = 0.5, .volumenstrom = 300, .volumenstromAusgang2 = 31}),
            "A:1 IMMER:1");
  EXPECT_EQ(werteAus({.anpassungsfaktor = 0.5, .volumenstrom = 301, .volumenstromAusgang1 = 1}),
            "IMMER:1 AUS1:1 AUS2:1");
}

TEST_F(Artikelset, AnElementKeepsItsLastOwnArticleWhenNoneFits) {
  setzeZeilen("Klassifizierung/Durchlass", R"({"KLEIN": [], "GROSS": []})");
  setzeZeilen("Klassifizierung/Verteiler", R"({"MODUL": []})");
  setzeZeilen(
      "Set",
      R"({"KLEIN": {"4": 1, "6": 30}, "GROSS": {"4": 1, "5": 30, "6": 60}, "MODUL": {"4": 1, "6": 5}})");
  EXPECT_EQ(werteAus({.klasse = Klasse::Durchlass, .volumenstrom = 20}), "KLEIN:1 MODUL:1");
  // 90 lies above the limits of both outlets, and GROSS, the last of the requested class, stays
  // all the same. With another class asked for, below, both go. MODUL stays throughout despite its
  // maximum of 5.
  EXPECT_EQ(werteAus({.klasse = Klasse::Durchlass, .volumenstrom = 90}), "GROSS:1 MODUL:1");
  EXPECT_EQ(werteAus({.klasse = Klasse::Kanal, .volumenstrom = 90}), "MODUL:1");
}

TEST_F(Artikelset, GroupFollowsTheChoiceAndDefaultsApplyOnlyToAnEmptyMap) {
  setzeZeilen(
      "Set",
      R"({"A": {"0": 1, "4": 1}, "B": {"0": 1, "4": 2, "9": "0x2"}, "C": {"0": 1, "4": 3}, "X": {"4": 0}})");
  // B carries the 0x2 bit and wins over the first row as long as no choice has been made.
  EXPECT_EQ(werteAus(), "B|B|A|C:2");
  auswahl = {{1, h("C")}};
  EXPECT_EQ(werteAus(), "C|C|A|B:3");
  // The entry concerns another group, but the map is no longer empty, so the default bit is
  // ignored and the first article, A, is taken.
  auswahl = {{7, h("X")}};
  EXPECT_EQ(werteAus(), "A|A|B|C:1");
  // X does not belong to group 1, so the choice falls back to A, is corrected in the map, and A is
  // listed once more among the alternatives.
  auswahl = {{1, h("X")}};
  EXPECT_EQ(werteAus(), "A|A|A|B|C:1");
  EXPECT_EQ(auswahl, (AuswahlMap{{1, h("A")}}));
  // The search ignores case and finds a group by its chosen article only, not by an alternative
  // such as B.
  EXPECT_EQ(liste.findeNachNummer("a"), 0);
  EXPECT_EQ(liste.findeNachNummer("B"), -1);
}

TEST_F(Artikelset, PageGetsTheTextOfEveryAlternative) {
  setzeZeilen("WoLuft/RAVO_Pseudoartikel",
              R"({"A": ["R", "weiß"], "B": ["R", "grau\r\nmatt"], "C": ["R", "Schelle"]})");
  setzeZeilen("Set", R"({"A": {"0": 1, "4": 1}, "B": {"0": 1, "3": 5, "4": 1}, "C": {"4": 1}})");
  AnzeigetextMap texte;
  liste.werteArtikelsetAus({.inhalt = katalogknoten("Set")}, mengen, auswahl, texte);
  EXPECT_EQ(texte, (AnzeigetextMap{{"weiß", h("A")}, {"grau\r\nmatt", h("B")}, {"Schelle", h("C")}}));
  // C has no group and sorts to position 0, so the group of A and B is at 1. The chosen text comes
  // first, followed by those of both alternatives.
  EXPECT_EQ(liste.GetAt(1)->getAnzeigetext(), "weiß|weiß|grau\r\nmatt");
  EXPECT_EQ(liste.GetAt(1)->alternativen.back().maxMenge, 5);
}

TEST_F(Artikelset, EnteredQuantitiesHoldForChangeableArticlesAndZeroesGo) {
  setzeZeilen(
      "Set",
      R"({"FEST": {"4": 1}, "FREI": {"4": 0, "9": "0x1"}, "LEER": {"4": -1}, "DROSSEL": {"9": "0x100000"}})");
  // LEER goes with its standard of -1. The other two stay at 0, one because it is changeable and
  // one because of its own flag.
  EXPECT_EQ(werteAus(), "FEST:1 FREI:0 DROSSEL:0");
  mengen = {{h("FEST"), 5}, {h("FREI"), 6}};
  // FEST ignores the 5 entered for it but keeps it in the map, which is why the next call, with
  // overwriting on, can use it.
  EXPECT_EQ(werteAus(), "FEST:1 FREI:6 DROSSEL:0");
  EXPECT_EQ(werteAus({.mengenUeberschreiben = true}), "FEST:5 FREI:6 DROSSEL:0");
  // No row carries the required flag, so the list is empty and the entered quantities are dropped
  // as well.
  EXPECT_EQ(werteAus({.pflichtFlags = ArtikelFlag::Zuluft}), "");
  EXPECT_TRUE(mengen.empty());
}

TEST_F(Artikelset, EnteredQuantitiesMoveToTheArticlesThatTakeOver) {
  setzeZeilen("Klassifizierung/Kanal", R"({"DUENN": [], "DICK": []})");
  setzeZeilen("WoLuft/RAVO_Pseudoartikel", R"({"BOGEN_K": ["BOGEN"], "BOGEN_G": ["BOGEN"]})");
  setzeZeilen("Set", R"({"DUENN": {"4": 1, "6": 30, "9": "0x1"}, "DICK": {"4": 1, "5": 30, "9": "0x1"},
    "BOGEN_K": {"6": 30, "9": "0x1"}, "BOGEN_G": {"5": 30, "9": "0x1"}, "KLIPP": {"6": 30, "9": "0x1"}, "FEST": {"6": 30}})");
  // At a flow of 45 the rows with a maximum of 30 go. DUENN hands its 12.5 to DICK, which has the
  // same class, and BOGEN_K its 3 to BOGEN_G, which has the same article number. KLIPP has no
  // successor and loses its entry, while that of the fixed FEST stays.
  mengen = {{h("DUENN"), 12.5}, {h("BOGEN_K"), 3}, {h("KLIPP"), 8}, {h("FEST"), 2}};
  EXPECT_EQ(werteAus({.volumenstrom = 45}), "DICK:12.5 BOGEN_G:3");
  EXPECT_EQ(mengen, (MengenMap{{h("DICK"), 12.5}, {h("BOGEN_G"), 3}, {h("FEST"), 2}}));
}

TEST_F(Artikelset, ArticlesNeedALeadThatIsItselfPresent) {
  setzeZeilen("Set",
              R"({"ENKEL": {"1": "KIND", "4": 1}, "KIND": {"1": "FEHLT;NULL", "4": 1}, "NULL": {"4": 0},
    "G1": {"0": 1, "4": 1}, "G2": {"0": 1, "1": "KIND", "4": 1}, "ZU_G2": {"1": "G2", "4": 1}})");
  // NULL has quantity 0 and FEHLT does not exist, so KIND goes, and with it ENKEL and G2. ENKEL
  // stands before its lead, so the check cannot rely on row order.
  EXPECT_EQ(werteAus(), "G1:1");
  mengen = {{h("NULL"), 2}};
  // The entered quantity makes NULL count as a lead, though it does not show up itself. ZU_G2
  // stays out, since G2 is just an alternative and not the chosen article.
  EXPECT_EQ(werteAus(), "ENKEL:1 KIND:1 G1|G1|G2:1");
}

TEST_F(Artikelset, RingOfLeadsNeedsSupportFromOutside) {
  setzeZeilen(
      "Set",
      R"({"A": {"1": "B;HALT", "4": 1}, "B": {"1": "A", "4": 1}, "ICH": {"1": "ICH", "4": 1}, "HALT": {"9": "0x1"}})");
  // HALT is in the list but with quantity 0, which supports nothing. A and B naming each other is
  // not enough, nor is ICH naming itself.
  EXPECT_EQ(werteAus(), "HALT:0");
  mengen = {{h("HALT"), 1}};
  // HALT now carries A, and A carries B. One of several leads is enough, as A also names B.
  EXPECT_EQ(werteAus(), "A:1 B:1 HALT:1");
}

TEST_F(Artikelset, DistributorWithoutItsLeadIsNeverChosenAndKeepsNoQuantity) {
  setzeZeilen("Klassifizierung/Verteiler", R"({"V1": [], "V2": [], "ERSATZ": []})");
  setzeZeilen(
      "Set",
      R"({"V1": {"0": 1, "1": "FEHLT", "4": 1, "9": "0x2"}, "V2": {"0": 1, "4": 1}, "ERSATZ": {"4": 1, "9": "0x1000000"}})");
  mengen = {{h("V1"), 2}, {h("V2"), 2}, {h("ERSATZ"), 2}};
  // V1 has the default bit but no lead, so V2 is chosen and V1 is not even offered as an
  // alternative. ERSATZ uses its quantity of 2 in the list, yet its entry is removed from the map
  // along with V1's.
  EXPECT_EQ(werteAus({.mengenUeberschreiben = true}), "ERSATZ:2 V2:2");
  EXPECT_EQ(mengen, (MengenMap{{h("V2"), 2}}));
}

TEST_F(Artikelset, QuantitiesAreComputedFromLeads) {
  setzeZeilen("Klassifizierung/Kanal", R"({"ROHR": []})");
  setzeZeilen("Klassifizierung/Bogen", R"({"BOGEN": []})");
  setzeZeilen("WoLuft/Kalkulation", R"({"RING": [1, 3], "SATZ": [0, 3], "MUFFE": [2, 6]})");
  setzeZeilen("WoLuft/Kalkulation/RING", R"({"L": [0, 2]})");
  setzeZeilen("WoLuft/Kalkulation/SATZ", R"({"L": [[1, 7], [2, 8]]})");
  setzeZeilen("WoLuft/Kalkulation/MUFFE", R"({"L": [2, "B", "Z", "100*B+Z"]})");
  setzeZeilen(
      "Set",
      R"({"ROHR": {"4": 10, "9": "0x1"}, "BOGEN": {"4": 1}, "RING": {"1": "ROHR;BOGEN", "4": -1, "9": "0x10"},
    "SATZ": {"1": "BOGEN", "4": -1, "9": "0x10"}, "MUFFE": {"1": "BOGEN;ROHR", "4": -1, "9": "0x10"}})");
  // RING is (10 + 1) * 2 = 22. SATZ looks up the one bend in its table and gets 7. MUFFE is 100 *
  // 1 + 3 = 103.
  EXPECT_EQ(werteAus(), "ROHR:10 BOGEN:1 RING:22 SATZ:7 MUFFE:103");
  // Computed quantities are written into the map but are no entries by the user: the next calls
  // work them out again, and RING drops from 22 to 10 when ROHR goes to 4.
  EXPECT_EQ(mengen, (MengenMap{{h("RING"), 22}, {h("SATZ"), 7}, {h("MUFFE"), 103}}));
  mengen[h("ROHR")] = 4;
  EXPECT_EQ(werteAus(), "ROHR:4 BOGEN:1 RING:10 SATZ:7 MUFFE:100");
  mengen[h("ROHR")] = 4.5;
  // A length of 4.5 gives RING 5.5 * 2 = 11, and MUFFE gains one more piece than at 4.
  EXPECT_EQ(werteAus(), "ROHR:4.5 BOGEN:1 RING:11 SATZ:7 MUFFE:101");
}

TEST_F(Artikelset, FixedVariantsOfOneArticleAreAddedUp) {
  setzeZeilen("WoLuft/RAVO_Pseudoartikel", R"({"A": ["R"], "B": ["R"], "FREI": ["R"], "GRUPPE": ["R"]})");
  setzeZeilen("Set",
              R"({"GRUPPE": {"0": 1, "4": 1}, "A": {"4": 2}, "FREI": {"4": 9, "9": "0x1"}, "B": {"4": 3}})");
  mengen = {{h("A"), 2}};
  werteAus();
  liste.uebernehmeKanalArtikel(mengen);
  // A and B are fixed and share one article number, so B's 3 is added to A's 2, in the map as
  // well. The changeable FREI and the group keep their own lines.
  EXPECT_EQ(beschreibe(liste), "A:5 FREI:9 GRUPPE:1");
  EXPECT_EQ(mengen, (MengenMap{{h("A"), 5}}));
}

TEST_F(Artikelset, InsertionKeepsTheGroupOrderAndLookupsSkipOnlyWhereTheyShould) {
  setzeZeilen("Klassifizierung/Kanal", R"({"ROHR": [], "DN75": []})");
  setzeZeilen("Set", R"({"DN160": [], "T160": []})");
  for (const auto& [schluessel, gruppe] : {std::pair{"DN160", 2}, {"ROHR", 0}, {"DN75", 2}, {"T160", 1}}) {
    liste.fuegeKopieEin({.handle = h(schluessel), .gruppe = gruppe});
  }
  // Sorted by group, and DN160 stays ahead of DN75 because it was inserted first.
  EXPECT_EQ(beschreibe(liste), "ROHR:0 T160:0 DN160:0 DN75:0");

  // An alternative still counts when articles are counted or fetched, but the lookup of the id
  // skips it and goes on to DN75.
  liste.GetAt(0)->flags = ArtikelFlag::Alternativartikel;
  EXPECT_EQ(liste.zaehleArtikelDerGruppe(Klasse::Kanal), 2);
  EXPECT_EQ(liste.findeArtikelDerGruppe(Klasse::Kanal), liste.GetAt(0));
  EXPECT_EQ(liste.findeArtikelIdDerGruppe(Klasse::Kanal), h("DN75"));
  EXPECT_EQ(liste.findeArtikelIdDerGruppe(Klasse::Bogen), 0u);
  // Four articles occupy positions 0 to 3, so 4 lies beyond the end and gives 0 or an empty path.
  EXPECT_EQ(liste.getArtikelIdAt(4), 0u);
  EXPECT_EQ(getElementBildPfad(4, liste), "");

  // Both flags are set before the first removal, because removing an article shifts the positions
  // behind it.
  liste.GetAt(1)->flags = ArtikelFlag::Verborgen;
  liste.GetAt(2)->flags = ArtikelFlag::Drossel;
  liste.entferneMitFlag22();
  EXPECT_EQ(beschreibe(liste), "ROHR:0 DN160:0 DN75:0");
  liste.entferneMitFlag20();
  EXPECT_EQ(beschreibe(liste), "ROHR:0 DN75:0");
}

TEST_F(Artikelset, AFixedArticleIsAddedOntoAnEarlierChangeableOne) {
  setzeZeilen("WoLuft/RAVO_Pseudoartikel", R"({"A": ["R"], "FREI": ["R"]})");
  setzeZeilen("Set", R"({"FREI": {"4": 9, "9": "0x1"}, "A": {"4": 2}, "R": {"4": 1, "9": "0x1"}})");
  mengen = {{h("FREI"), 9}};
  werteAus();
  liste.uebernehmeKanalArtikel(mengen);
  // The changeable FREI stands first and takes the 2 of the fixed A behind it, 9 + 2 = 11. R is
  // changeable itself, so it is not added to anything.
  EXPECT_EQ(beschreibe(liste), "FREI:11 R:1");
  EXPECT_EQ(mengen, (MengenMap{{h("FREI"), 11}}));
}

TEST_F(Artikelset, ZonesOperatingElementIsLookedUpBelowItsDevice) {
  setzeZeilen("WoLuft/Sets_Zentralgeraete", R"({"GERAET": []})");
  setzeZeilen("WoLuft/Sets_Zentralgeraete/GERAET/Bedienelemente", R"({"FUNK": []})");
  setzeZeilen("WoLuft/Sets_Zentralgeraete/GERAET/Bedienelemente/FUNK",
              R"({"SENDER": {"4": 2}, "GROSS": {"4": 1, "5": 300}})");
  root().getElex<KatalogWahl>()->setPreset(kManuell);
  auto& settings = *root().getElex<CRAVOZentralgeraetSettingsElex>();
  // The set to evaluate lies in the catalogue below the device, then below the operating element,
  // so both ids have to be set.
  settings.setArtikelsetId(h("GERAET"), Abschnitt::Geraet);
  settings.setArtikelsetId(h("FUNK"), Abschnitt::Bedienelement);

  AnzeigetextMap texte{{"alt", 1}};
  const Artikelsetauswahl set{.katalog = katalog,
                              .abschnitt = Abschnitt::Bedienelement,
                              .klasse = Klasse::Bedienelement,
                              .volumenstrom = 120};
  fuelleArtikelsetAuswahl(liste, settings, set, mengen, auswahl, texte);
  // GROSS needs more than 300 and the flow is 120. The text from before the call is gone too, as
  // the map is filled anew.
  EXPECT_EQ(beschreibe(liste), "SENDER:2");
  EXPECT_FALSE(texte.contains("alt"));
}

class Setabhaengigkeit : public Artikelset {
 protected:
  // The base class is fully built by now, so the test catalogue is already loaded when these rows
  // are written.
  Setabhaengigkeit() { setzeZeilen("Kanalset", R"({"ROHR": {"9": "0x1"}, "FLEX": {"9": "0x1"}})"); }

  /// `codes` are the form of a quantity, the kind, the form of n and the reserved column.
  static void regel(std::string_view artikel, std::string_view codes, std::string_view linien,
                    std::string_view bezug = "ROHR;FLEX") {
    // For article A with the codes "1, 0, 0, 0" this gives the row R_A: ["A", "Set", "Kanalset",
    // "ROHR;FLEX", 1, 0, 0, 0]. Its table or formula goes into row L one level below.
    setzeZeilen("WoLuft/Setabhaengigkeiten", formatText(R"({"R_%s": ["%s", "Set", "Kanalset", "%s", %s]})",
                                                        artikel, artikel, bezug, codes));
    setzeZeilen(formatText("WoLuft/Setabhaengigkeiten/R_%s", artikel), formatText(R"({"L": %s})", linien));
  }

  static void bedingung(std::string_view artikel, int zahlform, std::string_view formel,
                        std::string_view stufen) {
    // The second code, 1, makes the rule a condition. The formula yields a number, and the steps
    // stored a level deeper turn it into yes or no.
    regel(artikel, formatText("1, 1, %d, 0", zahlform), formatText(R"(["%s"])", formel));
    setzeZeilen(formatText("WoLuft/Setabhaengigkeiten/R_%s/R_%s", artikel, artikel),
                formatText(R"({"L": %s})", stufen));
  }

  // The rules read the reference list, so that one is evaluated first. They change quantities and
  // choices for the set in liste, which therefore has to be filled before they are applied.
  std::string wendeAn(double rohrlaenge) {
    CRAVOArtikelliste kanal;
    MengenMap kanalmengen{{h("ROHR"), rohrlaenge}};
    AuswahlMap kanalauswahl;
    kanal.werteArtikelsetAusOhneTrace({.inhalt = katalogknoten("Kanalset")}, kanalmengen, kanalauswahl);
    werteAus();
    liste.setzeSetabhaengigkeiten("Set", kanal, "Kanalset", mengen, auswahl);
    return beschreibe(liste);
  }
};

TEST_F(Setabhaengigkeit, QuantityByTableOrFormula) {
  setzeZeilen("Set", R"({"A": {"4": 1}})");
  struct Fall {
    const char* codes;
    const char* linien;
    double n;
    std::optional<double> menge;
  };
  // A step applies up to its first number and 0 stands for no limit. 2.9 counts as 2 and gives 10,
  // 3 gives 20, and 5 gives 30, so the step for 9 is not reached. Without an open step the last
  // one holds.
  const char* stufen = "[[2, 10], [4, 20], [0, 30], [9, 40]]";
  const Fall faelle[] = {
      {"0, 0, 0, 0", stufen, 0, 10},
      {"0, 0, 0, 0", stufen, 2.9, 10},
      {"0, 0, 0, 0", stufen, 3, 20},
      {"0, 0, 0, 0", stufen, 5, 30},
      {"0, 0, 0, 0", "[[2, 10], [4, 20]]", 1e300, 20},
      {"0, 0, 1, 0", stufen, 3, {}},
      {"1, 0, 1, 0", R"(["n*2+0.9"])", 2.7, 4},
      {"1, 0, 0, 0", R"(["n-5"])", 2, {}},
      {"1, 0, 0, 1", R"(["n"])", 2, {}},
      {"1, 0, 0, 0", "[]", 2, {}},
  };
  for (const Fall& fall : faelle) {
    regel("A", fall.codes, fall.linien);
    // -7 marks a quantity that no rule has touched. A is fixed, so the evaluation leaves this
    // entry alone. In the formula with 2.7, n counts as 2 and 4.9 is cut to 4.
    mengen = {{h("A"), -7}};
    wendeAn(fall.n);
    EXPECT_EQ(mengen[h("A")], fall.menge.value_or(-7)) << fall.codes << ' ' << fall.linien << ' ' << fall.n;
  }
}

TEST_F(Setabhaengigkeit, RuleSumsItsReferenceArticlesAndRestsWithoutThem) {
  setzeZeilen("Set", R"({"A": {"4": 1}, "B": {"4": 1}, "C": {"4": 1}})");
  regel("A", "1, 0, 0, 0", R"(["n"])");
  regel("B", "1, 0, 0, 0", R"(["n"])", "A");
  regel("C", "1, 0, 0, 0", R"(["n"])");
  setzeZelle("WoLuft/Setabhaengigkeiten", "R_C", AbhaengigkeitSpalte::Bezugsset, "Anderes");
  mengen = {{h("FLEX"), 4.5}};
  wendeAn(2.5);
  // A gets 2.5 of ROHR from the reference list plus the 4.5 entered here for FLEX. B refers to an
  // article the reference set does not have and C to another set, so neither gets an entry.
  EXPECT_EQ(mengen, (MengenMap{{h("FLEX"), 4.5}, {h("A"), 7}}));
}

TEST_F(Setabhaengigkeit, ConditionTakesAnArticleOut) {
  setzeZeilen("Set", R"({"GANZ": {"4": 1}, "GENAU": {"4": 1}, "KLEIN": {"4": 1}, "OHNE": {"4": 1}})");
  bedingung("GANZ", 0, "n*2", R"([[4, "ja"], [0, "Nein"]])");
  bedingung("GENAU", 1, "n*2", R"([[4, "Ja"], [0, "Nein"]])");
  bedingung("KLEIN", 1, "n", R"([[0, "ja"]])");
  regel("OHNE", "1, 1, 0, 0", R"(["n"])");
  // KLEIN is out in all three runs. OHNE is a condition without steps and therefore stays.
  EXPECT_EQ(wendeAn(2), "GANZ:1 GENAU:1 OHNE:1");
  // GANZ cuts 2.5 to 2 and gets 4, which is still a yes. GENAU calculates with 2.5, gets 5 and
  // falls into the step that says no.
  EXPECT_EQ(wendeAn(2.5), "GANZ:1 OHNE:1");
  EXPECT_EQ(wendeAn(3), "OHNE:1");
}

TEST_F(Setabhaengigkeit, GroupMovesOnToAnAlternativeThatIsStillAllowed) {
  setzeZeilen("Set", R"({"KURZ": {"0": 1, "4": 1}, "LANG": {"0": 1, "4": 1}, "ALLEIN": {"0": 2, "4": 1}})");
  bedingung("KURZ", 0, "n", R"([[5, "Ja"], [0, "Nein"]])");
  bedingung("LANG", 0, "n", R"([[20, "Ja"], [0, "Nein"]])");
  bedingung("ALLEIN", 0, "n", R"([[5, "Ja"], [0, "Nein"]])");
  EXPECT_EQ(wendeAn(5), "KURZ|KURZ|LANG:1 ALLEIN:1");

  mengen = {{h("KURZ"), 3}};
  // KURZ is allowed up to 5, so the group moves to LANG, which takes over the choice and the
  // entered 3. KURZ is no longer offered as an alternative, and ALLEIN goes because its group has
  // nothing else.
  EXPECT_EQ(wendeAn(6), "LANG:1");
  EXPECT_EQ(liste.getArtikelIdAt(0), h("LANG"));
  EXPECT_EQ(auswahl[1], h("LANG"));
  EXPECT_EQ(mengen[h("LANG")], 3);
  EXPECT_EQ(wendeAn(21), "");
}

TEST_F(Setabhaengigkeit, LeadsAreCheckedAgainAfterAnArticleWent) {
  setzeZeilen(
      "Set",
      R"({"ZUM_HALTER": {"1": "HALTER", "4": 1}, "HALTER": {"9": "0x10"}, "WEG": {"4": 1}, "ZU_WEG": {"1": "WEG", "4": 1}})");
  regel("HALTER", "1, 0, 0, 0", R"(["n"])");
  bedingung("WEG", 0, "n", R"([[0, "Nein"]])");
  // The rule gives HALTER a quantity in the map, not yet in the list. ZUM_HALTER thereby gains its
  // lead and stands behind it with 0, out of row order. ZU_WEG leaves together with WEG.
  EXPECT_EQ(wendeAn(2), "HALTER:0 ZUM_HALTER:0");
}

}  // namespace
}  // namespace ravo
