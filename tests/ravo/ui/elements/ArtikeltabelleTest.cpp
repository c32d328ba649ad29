/*
 * Tests, without any window, how an article table accepts quantities, switches between
 * alternatives and builds its rows. The fixture adds a small set to the test catalog, and werteAus
 * turns it into the list and its maps of quantities, choices and texts. Tables are created anew
 * for each call and work on the fixture's quantity and choice maps, so the state lives there and
 * not in the table. After a choice the set has to be evaluated again before the list shows the
 * result.
 */
#include "ravo/ui/elements/Artikeltabelle.h"

#include <gmock/gmock.h>

#include "ravo/catalog/Artikeltexte.h"
#include "support/EngineTest.h"
#include "support/Testkatalog.h"

namespace ravo {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

constexpr auto h = handleVon;

const Artikelregeln kGanzzahlig;
// Allows halves for some articles: KREUZ takes 1.5 but not 1.3. STUECK still needs whole numbers,
// though a tiny rounding error such as 3.00000000005 passes, which the default rules refuse.
const Artikelregeln kFormteile{.stueckregel = Stueckregel::Formteile};
// With two connections BOGEN goes in steps of 2, so 4 passes and 3 does not, while 2.5 is still
// accepted. This depends on the data set's name: under another one, 3 and 1.5 pass as well.
const Artikelregeln kDoppelstrang{.stueckregel = Stueckregel::Formteile, .anschluesse = 2};
// Takes fractions without checking them and still cuts to the maximum, but says nothing: 12
// becomes 10 silently.
const Artikelregeln kStill{.stueckregel = Stueckregel::Keine, .meldetMaximum = false};

class Artikeltabellen : public EngineTest {
 protected:
  Artikeltabellen() {
    // The test catalog comes first, since the rows below are added to it or replace its own.
    ladeTestkatalog();
    // [group, leads, min, max, standard, min flow, max flow, connections, order, flags]
    setzeZeilen("Set", R"({
      "STUECK": {"2": 2, "3": 10, "4": 2, "9": "0x1"}, "FREI": {"4": 1, "9": "0x1"}, "FEST": {"4": 2},
      "FEST_AUCH": {"4": 3}, "VERBORGEN": {"4": 1, "9": "0x400000"}, "BERECHNET": {"9": "0x11"},
      "KANAL": {"3": 30, "4": 8, "9": "0x1"}, "HAUBE": {"4": 1}, "BOGEN": {"4": 1, "9": "0x1"},
      "KREUZ": {"9": "0x1"},
      "A": {"0": 1, "3": 9, "4": 1, "9": "0x1"}, "B": {"0": 1, "2": 1, "3": 4, "4": 1, "9": "0x1"},
      "C": {"0": 1, "4": 1, "9": "0x1"}})");
    // Being listed here makes KANAL a length, so 3.7 is a valid quantity, and gives HAUBE the unit
    // "m". The entry in the next table lets a rule show HAUBE in pieces instead.
    setzeZeilen("Klassifizierung/Kanal", R"({"KANAL": {}, "HAUBE": {}})");
    setzeZeilen("Klassifizierung/AussenFortluft", R"({"HAUBE": {}})");
    setzeZeilen("Klassifizierung/Bogen", R"({"BOGEN": {}})");
    setzeZeilen("Klassifizierung/Kreuzungsstück", R"({"KREUZ": {}})");
    setzeZeilen("Echt", R"({"ROHR": {}})");
    // The first value is the article number shown. FEST_AUCH and FREI_AUCH point to FEST and FREI,
    // which makes them variants of the same article.
    setzeZeilen("WoLuft/RAVO_Pseudoartikel", R"({"FEST_AUCH": ["FEST", "Fest"], "FREI_AUCH": ["FREI", "Frei"],
      "KANAL": ["ROHR", "Rohr"], "A": ["A", "Ventil A"], "B": ["B", "Ventil B|b"], "C": ["C", "Ventil C"]})");
    werteAus();
  }

  void werteAus() {
    liste.werteArtikelsetAus({.inhalt = katalogknoten("Set"), .mengenUeberschreiben = true}, mengen, auswahl,
                             texte);
  }
  // The result of the search is dereferenced at once, so the key must be in the list as last
  // evaluated.
  const CRAVOArtikel& artikel(std::string_view schluessel) { return *liste.finde(h(schluessel)); }
  Artikeltabelle tabelle(const Artikelregeln& regeln = {}) { return {regeln, mengen, auswahl}; }
  Artikelzeile zeile(std::string_view schluessel, const Artikelregeln& regeln = {}) {
    return tabelle(regeln).liefereZeile(artikel(schluessel));
  }

  CRAVOArtikelliste liste;
  MengenMap mengen;
  AuswahlMap auswahl;
  AnzeigetextMap texte;
};

