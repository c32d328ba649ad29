#pragma once

#include <string_view>

#include "ravo/catalog/Seite.h"
#include "ravo/catalog/Tabellen.h"

// The pressure losses of articles, in Pa, at flows in m³/h.

namespace ravo {

/// In place of a loss or a flow about which the catalog says nothing.
inline constexpr double kKeineDaten = -1.0;

/// By the formula in a line of the article's row, else of its real article's, else by its zeta value.
/// kKeineDaten when it has none of these. A loss is what the catalog's values give, also beyond every finite
/// number; where they give no number, it is 0.
double getDruckverlustArtikel(ArtikelHandle artikel, int linie, double volumenstrom, Seite seite,
                              Verlustart art);
/// By the formula of exactly this row and line. Never negative.
double berechneDruckverlustAusFormel(ArtikelHandle zeile, int linie, double volumenstrom, Seite seite,
                                     Verlustart art);
/// kKeineDaten for an article without a zeta value.
double getZetaDruckverlust(ArtikelHandle artikel, double volumenstrom, Seite seite);

/// What a formula in V gives at the flow, as it is: also infinite, or no number at all.
double getFormelwert(std::string_view formel, double volumenstrom);
/// What a zeta value gives at the flow through the cross-section, as it is.
double getZetawert(double zeta, double querschnittCm2, double volumenstrom);
/// Whether the loss table of the side has a row for the article; without one, getDruckverlustArtikel() gives
/// the same loss at every line.
bool hatDruckverlustJeLinie(ArtikelHandle artikel, Seite seite, Verlustart art);

/// The code that says which flow a fitting's loss depends on (see getFormteilWert); 0 when there is none.
int getDruckverlustMethode(ArtikelHandle artikel, Seite seite, Verlustart art);
int getZetaMethode(ArtikelHandle artikel, Seite seite);

struct Formteilstroeme {
  double gesamt = 0.0;
  double durchgang = 0.0;
  double anschluss = 0.0;
};

/// The flow that the fitting's method code selects: 3 the total, 1 the through flow, 2 that of the
/// connections. kKeineDaten without a code, 0 for an unknown one.
double getFormteilWert(ArtikelHandle artikel, const Formteilstroeme& stroeme, Seite seite, Verlustart art);

// About the "mehrfach" tables.

/// The line of the article's row that holds for a partner article; 0 when none names it.
int findeDruckverlustSpalte(ArtikelHandle artikel, ArtikelHandle partner, Seite seite);
/// Whether the article has a row on either side.
bool hatDruckverlustdaten(ArtikelHandle artikel);
/// The number of lines of the article's row, else of its real article's.
int getAnzahlDruckverlustwerte(ArtikelHandle artikel, Seite seite);

/// The highest loss at which the article stays quiet enough; kKeineDaten beyond its last band of flows.
double getMaxDruckverlust(MatNode katalog, ArtikelHandle artikel, double volumenstrom, Verlustart art,
                          Seite seite);

/// A curve has its x values in line 0, ended by -1, and its y values in line 1. Outside its points, on
/// either side, it has its last y. A curve that lacks its end gives 0 there, and one that is not usable
/// gives 0 everywhere.
double interpoliereKurve(MatNode tabelle, ArtikelHandle zeile, double x);
/// Whether each point of the curve, a flow in m³/h and a pressure in Pa, lies within what a ventilation
/// system can have.
bool istKurveBrauchbar(MatNode tabelle, ArtikelHandle zeile);
/// The external loss that is recommended for a device set on the supply side; 0 without a curve.
double getZentralgeraetKennwert(ArtikelHandle geraet, double volumenstrom);

}  // namespace ravo
