/*
 * Supplies the distributor tests with a small catalog held in memory, a central unit built on it,
 * and helpers that turn results into values a test can compare at once. The constructor brings the
 * catalog into use, picks the zone's sets and then builds the unit, so a test starts with a supply
 * outlet ready for distributors. The building helpers hang distributors and terminals below it.
 * The reading helpers reduce parts lists, components and host messages to maps and texts, so that
 * a whole result fits into one expectation.
 */
#include "VerteilerTest.h"

#include "platform/common/Format.h"
#include "platform/host/PartsList.h"

namespace ravo {
namespace {

// The loss formulas are linear in the flow V, and the loss of a duct grows with its length. Four
// metres of ROHR160 at 120 m³/h lose 0.01 * 120 * 4 = 4.8 Pa and two BOGEN lose 0.02 * 120 * 2 =
// 4.8 Pa, so the main duct costs 9.6 Pa. The tests derive their expected numbers from these
// coefficients and default quantities, so a change to either shifts them.
constexpr std::string_view kKatalog = R"({
"rows": {"Einstellungen": [2, 0, 0, 0, 1], "Druckverlusttoleranzen": [1, 0, 0.5, 1, 0, 0.5]},
"nodes": {
  "Anschluesse": {"rows": {"D160": [], "D125": [], "D100": [], "D75": []}},
  "WoLuft": {"nodes": {
    "Sets_Zentralgeraete": {"rows": {"GERAET": ["", "D160", "D160"]}},
    "Sets_Luftkanaele": {
      "rows": {
        "HAUPT": ["", "D160", "D160", 0, "D160", 0,  0,   0, "0x2"],
        "K100":  ["", "D100", "D100", 0, "D100", 0, 10,  60, "0x800"],
        "K125":  ["", "D125", "D125", 0, "D125", 0, 60, 150, "0x800"],
        "UNTER": ["", "D75",  "D75",  0, "D75",  0,  0,   0, "0x4"],
        "RAUM":  ["", "D75",  "D75",  0, "D75",  0,  0,   0, "0x8"]},
      "nodes": {
        "HAUPT": {"rows": {"ROHR160": [0, "", 1, 50, 4, 0, 0, 0, 0, "0x802d"],
                           "BOGEN":   [0, "", 0,  9, 2, 0, 0, 0, 0, "0x802d"]}},
        "K100":  {"rows": {"ROHR100": [0, "", 0, 50, 3, 0, 0, 0, 0, "0x802d"]}},
        "K125":  {"rows": {"ROHR125": [0, "", 0, 50, 3, 0, 0, 0, 0, "0x802d"]}},
        "UNTER": {"rows": {"ROHR90":  [0, "", 0, 50, 5, 0, 0, 0, 0, "0x802d"],
                           "BAND":    [0, "", 0, 9, 0.4, 0, 0, 0, 0, "0x2000000c"],
                           "DROSSEL": [0, "", 0,  9, 0, 0, 0, 0, 0, "0x11002c"]}},
        "RAUM":  {"rows": {"ROHR75":  [0, "", 0, 50, 0, 0, 0, 0, 0, "0x802d"]}}}},
    "Sets_Durchlaesse": {
      "rows": {"EINZEL": ["", "D75", 0, 0, 0, 0, 0, 500, "0x300"],
               "DOPPEL": ["", "D75", 0, 0, 0, 0, 0, 500, "0x300"]},
      "nodes": {"EINZEL": {"rows": {"VENTIL":  [1, "", 1, 1, 1, 0, 500, 1, 0, "0x300c"]}},
                "DOPPEL": {"rows": {"VENTIL2": [1, "", 1, 1, 1, 0, 500, 2, 0, "0x300c"]}}}},
    "Sets_TStueck": {
      "rows": {"T160": ["", "D160", "D160", 0, "D160", 0, 0, 0]},
      "nodes": {"T160": {"rows": {"TSTUECK":  [0, "", 1, 1, 1, 0, 0, 0, 0, "0x802c"],
                                  "T_ABZWEIG": [0, "", 1, 1, 1, 0, 0, 0, 0, "0x42802c"],
                                  "T_GERADE":  [0, "", 1, 1, 1, 0, 0, 0, 0, "0x44802c"]}}}},
    "Sets_Verteiler": {
      "rows": {
        "VT4":   ["", "D160", "D125", 1, "D75", 4, 0, 100, "0x10"],
        "VT8":   ["", "D160", "D125", 1, "D75", 8, 0, 200, "0x10"],
        "VT4G":  ["", "D160", "D125", 1, "D100", 4, 0, 100, "0x0"],
        "VTM":   ["", "D160", "D100", 1, "D75", 2, 0,  50, "0x10"],
        "VTD":   ["", "D160", "D100", 1, "D75", 4, 0, 200, "0x40010"],
        "UVT":   ["", "D75",  "D100", 1, "D75", 4, 0, 200, "0x20"],
        "DZ160": ["", "D160", "D160", 1, "D75", 4, 0, 200, "0x810"],
        "DZ125": ["", "D125", "D160", 1, "D75", 4, 0, 200, "0x800"],
        "DZ100": ["", "D100", "D160", 1, "D75", 4, 0, 200, "0x800"]},
      "nodes": {
        "VT4": {"rows": {"BOX4":    [0, "", 1, 1,  1, 0, 999, 1, 0, "0x2c"],
                         "STUTZEN": [0, "", 0, 9, -1, 0,   0, 0, 0, "0x8480bc"],
                         "DECKEL":  [0, "", 0, 9, -1, 0,   0, 0, 0, "0x1c"]}},
        "VT8": {"rows": {"BOX8":    [0, "", 1, 1,  1, 0, 999, 1, 0, "0x2c"]}},
        "VTM": {"rows": {"MODUL":   [0, "", 1, 3, -1, 0, 999, 1, 0, "0x3c"]}},
        "VTD": {"rows": {"BOX4":    [0, "", 1, 1,  1, 0, 999, 1, 0, "0x2c"],
                         "DROSSEL": [0, "", 0, 9,  0, 0,   0, 0, 0, "0x15002c"]}},
        "UVT": {"rows": {"UBOX1":   [1, "", 1, 1,  1, 0,  40, 1, 0, "0x2e"],
                         "UBOX2":   [1, "", 1, 1,  1, 0,  80, 2, 0, "0x2c"],
                         "UBOX3":   [1, "", 1, 1,  1, 0, 120, 2, 0, "0x2c"]}},
        "DZ160": {"rows": {"BOX4":  [0, "", 1, 1, 1, 0, 999, 1, 0, "0x2c"],
                           "DURCH": [0, "", 1, 1, 1, 0,   0, 0, 0, "0x60002c"]}},
        "DZ125": {"rows": {"BOX4":  [0, "", 1, 1, 1, 0, 999, 1, 0, "0x2c"],
                           "DURCH": [0, "", 1, 1, 1, 0,   0, 0, 0, "0x60002c"]}},
        "DZ100": {"rows": {"BOX4":  [0, "", 1, 1, 1, 0, 999, 1, 0, "0x2c"],
                           "DURCH": [0, "", 1, 1, 1, 0,   0, 0, 0, "0x60002c"]}}}},
    "Kalkulation": {
      "rows": {"STUTZEN": [1, 0], "DECKEL": [1, 0], "MODUL": [0, 0]},
      "nodes": {"STUTZEN": {"rows": {"STUTZEN": [0, 1]}},
                "MODUL": {"rows": {"MODUL": [[1, 1], [2, 1], [3, 2], [4, 2], [5, 3], [6, 3]]}}}}}},
  "Klassifizierung": {"nodes": {
    "Kanal": {"rows": {"ROHR160": [0, 1], "ROHR125": [0, 1], "ROHR100": [0, 1], "ROHR90": [0, 1],
                       "ROHR75": [0, 1]}},
    "Verteiler": {"rows": {"BOX4": [], "BOX8": [], "MODUL": [0, 0, 1], "UBOX1": [], "UBOX2": [], "UBOX3": []}},
    "Durchlass": {"rows": {"VENTIL": [], "VENTIL2": []}},
    "Blinddeckel": {"rows": {"DECKEL": []}},
    "TStueck": {"rows": {"TSTUECK": []}},
    "Drossel": {"rows": {"DROSSEL": [1, 1, 5, 5]}}}},
  "Druckverluste": {"nodes": {
    "einfach": {
      "rows": {"DURCH": [1, 1]},
      "nodes": {"Zuluft": {"rows": {
        "ROHR160": ["0.01*V"], "ROHR125": ["0.02*V"], "ROHR100": ["0.04*V"], "ROHR90": ["0.02*V"],
        "ROHR75": ["0.1*V"], "BOGEN": ["0.02*V"], "STUTZEN": ["0.05*V"],
        "TSTUECK": ["0.01*V"], "T_ABZWEIG": ["0.2*V"], "T_GERADE": ["0.05*V"]}}}},
    "mehrfach": {"nodes": {"Zuluft": {"rows": {
      "BOX4": ["", "0.1*V"], "UBOX1": ["", "0.1*V"], "UBOX2": ["", "0.05*V"],
      "MODUL": [["", "0.3*V"], ["", "0.2*V"], ["", "0.1*V"]],
      "DURCH": [["D125", "0.02*V"], ["D160", "0.03*V"], ["D100", "0.01*V"]],
      "DROSSEL": [["1", "0.1*V"], ["2", "0.2*V"], ["3", "0.3*V"], ["4", "0.4*V"], ["5", "0.5*V"]]}}}}}}
}})";

}  // namespace