TEST_F(Artikeltabellen, QuantitiesAreRefusedLimitedOrStored) {
  constexpr std::optional<double> kAbgelehnt;
  // An empty meldung stands for no message. STUECK has a minimum of 2 and a maximum of 10: 1 is
  // raised to 2 silently, 12 is cut to 10 with a message, and 10 itself passes. FREI has no
  // maximum, so 500 stays as entered.
  const struct {
    Artikelregeln regeln;
    const char* artikel;
    double eingabe;
    std::optional<double> gespeichert;
    std::string meldung = {};
    const char* hersteller = "Dornwerth GmbH";
  } faelle[] = {
      {kGanzzahlig, "STUECK", 3, 3},
      {kGanzzahlig, "STUECK", 2.5, kAbgelehnt, "nur ganzzahlige"},
      {kGanzzahlig, "STUECK", 3.00000000005, kAbgelehnt, "nur ganzzahlige"},
      {kGanzzahlig, "KREUZ", 1.5, kAbgelehnt, "nur ganzzahlige"},
      {kGanzzahlig, "BOGEN", 2.5, kAbgelehnt, "nur ganzzahlige"},
      {kGanzzahlig, "KANAL", 3.7, 3.7},
      {kGanzzahlig, "STUECK", 1, 2},
      {kGanzzahlig, "STUECK", 10, 10},
      {kGanzzahlig, "STUECK", 12, 10, "zu hoch"},
      {kGanzzahlig, "FREI", 500, 500},
      {kGanzzahlig, "KANAL", -1, 0},
      {kFormteile, "STUECK", 3.00000000005, 3.00000000005},
      {kFormteile, "STUECK", 3.1, kAbgelehnt, "nur ganzzahlige"},
      {kFormteile, "KREUZ", 1.5, 1.5},
      {kFormteile, "KREUZ", 2, 2},
      {kFormteile, "KREUZ", 1.3, kAbgelehnt, "Schritten von 0,5"},
      {kFormteile, "KREUZ", 1.99999999999, kAbgelehnt, "Schritten von 0,5"},
      {kFormteile, "BOGEN", 3, 3},
      {kFormteile, "BOGEN", 2.5, 2.5},
      {kFormteile, "BOGEN", 3.5, 3.5},
      {kDoppelstrang, "BOGEN", 3, kAbgelehnt, "Schritten von 2"},
      {kDoppelstrang, "BOGEN", 3.5, kAbgelehnt, "Schritten von 2"},
      {kDoppelstrang, "BOGEN", -2, kAbgelehnt, "Schritten von 2"},
      {kDoppelstrang, "BOGEN", 4, 4},
      {kDoppelstrang, "BOGEN", 2.5, 2.5},
      {kDoppelstrang, "BOGEN", 1.5, 1.5, "", "Nicht Dornwerth"},
      {kDoppelstrang, "BOGEN", 3, 3, "", "Nicht Dornwerth"},
      {kStill, "STUECK", 2.5, 2.5},
      {kStill, "BOGEN", 2.5, 2.5},
      {kStill, "STUECK", 12, 10},
      {kGanzzahlig, "BERECHNET", 4, 4},
      {{.meldetBerechnete = true}, "BERECHNET", 4, 4, "berechneter Wert"},
      {{.meldetBerechnete = true}, "FREI", 4, 4},
  };
  for (const auto& fall : faelle) {
    // Article names repeat across the cases, so a failure is named by its index.
    SCOPED_TRACE(::testing::Message() << "case " << &fall - faelle);
    mengen.clear();
    user.messages.clear();
    // Set anew for each case, because the name affects the step rule and would otherwise carry
    // over from the case before.
    globalSettings().setDatensatzName(fall.hersteller);

    EXPECT_EQ(tabelle(fall.regeln).pruefeMengeneingabe(artikel(fall.artikel), fall.eingabe).menge,
              fall.gespeichert);

    // The whole map is compared: a refused entry leaves no key at all, while -1 for KANAL is
    // stored as a real 0.
    EXPECT_EQ(mengen, (fall.gespeichert ? MengenMap{{h(fall.artikel), *fall.gespeichert}} : MengenMap{}));
    // A message does not imply refusal: 12 is stored as 10 and a computed value may be stored as
    // 4, each with one message. The count is needed because the text check below holds for an
    // empty list too.
    EXPECT_EQ(user.messages.size(), fall.meldung.empty() ? 0U : 1U);
    EXPECT_THAT(user.messages, ::testing::Each(HasSubstr(fall.meldung)));
  }
}

