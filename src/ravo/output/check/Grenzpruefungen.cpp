// The checks of what no calculation and no plan can use as it stands: they take it for missing or limit it,
// or they calculate with it and give no number that one can work with.

#include <algorithm>
#include <cmath>
#include <tuple>

#include "platform/catalog/Mat.h"
#include "platform/common/Files.h"
#include "platform/common/Format.h"
#include "platform/common/Text.h"
#include "ravo/catalog/Druckverluste.h"
#include "ravo/catalog/Klassen.h"
#include "ravo/catalog/Presets.h"
#include "ravo/catalog/Tabellen.h"
#include "ravo/catalog/Zahlen.h"
#include "ravo/output/check/Befunde.h"
#include "ravo/plan/model/Symboldateien.h"

namespace ravo::pruefung {
namespace {

/// m/s. No duct of a home carries air slower or faster; the ratio of two velocities between them, by which
/// the flow limits of the sets are scaled, stays between 1e-4 and 1e4.
constexpr double kMinGeschwindigkeit = 0.01;
constexpr double kMaxGeschwindigkeit = 100.0;

/// The flows at which the formulas and zeta values must give a number: those of a terminal up to those of a
/// large system.
constexpr double kProbestroeme[] = {1.0, 10.0, 100.0, 1000.0, 10000.0};

// Both bounds count as valid. Zero, negative values and NaN fail the comparisons, so a caller for
// whom 0 has a meaning of its own must deal with it first.
bool istGeschwindigkeit(double wert) { return wert >= kMinGeschwindigkeit && wert <= kMaxGeschwindigkeit; }

// Tries the five flows in turn and stops at the first for which wert gives infinity or NaN. Only
// finiteness is asked for: a negative or very large result passes.
template <class Wert>
bool ergibtZahlen(Wert wert) {
  return std::ranges::all_of(kProbestroeme,
                             [&](double volumenstrom) { return std::isfinite(wert(volumenstrom)); });
}

}  // namespace

// Goes from each device to its two sides and from each side to its curves. One line is logged per
// unusable curve, with the keys of curve and device in columns and the side appended, so the same
// curve key can appear once for each side.
void pruefeKennlinien(MatNode katalog, Befunde& befunde) {
  for (const Zeile geraet : Zeilen(getTabelleSetsZentralgeraete(katalog))) {
    for (const Seite seite : kBeideSeiten) {
      const MatNode kurven = getTabelleDruckverlustEmpfohlenSeite(katalog, geraet.handle(), seite);
      for (const Zeile kurve : Zeilen(kurven)) {
        // The curve is identified by its handle within the table of this device and side, so both
        // must come from the same getTabelleDruckverlustEmpfohlenSeite call.
        if (istKurveBrauchbar(kurven, kurve.handle())) continue;
        befunde[Pruefpunkt::Kennlinien].eintraege.push_back(
            formatText(kZweiSpalten, kurve.schluessel(), geraet.schluessel()) +
            (seite == Seite::Zuluft ? "Zuluft" : "Abluft"));
      }
    }
  }
}

// Looks at files, not at rows, and so leaves the catalog node unnamed; the parameter stays because
// pruefeKatalogdaten calls all its checks with the same two arguments.
void pruefeSymbole(MatNode, Befunde& befunde) {
  Symboldateien dateien;
  for (const std::string& pfad : listFiles(joinPath(MatGetCatalogFolder("BMP"), "CustomSVG"))) {
    // The extension is compared in lower case, so "Ventil.SVG" is tried as well, while a file of
    // another type in the folder is passed over without being loaded. An empty result from lade is
    // what marks a symbol as unusable.
    if (toLower(pfad).ends_with(".svg") && dateien.lade(pfad).empty())
      befunde[Pruefpunkt::Symbole].eintraege.push_back(fileNameOf(pfad));
  }
}

// Every value is measured by its magnitude, so a negative one that is too large is reported like a
// positive one; a value exactly at the limit passes.
void pruefeGrenzwerte(MatNode katalog, Befunde& befunde) {
  Eintraege& eintraege = befunde[Pruefpunkt::Grenzwerte].eintraege;
  const auto melde = [&](std::string_view tabelle, std::string_view artikel, std::string_view spalte) {
    eintraege.push_back(formatText(kZweiSpalten, tabelle, artikel) + std::string(spalte));
  };

  // Column and the log's name for it. A further quantity column needs only another pair here, as
  // the loop below treats all alike.
  const std::pair<int, std::string_view> mengen[] = {{SetArtikelSpalte::Standardmenge, "Defaultmenge"},
                                                     {SetArtikelSpalte::MinMenge, "minimale Menge"},
                                                     {SetArtikelSpalte::MaxMenge, "maximale Menge"}};
  // The quantities belong to the row within a set, so an article that stands in several sets is
  // judged, and if need be reported, for each of them.
  for (const SetArtikel& artikel : alleSetArtikel(katalog)) {
    for (const auto& [spalte, name] : mengen) {
      if (std::abs(artikel.zeile.zahl(spalte)) > Limits::kQuantity)
        melde(artikel.setName(), artikel.schluessel(), name);
    }
  }

  namespace Linie = KalkulationslinieSpalte;
  for (const MatNode tabelle : MatGetChildren(getTabelleKalkulation(katalog))) {
    // The first row of a calculation table carries the lines of its rule; the loop below goes
    // through the lines of that row and not through further rows.
    const Zeile regel = Zeile::erste(tabelle);
    for (int i = 0; i < regel.anzahlLinien(); ++i) {
      for (const int spalte : {Linie::Wert, Linie::ZweiterWert}) {
        // Lines and columns count from 0 in the code and from 1 in the log: line index 0 with
        // column index 2 is reported as "Zeile 1" and "Spalte 3".
        if (std::abs(regel.linie(i).zahl(spalte)) > Limits::kQuantity)
          melde(MatGetNodeName(tabelle), formatText("Zeile %d", i + 1), formatText("Spalte %d", spalte + 1));
      }
    }
  }

  const std::pair<int, std::string_view> stellungen[] = {
      {DrosselSpalte::MinStellungZuluft, "minimale Stellung Zuluft"},
      {DrosselSpalte::MinStellungAbluft, "minimale Stellung Abluft"},
      {DrosselSpalte::MaxStellungZuluft, "maximale Stellung Zuluft"},
      {DrosselSpalte::MaxStellungAbluft, "maximale Stellung Abluft"}};
  const MatNode drosseln = getKlassifizierungstabelle(katalog, Klasse::Drossel);
  for (const Zeile drossel : Zeilen(drosseln)) {
    for (const auto& [spalte, name] : stellungen) {
      // The limit is applied to what alsAnzahl makes of the cell, not to the raw number, since a
      // position is a count.
      if (std::abs(alsAnzahl(drossel.zahl(spalte))) > kMaxDrosselstellungen)
        melde(MatGetNodeName(drosseln), drossel.schluessel(), name);
    }
  }
}

// Three kinds of test are used: velocities must lie in a range, tolerances and flows must not
// exceed a magnitude, and formulas and zeta values are evaluated at the probe flows. The last part
// of a log line is the name of the column, except for formulas, where it is the formula itself.
void pruefeZahlenwerte(MatNode katalog, Befunde& befunde) {
  Eintraege& eintraege = befunde[Pruefpunkt::Zahlenwerte].eintraege;
  const auto melde = [&](std::string_view tabelle, std::string_view zeile, std::string_view wert) {
    eintraege.push_back(formatText(kZweiSpalten, tabelle, zeile) + std::string(wert));
  };

  // A velocity of 0 in "Einstellungen" scales nothing; one in a preset then is never read.
  const Zeile einstellung = einstellungen(katalog);
  const double bezug = einstellung.zahl(EinstellungSpalte::Bezugsgeschwindigkeit);
  if (bezug != 0.0 && !istGeschwindigkeit(bezug))
    melde(MatGetNodeName(katalog), einstellung.schluessel(), "Luftgeschwindigkeit");
  const MatNode presets = getTabellePresets(katalog);
  for (const Zeile preset : Zeilen(presets)) {
    // With a reference velocity of 3, a preset holding 0 is reported because 0 lies below 0.01;
    // with a reference of 0, no preset is looked at.
    if (bezug != 0.0 && !istGeschwindigkeit(preset.zahl(PresetSpalte::Luftgeschwindigkeit)))
      melde(MatGetNodeName(presets), preset.schluessel(), "Luftgeschwindigkeit");
  }

  const Zeile toleranzen = Zeile::benannt(katalog, "Druckverlusttoleranzen");
  // Only the first entry names std::tuple. It fixes the element type of the list, and the plain
  // braces after it convert to that type, so it must stay first or another entry must name the
  // type.
  for (const auto& [spalte, grenze, name] : {std::tuple{ToleranzSpalte::Prozent1, 100.0, "Prozent 1"},
                                             {ToleranzSpalte::Absolut1, Limits::kPressurePa, "Pa 1"},
                                             {ToleranzSpalte::Prozent2, 100.0, "Prozent 2"},
                                             {ToleranzSpalte::Absolut2, Limits::kPressurePa, "Pa 2"}}) {
    // For the two percentages 100 and -100 still pass, while 100.5 and -120 are reported; the two
    // absolute tolerances have the pressure limit instead.
    if (std::abs(toleranzen.zahl(spalte)) > grenze)
      melde(MatGetNodeName(katalog), toleranzen.schluessel(), name);
  }

  for (const MatNode uebersicht : MatGetChildren(getWoLuft(katalog))) {
    // The same node also holds tables of other kinds, such as the calculations and the pseudo
    // articles. Their columns mean something else, so the flow columns may be read from set
    // overviews only.
    if (!istSetuebersicht(uebersicht)) continue;
    for (const Zeile set : Zeilen(uebersicht)) {
      for (const auto& [spalte, name] : {std::pair{SetSpalte::MinVolumenstrom, "minimaler Volumenstrom"},
                                         {SetSpalte::MaxVolumenstrom, "maximaler Volumenstrom"}}) {
        if (std::abs(set.zahl(spalte)) > Limits::kFlowM3h)
          melde(MatGetNodeName(uebersicht), set.schluessel(), name);
      }
    }
  }
  // Sets and the articles within them carry flow limits of their own, in different columns, so
  // both levels are checked against the same bound.
  for (const SetArtikel& artikel : alleSetArtikel(katalog)) {
    for (const auto& [spalte, name] : {std::pair{SetArtikelSpalte::MinVolumenstrom, "minimaler Volumenstrom"},
                                       {SetArtikelSpalte::MaxVolumenstrom, "maximaler Volumenstrom"}}) {
      if (std::abs(artikel.zeile.zahl(spalte)) > Limits::kFlowM3h)
        melde(artikel.setName(), artikel.schluessel(), name);
    }
  }

  // Each line of a row has its own formula and is tested alone: a row with three lines, two of
  // which give no number, yields two entries. Logging the formula text tells them apart, as table
  // and key are the same for both.
  const auto pruefeFormeln = [&](MatNode tabelle, int spalte, const std::string& name) {
    for (const Zeile zeile : Zeilen(tabelle)) {
      for (int linie = 0; linie < zeile.anzahlLinien(); ++linie) {
        const std::string formel = zeile.linie(linie).text(spalte);
        if (!ergibtZahlen([&](double volumenstrom) { return getFormelwert(formel, volumenstrom); }))
          melde(name, zeile.schluessel(), formel);
      }
    }
  };
  // Two kinds of loss times two sides make four passes, each with a pressure loss table and a
  // sound table. The kind selects the formula column in the first, whereas the sound tables use
  // one column for both kinds.
  for (const Verlustart art : {Verlustart::Einfach, Verlustart::Mehrfach}) {
    const bool mehrfach = art == Verlustart::Mehrfach;
    for (const Seite seite : kBeideSeiten) {
      const std::string_view arten = mehrfach ? "mehrfach" : "einfach";
      const std::string_view seiten = seite == Seite::Zuluft ? "Zuluft" : "Abluft";
      // The name is put together for the log alone, for example "Druckverluste/mehrfach/Zuluft";
      // the table itself is found through art and seite.
      pruefeFormeln(getTabelleDruckverlusteSeite(katalog, art, seite),
                    mehrfach ? DruckverlustSpalte::FormelMehrfach : DruckverlustSpalte::FormelEinfach,
                    formatText("Druckverluste/%s/%s", arten, seiten));
      pruefeFormeln(getTabelleMaxDruckverlust(katalog, art, seite), SchallSpalte::Formel,
                    formatText("Schalldaten/%s/%s", arten, seiten));
    }
  }

  const MatNode formteile = getTabelleZetaArt(katalog, Zetaart::Formteile);
  for (const Zeile formteil : Zeilen(formteile)) {
    const double querschnitt = formteil.zahl(FormteilSpalte::QuerschnittCm2);
    for (const auto& [spalte, name] : {std::pair{FormteilSpalte::ZetaZuluft, "Zeta Zuluft"},
                                       {FormteilSpalte::ZetaAbluft, "Zeta Abluft"}}) {
      const double zeta = formteil.zahl(spalte);
      // The cross-section enters the calculation along with the zeta value, so a cross-section
      // that spoils the result can bring up the fitting under both zeta columns.
      if (!ergibtZahlen([&](double volumenstrom) { return getZetawert(zeta, querschnitt, volumenstrom); }))
        melde(MatGetNodeName(formteile), formteil.schluessel(), name);
    }
  }
}

}  // namespace ravo::pruefung
