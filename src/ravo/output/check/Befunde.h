#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "ravo/catalog/Zeile.h"

// What the checks of a catalog share. `katalog` is always the catalog's node "Lueftung".

namespace ravo::pruefung {

/// The sections of the log, in its order.
enum class Pruefpunkt {
  Pseudoartikel,
  RavoPseudoartikel,
  OhneKalkulationstabelle,
  KalkulationOhneUebersicht,
  UebersichtOhneKalkulation,
  UeberfluessigeKalkulation,
  FehlendeSets,
  SetsOhneUebersicht,
  PresetSets,
  PresetDimensionen,
  Flags,
  Kurztexte,
  SetsOhneBauteil,
  Defaultmengen,
  Klassifizierung,
  Anschlussflags,
  BerechnetUndAenderbar,
  Druckverlusttabellen,
  Einstellbarkeit,
  Bilder,
  Kennlinien,
  Symbole,
  Grenzwerte,
  Zahlenwerte,
};

using Eintraege = std::vector<std::string>;

/// An article as one set lists it.
struct SetArtikel {
  /// The "Sets_…" table.
  MatNode uebersicht = 0;
  Zeile zeile;

  const std::string& schluessel() const { return zeile.schluessel(); }
  const std::string& setName() const { return MatGetNodeName(zeile.tabelle()); }
};

/// What one section has found: articles, which the log groups by key, or finished entries.
struct Befund {
  std::vector<SetArtikel> artikel;
  Eintraege eintraege;
};
using Befunde = std::map<Pruefpunkt, Befund>;

inline constexpr std::string_view kFehler = "Fehler:";
inline constexpr std::string_view kZweiSpalten = "          %-30s%-30s";

std::string artikelzeile(const SetArtikel& artikel);
std::string zweiSpaltenKopf();
/// Appends the heading and the lines, unless there are no lines.
void fuegeBlockAn(Eintraege& ziel, std::string ueberschrift, const Eintraege& zeilen);

MatNode getWoLuft(MatNode katalog);
bool istSetuebersicht(MatNode tabelle);
/// Every article of every set, in catalog order.
std::vector<SetArtikel> alleSetArtikel(MatNode katalog);

// The checks, in Artikelpruefungen.cpp, Tabellenpruefungen.cpp, Presetpruefungen.cpp and Grenzpruefungen.cpp.
void pruefeSetArtikel(MatNode katalog, Befunde& befunde);
void pruefeRavoPseudoartikel(MatNode katalog, Befunde& befunde);
void pruefeKalkulationsuebersicht(MatNode katalog, Befunde& befunde);
void pruefeSetuebersichten(MatNode katalog, Befunde& befunde);
void pruefeSetsMitBauteil(MatNode katalog, Befunde& befunde);
void pruefeKlassifizierung(MatNode katalog, Befunde& befunde);
void pruefePresetSets(MatNode katalog, Befunde& befunde);
/// Device curves with a point beyond what a ventilation system can have.
void pruefeKennlinien(MatNode katalog, Befunde& befunde);
/// The catalog's own plan symbols that no plan can show.
void pruefeSymbole(MatNode katalog, Befunde& befunde);
/// Catalog values that the programs hold to a limit, because no ventilation system comes near them.
void pruefeGrenzwerte(MatNode katalog, Befunde& befunde);
/// Catalog values with which the calculation gives no number that one can work with: an infinite loss, flow
/// limits scaled to nothing or beyond every number.
void pruefeZahlenwerte(MatNode katalog, Befunde& befunde);

}  // namespace ravo::pruefung