TEST_F(Artikeltabellen, QuantityReplacesThoseOfOtherVariants) {
  mengen = {{h("FREI_AUCH"), 7}};
  // With replacement switched off, the 7 of the variant stays beside the new 2. The default rules
  // then remove it and leave FREI with 3 as the only entry.
  tabelle({.ersetztVarianten = false}).pruefeMengeneingabe(artikel("FREI"), 2);
  EXPECT_EQ(mengen.size(), 2U);
  tabelle().pruefeMengeneingabe(artikel("FREI"), 3);
  EXPECT_EQ(mengen, (MengenMap{{h("FREI"), 3}}));
}

TEST_F(Artikeltabellen, QuantityFollowsTheChoiceOfAnotherArticle) {
  // B has a maximum of 4. Chosen by text, it takes over a quantity of 4 but not 5, which stays
  // with A although B is selected. Chosen by number, it takes the 5 as well. Unknown entries and
  // articles of another position change nothing.
  const struct {
    bool nachNummer;
    const char* eingabe;
    double menge;
    const char* gewaehlt;
    const char* traegtMenge;
  } faelle[] = {
      {false, "Ventil B|b", 4, "B", "B"}, {false, "Ventil B|b", 5, "B", "A"},
      {false, "Ventil C", 5, "C", "A"},  // Here a maximum of 0 is a bound.
      {false, "Ventil A", 5, "A", "A"},   {false, "Unbekannt", 0, "A", "A"},
      {true, "B", 5, "B", "B"},           {true, "A", 5, "A", "A"},
      {true, "UNBEKANNT", 5, "A", "A"},   {true, "STUECK", 5, "A", "A"},  // Of another position.
  };
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.eingabe);
    // Without an earlier choice the evaluation puts A in front again, which each case takes as its
    // starting row.
    auswahl.clear();
    mengen = {{h("A"), fall.menge}};
    werteAus();

    fall.nachNummer ? tabelle().waehleNummer(artikel("A"), fall.eingabe)
                    : tabelle().waehleBezeichnung(artikel("A"), fall.eingabe, texte);

    EXPECT_EQ(mengen, (MengenMap{{h(fall.traegtMenge), fall.menge}}));
    // The choice is checked after another evaluation, so it has to survive that and not just the
    // call itself.
    werteAus();
    EXPECT_EQ(auswahl, (AuswahlMap{{1, h(fall.gewaehlt)}}));
  }
}