VerteilerTest::VerteilerTest() {
  // The sets below are named by keys of this catalog, so it has to be loaded and in use before
  // they are chosen.
  ladeTestkatalog(kKatalog);
  useCatalog("Test");
  waehleSets({{Abschnitt::Hauptverteilung, "HAUPT"},
              {Abschnitt::Zentralverteiler, "VT4"},
              {Abschnitt::Raumversorgung, "RAUM"},
              {Abschnitt::Geraet, "GERAET"}});
  baueZentralgeraet();
}

// The flow goes to the room as well as to the terminal, so that the two agree. With the default
// length of 0 the duct ROHR75 loses nothing, while 8 m at 20 m³/h lose 0.1 * 20 * 8 = 16 Pa.
CLDurchlass& VerteilerTest::durchlass(CLVerteiler& verteiler, double volumenstrom, double laenge) {
  CLDurchlass& neuer = baueDurchlass(verteiler, addRoom("Raum", RoomUse::Living, volumenstrom), volumenstrom);
  neuer.ermittleArtikel();
  neuer.setKanallaenge(laenge);
  return neuer;
}

// Builds a plain terminal first and then gives it the set DOPPEL, passing on the room it already
// has.
CLDurchlass& VerteilerTest::doppelDurchlass(CLVerteiler& verteiler, double volumenstrom) {
  CLDurchlass& neuer = durchlass(verteiler, volumenstrom);
  neuer.waehleArtikel(*neuer.getRaum(), 0.0, handleVon("DOPPEL"));
  return neuer;
}

