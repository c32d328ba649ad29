/*
 * Checks how a run of ducts keeps, inherits or shares its lengths when its article list changes.
 * The fixture classes A to D as ducts and X as a bend, builds an old run with known lengths and
 * renders a run as one string, so that articles, order and lengths are compared together.
 * Quantities travel beside the lengths in a map that the calls read or update.
 */
#include "ravo/network/Kanallaengen.h"

#include "platform/common/Format.h"
#include "ravo/artikel/CRAVOArtikelliste.h"
#include "support/EngineTest.h"
#include "support/Testkatalog.h"

namespace ravo {
namespace {

class Laengen : public EngineTest {
 protected:
  Laengen() {
    ladeTestkatalog();
    setzeZeilen("Klassifizierung/Kanal", R"({"A": [], "B": [], "C": [], "D": []})");
    setzeZeilen("Klassifizierung/Bogen", R"({"X": []})");
  }

  /// One article per letter, each with a standard quantity of 4 and a minimum of 1.
  static CRAVOArtikelliste liste(std::string_view buchstaben) {
    CRAVOArtikelliste liste;
    for (const char buchstabe : buchstaben) {
      CRAVOArtikel artikel;
      artikel.handle = handleVon(std::string(1, buchstabe));
      artikel.menge = 4;
      artikel.minMenge = 1;
      liste.fuegeKopieEin(artikel);
    }
    return liste;
  }

  /// A with 6 m, then B with 2 m; as many of them as `anzahl`.
  static Kanallaengen bestand(int anzahl) {
    Kanallaengen laengen;
    // With one article in the list, the length entry for B finds no partner and drops out.
    laengen.uebernimm(liste(anzahl == 1 ? "A" : "AB"), {{handleVon("A"), 6}, {handleVon("B"), 2}});
    return laengen;
  }

  static std::string text(const Kanallaengen& laengen) {
    std::string text;
    // Positions count from 1, so size() itself is the last valid one.
    for (int position = 1; position <= laengen.size(); ++position) {
      text += formatText("%s%.1f ", MatGetArtikelKey(laengen.getArtikelAn(position)),
                         laengen.getLaengeAn(position));
    }
    return text;
  }
};

TEST_F(Laengen, NewDuctsInheritTheLengthsOfTheOldOnes) {
  // In CB, B keeps its 2 m and C takes over the 6 m of A. Where fewer ducts follow, the rest is
  // added up: 6 + 2 = 8. In the last case there is no old length left for C, so it starts with its
  // standard quantity of 4.
  const std::tuple<int, std::string, std::string> faelle[] = {
      {2, "BA", "A6.0 B2.0 "}, {2, "CD", "C6.0 D2.0 "}, {2, "CB", "B2.0 C6.0 "},
      {2, "A", "A8.0 "},       {2, "C", "C8.0 "},       {1, "AC", "A6.0 C4.0 "}};
  for (const auto& [anzahl, neu, erwartet] : faelle) {
    Kanallaengen laengen = bestand(anzahl);
    MengenMap mengen;
    laengen.ordneNeuZu(liste(neu), laengen.getGesamtlaenge(), mengen);
    EXPECT_EQ(text(laengen), erwartet) << neu;
  }
}

TEST_F(Laengen, TheQuantitiesFollowTheDucts) {
  Kanallaengen laengen = bestand(2);
  MengenMap mengen{{handleVon("A"), 6}, {handleVon("B"), 2}, {handleVon("X"), 3}};
  // A takes over the 2 m of B, whose entry disappears from the map, while the bend X keeps its 3
  // pieces.
  laengen.ordneNeuZu(liste("AX"), 8, mengen);
  EXPECT_EQ(mengen, (MengenMap{{handleVon("A"), 8}, {handleVon("X"), 3}}));
}

TEST_F(Laengen, EnteredLengthsComeOffTheShareOfTheOthers) {
  // The equal share is 8 / 2 = 4, because the bend X takes none. An entry of 1.5 for B leaves A 4
  // - 1.5 = 2.5; an entry of 7 would leave A less than nothing, so A stops at its minimum of 1.
  const std::pair<MengenMap, std::string> faelle[] = {{{}, "A4.0 B4.0 "},
                                                      {{{handleVon("B"), 1.5}}, "A2.5 B1.5 "},
                                                      {{{handleVon("B"), 7}}, "A1.0 B7.0 "},
                                                      {{{handleVon("A"), 2.5}}, "A2.5 B1.5 "}};
  for (const auto& [eingaben, erwartet] : faelle) {
    Kanallaengen laengen;
    laengen.uebernimmMitVorgabe(liste("AXB"), 8, eingaben);
    EXPECT_EQ(text(laengen), erwartet);
  }
}

TEST_F(Laengen, AListWithoutDuctsLeavesTheLengthsAlone) {
  Kanallaengen laengen = bestand(2);
  MengenMap mengen;
  laengen.verteileGleichmaessig(liste("X"), 8, mengen);
  laengen.ordneNeuZu(liste("X"), 8, mengen);
  laengen.uebernimmMitVorgabe(liste("X"), 8, mengen);
  laengen.uebernimm(liste(""), mengen);
  EXPECT_EQ(text(laengen), "A6.0 B2.0 ");
}

}  // namespace
}  // namespace ravo
