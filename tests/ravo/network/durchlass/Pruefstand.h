/*
 * Builds a small supply network on a catalog held in memory, so that tests of terminals and
 * throttles can work out pressure losses by hand. SetUp creates the central unit and one
 * distributor; a test then hangs terminals on it with zuluft, or one behind another with verkette,
 * and sets their duct lengths. The lookups fetch a throttle by article key, and bestellung turns
 * the collected parts list rows into a map that can be compared directly.
 */
#pragma once

#include <map>
#include <string>

#include "platform/host/PartsList.h"
#include "support/EngineTest.h"
#include "support/Netzbau.h"
#include "support/Testkatalog.h"

#include "ravo/catalog/Seite.h"

namespace ravo {

/// A unit with one supply distributor, from a catalog whose losses are linear in the flow V:
///
///   valve                V/10 times its setting: 1 to 4 in the normal range, 6 in all; with its box V/10
///   more pre-throttle         5, 10 or 15 Pa          duct throttle   4 or 8 Pa room duct            V/20
///   per metre, and one bend of V/10 per duct distributor          V/20, and V/30 at each spigot        its
///   feed   V/50
///
/// A setting may miss its target by 1 Pa either way.
class Pruefstand : public EngineTest {
 protected:
  // The order counts: the catalog must be loaded before the preset and the unit are chosen from it
  // by key, and the distributor needs the supply outlet of a unit that already exists.
  void SetUp() override {
    ladeTestkatalog(kKatalog);
    useCatalog("Test");
    waehleGeraet("PRESET", "GERAET");
    geraet = &baueZentralgeraet();
    verteiler = &baueVerteiler(*geraet->getAusgang(Seite::Zuluft), "V");
  }

  // Uses the distributor from SetUp, so it cannot be called from the constructor of a derived
  // fixture. Every call adds a new living room with the given flow.
  CLDurchlass& zuluft(const std::string& raum, double volumenstrom, double laenge) {
    CLDurchlass& durchlass = baueDurchlass(*verteiler, addRoom(raum, RoomUse::Living, volumenstrom));
    setzeLaenge(durchlass, laenge);
    return durchlass;
  }

  /// Gives the terminal the set with a T-piece, and chains a second one to it.
  static CLDurchlass& verkette(CLDurchlass& erster, double laenge) {
    // The set is changed before the second terminal is built, so that the T-piece is there when
    // the child is attached. The second terminal becomes a child of the first and shares its room,
    // which means that the first one must already have a room.
    erster.waehleArtikel(*erster.getRaum(), 0.0, handleVon("ABZWEIG"));
    CLDurchlass& zweiter = baueDurchlass(erster, *erster.getRaum());
    setzeLaenge(zweiter, laenge);
    return zweiter;
  }

  static void setzeLaenge(CLDurchlass& durchlass, double laenge) {
    // The duct articles are brought up to date first, so that the length is applied to the ducts
    // of the set now in force and not to an earlier selection.
    durchlass.aktualisiereKanaele();
    durchlass.setKanallaenge(laenge);
  }

  // Compares only the start of the key, so ZU_ finds ZU_1 as well as ZU_2, and the first match in
  // the list wins. The part is const, but the throttle it points to is not, so a test may adjust
  // the throttle it gets.
  static CLDrosselelement& drossel(const SetTeil& teil, std::string_view artikel) {
    for (const auto& kandidat : teil.drosseln) {
      if (MatGetArtikelKey(kandidat->artikel).starts_with(artikel)) return *kandidat;
    }
    // A missing throttle ends the test with the wanted key in the message, since a reference has
    // no way to say that nothing was found.
    throw std::logic_error("no throttle " + std::string(artikel));
  }
  // Works for terminals whose set holds a ZU_ article, such as DECKE or ABZWEIG; for BODEN or
  // ABLUFT the lookup throws.
  static CLDrosselelement& ventil(const CLDurchlass& durchlass) {
    return drossel(durchlass.eigenTeil(), "ZU_");
  }

  using Mengen = std::map<std::string, double>;
  /// What the element and those below it order, by article key.
  static Mengen bestellung(CProElement& element) {
    // The rows go through a list shared by the whole program. Rows that were collected earlier and
    // not yet taken would be counted here too, so a test that calls AddToStueckliste itself should
    // take its rows before it comes here.
    element.AddToStueckliste();
    Mengen mengen;
    for (const PartsListRow& zeile : summarise(CStListeManager::takeRows())) {
      // Adds instead of assigning, because one article can still occupy more than one row, for
      // example under different headings.
      mengen[MatGetArtikelKey(zeile.article)] += zeile.quantity;
    }
    return mengen;
  }

