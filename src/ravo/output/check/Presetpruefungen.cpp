// Whether the sets that the presets name exist, and fit together.

#include "platform/common/Format.h"
#include "ravo/catalog/Tabellen.h"
#include "ravo/output/check/Befunde.h"

namespace ravo::pruefung {
namespace {

/// By PresetSetSpalte.
constexpr std::string_view kSpaltennamen[] = {"Außenluft",       "Fortluft",       "Hauptverteilung",
                                              "Unterverteilung", "Raumverteilung", "Zentralverteiler",
                                              "Unterverteiler"};

/// The row of the set that a preset names for a device.
Zeile setDerSpalte(MatNode katalog, const Zeile& geraet, int spalte) {
  // Relies on the order of the columns: the ducts come first and the distributors from
  // Zentralverteiler on. A duct column added behind it would be looked up in the wrong table.
  const bool verteiler = spalte >= PresetSetSpalte::Zentralverteiler;
  return {verteiler ? getTabelleSetsVerteiler(katalog) : getTabelleSetsLuftkanaele(katalog),
          geraet.artikel(spalte)};
}

// Works through the cells of one device row in a preset and gives a line for each named set that
// has no row in its table.
Eintraege sammleUnbekannteSets(MatNode katalog, const Zeile& geraet) {
  Eintraege zeilen;
  // The column number is also the index into kSpaltennamen, so a column added to the range needs
  // its name at the same place there.
  for (int spalte = 0; spalte <= PresetSetSpalte::Unterverteiler; ++spalte) {
    const Zeile set = setDerSpalte(katalog, geraet, spalte);
    // Two different questions: handle() tells whether the preset names a set at all, and the row
    // itself whether the table has it. An empty cell is thus no finding, whereas a named set
    // without a row is.
    if (set.handle() && !set)
      zeilen.push_back(formatText(kZweiSpalten, kSpaltennamen[spalte], set.schluessel()));
  }
  // The blank line separates this device from the next. It may only follow findings, since an
  // empty list means that there are none.
  if (!zeilen.empty()) zeilen.emplace_back("\r\n");
  return zeilen;
}

// Follows the air path from the device over the collecting duct and the distributors to the room
// ducts, and compares the connection of duct and part wherever two meet.
Eintraege sammleUnpassendeAnschluesse(MatNode katalog, const Zeile& presetzeile) {
  const auto set = [&](int spalte) { return setDerSpalte(katalog, presetzeile, spalte); };
  // The preset row and the device's own row share the same handle. The first names the sets, the
  // second holds the connections of the device.
  const Zeile geraet(getTabelleSetsZentralgeraete(katalog), presetzeile.handle());
  const Zeile sammelleitung = set(PresetSetSpalte::Sammelleitung);
  const Zeile unterverteilung = set(PresetSetSpalte::Unterverteilung);
  const Zeile raumverteilung = set(PresetSetSpalte::Raumverteilung);
  const Zeile zentralverteiler = set(PresetSetSpalte::Zentralverteiler);
  const Zeile unterverteiler = set(PresetSetSpalte::Unterverteiler);

  Eintraege meldungen;
  // A duct that ends at the part meets its inlet; one that begins there, its outlet.
  const auto vergleiche = [&](std::string_view kanalname, const Zeile& kanal, std::string_view bauteilname,
                              const Zeile& bauteil, int anschluss) {
    const bool eingang = anschluss == SetSpalte::Eingang;
    // Opposite ends are compared, by handle. For a part's Eingang it is the duct's Ausgang1, for a
    // part's Ausgang1 or Ausgang2 the duct's Eingang. Two empty cells are equal and give no
    // message.
    if (kanal.artikel(eingang ? SetSpalte::Ausgang1 : SetSpalte::Eingang) == bauteil.artikel(anschluss))
      return;
    meldungen.push_back(formatText("%-10sDie Anschlussdimension der %s %s paßt nicht zur %s des %s %s!", "",
                                   kanalname, kanal.schluessel(),
                                   eingang ? "Eingangsdimension" : "Ausgangsdimension", bauteilname,
                                   bauteil.schluessel()));
  };
  vergleiche("Außenluft", set(PresetSetSpalte::Aussenluft), "Lüftungsgeräts", geraet, SetSpalte::Eingang);
  vergleiche("Fortluft", set(PresetSetSpalte::Fortluft), "Lüftungsgeräts", geraet, SetSpalte::Eingang);
  // This duct has both ends checked: its inlet against the outlet of the device, and in the next
  // call its outlet against the inlet of the central distributor.
  vergleiche("Sammelleitung", sammelleitung, "Lüftungsgeräts", geraet, SetSpalte::Ausgang1);
  vergleiche("Sammelleitung", sammelleitung, "Zentralverteilers", zentralverteiler, SetSpalte::Eingang);
  // Whether the preset names an Unterverteilung decides where the room ducts begin: at the
  // Unterverteiler if it does, else directly at the Zentralverteiler. The handle is asked and not
  // the row, so a set that is named but not in the table still selects the first branch.
  if (unterverteilung.handle()) {
    vergleiche("Unterverteilung", unterverteilung, "Zentralverteilers", zentralverteiler,
               SetSpalte::Ausgang2);
    vergleiche("Unterverteilung", unterverteilung, "Unterverteilers", unterverteiler, SetSpalte::Eingang);
    vergleiche("Raumverteilung", raumverteilung, "Unterverteilers", unterverteiler, SetSpalte::Ausgang2);
  } else {
    vergleiche("Raumverteilung", raumverteilung, "Zentralverteilers", zentralverteiler, SetSpalte::Ausgang2);
  }
  return meldungen;
}

// Builds the block from the inside out: messages of a device, devices of a preset, presets of the
// catalog. Each child of the preset table is one preset, and its rows are the devices.
Eintraege pruefePresetDimensionen(MatNode katalog) {
  Eintraege presets;
  for (const MatNode preset : MatGetChildren(getTabellePresets(katalog))) {
    Eintraege geraete;
    for (const Zeile geraet : Zeilen(preset)) {
      fuegeBlockAn(geraete, formatText("%-10sLüftungsgerät: %s", "", geraet.schluessel()),
                   sammleUnpassendeAnschluesse(katalog, geraet));
    }
    // Here the blank line closes a whole preset, as sammleUnpassendeAnschluesse adds none of its
    // own after a device.
    if (!geraete.empty()) geraete.emplace_back("\r\n");
    fuegeBlockAn(presets, formatText("%-10sPreset \"%s\"", "", MatGetNodeName(preset)), geraete);
  }
  return presets;
}

// Same walk as pruefePresetDimensionen, but without a closing blank line per preset, because
// sammleUnbekannteSets already ends each device's lines with one.
Eintraege pruefePresetVorgaben(MatNode katalog) {
  Eintraege presets;
  for (const MatNode preset : MatGetChildren(getTabellePresets(katalog))) {
    Eintraege geraete;
    for (const Zeile geraet : Zeilen(preset)) {
      fuegeBlockAn(geraete, geraet.schluessel() + ":", sammleUnbekannteSets(katalog, geraet));
    }
    fuegeBlockAn(presets, MatGetNodeName(preset) + ":", geraete);
  }
  return presets;
}

/// The first table that the presets cannot be checked without; empty when all are there.
std::string_view fehlendeTabelle(MatNode katalog) {
  // The catalog comes first, as the other three tables are looked up in it.
  if (!katalog) return "Haupttabelle Lüftung";
  if (!getTabellePresets(katalog)) return "Tabelle der Presets";
  if (!getTabelleSetsLuftkanaele(katalog)) return "Tabelle der Lüftungskanäle";
  if (!getTabelleSetsVerteiler(katalog)) return "Tabelle der Verteiler";
  return {};
}

}  // namespace

void pruefePresetSets(MatNode katalog, Befunde& befunde) {
  Eintraege& vorgaben = befunde[Pruefpunkt::PresetSets].eintraege;
  // Without one of these tables no set could be found, and every named set would be listed as
  // unknown; so a single message names the table and the preset checks end here.
  if (const std::string_view tabelle = fehlendeTabelle(katalog); !tabelle.empty()) {
    vorgaben.push_back(formatText(
        "%-10sDie Überprüfung der Presets konnte nicht durchgeführt werden, da die %s nicht gefunden wurde!",
        kFehler, tabelle));
    return;
  }
  fuegeBlockAn(
      vorgaben,
      formatText("%-10sBei folgenden Presets wurden Vorgaben gemacht, zu denen es keine entsprechenden "
                 "Tabellen gibt:\r\n",
                 kFehler),
      pruefePresetVorgaben(katalog));
  // Runs even when unknown sets were found above; the two questions have sections of their own.
  fuegeBlockAn(befunde[Pruefpunkt::PresetDimensionen].eintraege,
               formatText("%-10sFehler in den Preseteinstellungen:\r\n", kFehler),
               pruefePresetDimensionen(katalog));
}

}  // namespace ravo::pruefung
