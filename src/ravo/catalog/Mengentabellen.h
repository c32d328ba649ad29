#pragma once

#include <span>

#include "ravo/catalog/Sets.h"
#include "ravo/catalog/Typen.h"

// The rules of the table "Kalkulation", which say how many pieces of an article an element needs.

namespace ravo {

/// How an article's quantity is found.
enum class Kalkulationsart { Keine = -1, Tabelle = 0, Faktor = 1, Formel = 2 };

/// What an article's quantity depends on.
enum class Kalkulationsbasis {
  Keine = -1,
  Anschluesse = 0,
  Module = 1,
  Kanallaenge = 2,
  Fuehrungsartikel = 3,
  AnschluesseUndModule = 5,
  KanalUndBoegen = 6,
};

Kalkulationsart getKalkulationSpalte0(ArtikelHandle artikel);
Kalkulationsbasis getKalkulationsIntWert2(ArtikelHandle artikel);
Kalkulationsbasis getKalkulationSpalte1(MatNode katalog, ArtikelHandle artikel);

// These read the lines of the article's own table, and give 0 when no line fits.

/// From the line with both keys.
double getKalkulationswertA(ArtikelHandle artikel, double anschluesse, double module);
/// A column of the line with the key.
double getKalkulationswertB(ArtikelHandle artikel, double schluessel,
                            int spalte = KalkulationslinieSpalte::Wert);
/// The value times the article's factor.
double getKalkulationswertC(ArtikelHandle artikel, double wert);
/// From the last line whose lower bound the value reaches.
double getKalkulationswertNachBereich(ArtikelHandle artikel, double wert);
/// The article's formula with the values for its variables; 0 when there are too few. Never negative.
double berechneKalkulationsformel(ArtikelHandle artikel, std::span<const double> werte);

/// What the quantity rules know of an element.
struct Kalkulationsgroessen {
  /// Occupied connections.
  double anschluesseAusgang1 = 0.0;
  double anschluesseAusgang2 = 0.0;
  double module = 0.0;
  /// In m.
  double kanallaenge = 0.0;
  double blinddeckel = 0.0;
};

/// Enters the quantities of a set's distributor modules and computed articles. Those that depend on other
/// articles are left to the set evaluation.
void berechneKalkulation(MatNode inhalt, MengenMap& mengen, const Kalkulationsgroessen& groessen);

/// How many outlets of a kind a distributor of that many modules has. `tabelle` holds the set's row.
int getVerteilerAnschlusswert(MatNode tabelle, ArtikelHandle set, double module, Anschlussart art);

}  // namespace ravo