// Articles without a group share no position, so picking one must neither move a quantity nor
// create a choice under group 0.
TEST_F(Artikeltabellen, UngroupedRowsDoNotHandTheirQuantitiesToEachOther) {
  mengen = {{h("STUECK"), 5}, {h("FREI"), 7}};
  const MengenMap vorher = mengen;
  tabelle().waehleNummer(artikel("STUECK"), "STUECK");
  tabelle().waehleNummer(artikel("FREI"), "FREI");
  EXPECT_EQ(mengen, vorher);
  EXPECT_FALSE(auswahl.contains(0));
}

TEST_F(Artikeltabellen, RowsShowEntriesElseTheElementsLengthOrTheSetsQuantity) {
  // The length callback and the "2x" prefix act on the duct only; valve A keeps its quantity of 1
  // and its plain name.
  const Artikelregeln strang{
      .anschluesse = 2, .zeigtAnschluesse = true, .kanallaenge = [](const CRAVOArtikel&) { return 6.5; }};
  EXPECT_EQ(zeile("KANAL").menge, 8);
  EXPECT_EQ(zeile("KANAL").bezeichnung, "Rohr");
  EXPECT_EQ(zeile("KANAL").nummer, "ROHR");
  EXPECT_EQ(zeile("KANAL", strang).menge, 6.5);
  EXPECT_EQ(zeile("KANAL", strang).bezeichnung, "2x Rohr");
  EXPECT_TRUE(zeile("KANAL").mengeBerechnet);
  EXPECT_EQ(zeile("A", strang).menge, 1);
  EXPECT_EQ(zeile("A", strang).bezeichnung, "Ventil A");
  EXPECT_THAT(zeile("A").alternativen, ElementsAre("Ventil A", "Ventil B|b", "Ventil C"));
  EXPECT_THAT(zeile("FREI").alternativen, IsEmpty());
  EXPECT_EQ(zeile("HAUBE").einheit, "m");
  EXPECT_EQ(zeile("HAUBE", {.aussenFortluftInStueck = true}).einheit, "Stk.");

  mengen = {{h("KANAL"), 3}, {h("FEST"), 4}};
  // An entry of 3 wins over the element's length of 6.5, which in turn wins over the set's 8.
  EXPECT_EQ(zeile("KANAL", strang).menge, 3);
  EXPECT_FALSE(zeile("KANAL").mengeBerechnet);
  EXPECT_TRUE(zeile("KANAL").mengeAenderbar);
  EXPECT_FALSE(zeile("FEST").mengeAenderbar);
  // FEST cannot be edited, so its entry of 4 counts as computed, unless the rules take every entry
  // as typed in.
  EXPECT_TRUE(zeile("FEST").mengeBerechnet);
  EXPECT_FALSE(zeile("FEST", {.jederEintragIstEingabe = true}).mengeBerechnet);

  // A copy, so that marking it invalid does not alter the list.
  CRAVOArtikel ohneFuehrung = artikel("KANAL");
  ohneFuehrung.gueltig = false;
  EXPECT_FALSE(tabelle().liefereZeile(ohneFuehrung).mengeAenderbar);
  EXPECT_FALSE(tabelle().liefereZeile(ohneFuehrung).artikelAenderbar);
}

TEST_F(Artikeltabellen, MergedRowsShowTheirSumWithoutStoringIt) {
  mengen = {{h("FEST"), 4}};
  // Built twice to catch a stored sum: FEST shows 4 + 3 = 7 both times, whereas a saved 7 would
  // give 10 in the second pass.
  for (int aufbau = 0; aufbau < 2; ++aufbau) {
    werteAus();
    const std::vector<Artikelzeile> zeilen = tabelle().fasseZusammen(liste);
    // The index is looked up after merging, because the merge takes rows out of the list and the
    // returned rows match what remains.
    EXPECT_EQ(zeilen.at(liste.findeArtikelIndex(h("FEST"))).menge, 4 + 3);
    EXPECT_FALSE(liste.enthaeltArtikel(h("FEST_AUCH")) || liste.enthaeltArtikel(h("VERBORGEN")));
  }
  EXPECT_EQ(mengen.at(h("FEST")), 4);
}

}  // namespace
}  // namespace ravo