// An empty list of flows gives a distributor without terminals, which some tests need as a branch
// that has no strand.
CLVerteiler& VerteilerTest::verteiler(CProElement& eltern, std::string name,
                                      const std::vector<double>& stroeme) {
  CLVerteiler& neuer = baueVerteiler(eltern, std::move(name));
  for (const double strom : stroeme) durchlass(neuer, strom);
  return neuer;
}

void VerteilerTest::ohneAbgleich() {
  // The changed cell comes first and the settings are read again after it; call this before
  // rechne() for the change to count.
  setzeZelle("", "Einstellungen", EinstellungSpalte::Abgleichverfahren, 0);
  globalSettings().leseEinstellung0();
}

VerteilerTest::Mengen VerteilerTest::stueckliste(CProElement& element) {
  EXPECT_TRUE(element.AddToStueckliste());
  Mengen mengen;
  for (const PartsListRow& zeile : CStListeManager::takeRows()) {
    // A row of 0 is skipped because operator[] would still create an entry for it, and the
    // comparison with an expected map would then fail. Several rows of one article add up.
    if (zeile.quantity != 0.0) mengen[key(zeile.article)] += zeile.quantity;
  }
  // The list of a distributor also holds what its terminals write. Removing their valves and ducts
  // leaves the quantities of the distributor and its feed.
  for (const char* vomDurchlass : {"VENTIL", "VENTIL2", "ROHR75"}) mengen.erase(vomDurchlass);
  return mengen;
}

VerteilerTest::Texte VerteilerTest::bauteile(const SetTeil& teil) {
  Texte texte;
  for (const CRAVOBautMitDruckverl& bauteil : teil.bauteile) {
    // The %g format gives short texts and rounds to six significant digits, so tiny floating-point
    // errors do not break an exact comparison. A loss of 0.01 * 90 reads "TSTUECK 0.9@90".
    texte.push_back(formatText("%s %g@%g", key(bauteil.artikel), bauteil.druckverlust, bauteil.volumenstrom));
  }
  return texte;
}

VerteilerTest::Texte VerteilerTest::pruefe(CLVerteiler& verteiler) {
  // Messages from building the network or from an earlier run would otherwise be mixed into the
  // result.
  rkClearMessages();
  verteiler.ermittleArtikel();
  // The passes run in this order because the check judges what the calculation before it has left
  // behind.
  for (const CalcMode modus : {CalcMode::Reset, CalcMode::Refresh, CalcMode::Calculate, CalcMode::Check}) {
    verteiler.Check(modus);
  }
  Texte texte;
  for (const HostMessage& meldung : rkGetMessages()) {
    // Messages about other elements, such as a terminal or the zone, are left out here; a test
    // that wants them reads the host's messages itself.
    if (meldung.element == verteiler.getId()) texte.push_back(meldung.text);
  }
  return texte;
}

}  // namespace ravo