  // Both pointers lead into the network that SetUp builds. The fixture does not own them, and they
  // are null until SetUp has run.
  CLZentralgeraet* geraet = nullptr;
  CLVerteiler* verteiler = nullptr;

 private:
  // Keys must agree across the sections: a set row names articles, and these need their rows under
  // Klassifizierung and Druckverluste. ROHR_1 and ROHR_2 share the losses of ROHR through
  // RAVO_Pseudoartikel, as do the BOGEN and ZU variants. At 20 m³/h, ZU at setting C loses 3 * 20
  // / 10 = 6 Pa. DURCHLAUF costs a flat 100 Pa whatever the flow, so it stands out in a sum. Loss
  // rows exist for Zuluft alone. KLAPPE belongs to no set, so a test that needs it adds it to one.
  static constexpr std::string_view kKatalog = R"({
    "rows": {"Einstellungen": [1, 0, 0, 0, 2], "Druckverlusttoleranzen": [1, 10, 1, 1, 10, 1],
             "DN160": [], "DN75": [], "DN50": [], "OHNE": [], "ZU": [], "FLACH": []},
    "nodes": {
      "WoLuft": {"nodes": {
        "Presets": {"rows": {"PRESET": ["Zentral", "", "", 0, 3]}, "nodes": {
          "PRESET": {"rows": {"GERAET": ["AUSSEN", "AUSSEN", "HAUPT", null, "RAUM", "VERTEILER", null]}}}},
        "Sets_Zentralgeraete": {"rows": {"GERAET": {"1": "DN160", "2": "DN160", "7": 500}}, "nodes": {
          "GERAET": {"rows": {"LUEFTER": [0, null, 1, 1, 1, 0, 0, 0, 0, 0]}}}},
        "Sets_Verteiler": {
          "rows": {"VERTEILER": ["", "DN160", "OHNE", 0, "DN75", 8, 0, 500, "0x10"]},
          "nodes": {"VERTEILER": {"rows": {
            "MODUL":   [0, null, 1, 1, 1, 0, 0, 1, 0, "0x1002C"],
            "STUTZEN": [0, null, 1, 1, 1, 0, 0, 0, 0, "0x4802C"]}}}},
        "Sets_Luftkanaele": {
          "rows": {"AUSSEN":      {"1": "DN160", "2": "DN160", "8": "0x341"},
                   "HAUPT":       {"1": "DN160", "2": "DN160", "8": "0x2"},
                   "RAUM":        {"1": "DN75", "2": "DN75", "8": "0x8"},
                   "ZWEITEILIG":  {"1": "DN75", "2": "DN75", "8": "0x8"},
                   "KETTE_ENG":   {"1": "DN50", "2": "DN50", "8": "0x8"},
                   "KETTE":       {"1": "DN50", "2": "DN75", "8": "0x8"}},
          "nodes": {
            "AUSSEN": {"rows": {"HAUPTROHR": [0, null, 0, 30, 1, 0, 0, 1, 0, "0x20D"]}},
            "HAUPT":  {"rows": {"HAUPTROHR": [0, null, 0, 30, 2, 0, 0, 1, 0, "0x802D"]}},
            "RAUM": {"rows": {
              "ROHR_1":  [1, null, 0, 30, 8, 0, 0, 1, 0, "0x812D"],
              "ROHR_2":  [1, null, 0, 30, 8, 0, 0, 2, 0, "0x812D"],
              "BOGEN_1": [0, null, 0, 9, 1, 0, 0, 1, 0, "0x812C"],
              "BOGEN_2": [0, null, 0, 9, 2, 0, 0, 2, 0, "0x812C"]}},
            "ZWEITEILIG": {"rows": {
              "ROHR_1":  [1, null, 1, 30, 4, 0, 0, 1, 0, "0x812D"],
              "ROHR_2":  [1, null, 1, 30, 4, 0, 0, 2, 0, "0x812D"],
              "FLACH":   [2, null, 1, 30, 4, 0, 0, 0, 0, "0x802D"]}},
            "KETTE_ENG": {"rows": {"ROHR_1": [1, null, 0, 30, 2, 0, 0, 1, 0, "0x802D"]}},
            "KETTE": {"rows": {
              "ROHR_1":  [1, null, 0, 30, 2, 0, 0, 1, 0, "0x2000802D"],
              "SCHELLE": [0, null, 0, 9, 2.4, 0, 0, 0, 0, "0x2000000C"]}}}},
        "Sets_Durchlaesse": {
          "rows": {"KLEIN":   {"1": "DN75", "7": 15, "8": "0x100"},
                   "DECKE":   {"1": "DN75", "7": 60, "8": "0x100"},
                   "BODEN":   {"1": "DN75", "7": 60, "8": "0x100"},
                   "ABZWEIG": {"1": "DN75", "4": "DN50", "7": 60, "8": "0x100"},
                   "ABLUFT":  {"1": "DN75", "7": 60, "8": "0x200"},
                   "KUECHE":  {"1": "DN75", "7": 60, "8": "0x200"}},
          "nodes": {
            "KLEIN": {"rows": {"MINI": [1, null, 1, 1, 1, 0, 70, 1, 0, "0x2004"]}},
            "DECKE": {"rows": {
              "ZU_1":     [1, null, 1, 1, 1, 0, 40, 1, 2, "0x112024"],
              "ZU_2":     [1, null, 1, 1, 1, 0, 60, 2, 2, "0x112024"],
              "KASTEN":   [0, null, 1, 1, 1, 0, 0, 0, 0, "0x8024"],
              "VOR":      [0, null, 0, 1, 0, 0, 0, 0, 1, "0x110025"],
              "DURCHLAUF": [0, null, 1, 1, 1, 0, 0, 0, 0, "0x608024"],
              "BLENDE":   [0, null, 1, 1, 1, 0, 0, 0, 0, "0x8024"]}},
            "BODEN": {"rows": {"GITTER": [1, null, 1, 1, 1, 0, 60, 1, 0, "0x1004"]}},
            "ABZWEIG": {"rows": {
              "ZU_1":   [1, null, 1, 1, 1, 0, 60, 1, 2, "0x112024"],
              "T":      [0, null, 1, 1, 1, 0, 0, 0, 0, "0x8024"]}},
            "ABLUFT": {"rows": {"AB": [1, null, 1, 1, 1, 0, 60, 1, 0, "0x2008"]}},
            "KUECHE": {"rows": {"FETT": [1, null, 1, 1, 1, 0, 40, 1, 0, "0x2808"]}}}},
        "RAVO_Pseudoartikel": {"rows": {
          "ROHR_1": ["ROHR"], "ROHR_2": ["ROHR"], "BOGEN_1": ["BOGEN"], "BOGEN_2": ["BOGEN"],
          "ZU_1": ["ZU"], "ZU_2": ["ZU"]}}}},
      "Klassifizierung": {"nodes": {
        "Zentralgeraet": {"rows": {"LUEFTER": []}},
        "Verteiler": {"rows": {"MODUL": [null, 1, 1]}},
        "TStueck": {"rows": {"T": []}},
        "Kanal": {"rows": {"HAUPTROHR": [null, 1], "ROHR": [null, 1], "ROHR_1": [null, 1], "ROHR_2": [null, 1],
                           "FLACH": [null, 1]}},
        "Durchlass": {"rows": {"ZU_1": [null, "ZU"], "ZU_2": [null, "ZU"], "MINI": [], "GITTER": [], "AB": [],
                               "FETT": []}},
        "Drossel": {"rows": {"ZU_1": [1, 1, 4, 4], "ZU_2": [1, 1, 4, 4], "VOR": [1, 1, 3, 3],
                             "KLAPPE": [1, 1, 2, 2]}}}},
      "Druckverluste": {"nodes": {
        "einfach": {"nodes": {"Zuluft": {"rows": {
          "ROHR": ["V/20"], "FLACH": ["V/10"], "BOGEN": ["V/10"], "KASTEN": ["V/10"], "T": ["V/5"],
          "DURCHLAUF": ["100"], "STUTZEN": ["V/30"], "HAUPTROHR": ["V/100"]}}}},
        "mehrfach": {"nodes": {"Zuluft": {"rows": {
          "MODUL": [["1", "V/20"]],
          "ZU": [["A", "V/10"], ["B", "2*V/10"], ["C", "3*V/10"], ["D", "4*V/10"], ["E", "5*V/10"], ["F", "6*V/10"]],
          "VOR": [["1", "5"], ["2", "10"], ["3", "15"]],
          "KLAPPE": [["1", "4"], ["2", "8"]]}}}}}}}
  })";
};

}  // namespace ravo
