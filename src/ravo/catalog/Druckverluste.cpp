/*
 * Works out pressure losses from the catalog's formulas, zeta values and curves. A loss query
 * picks the table by kind and side, finds the article's row or that of its real article, and
 * evaluates the row's formula; without a row it turns to the zeta value. Formula results are
 * remembered per table, row, line and flow. The method codes tell which of a fitting's flows its
 * loss is based on, and curves are checked as a whole before they are interpolated.
 */
#include "ravo/catalog/Druckverluste.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "platform/common/CNumString.h"
#include "platform/common/Format.h"
#include "platform/common/Text.h"
#include "platform/host/Limits.h"
#include "ravo/catalog/KatalogWahl.h"
#include "ravo/catalog/Klassen.h"
#include "ravo/catalog/Merker.h"
#include "ravo/catalog/Zeile.h"

namespace ravo {
namespace {

/// In kg/m³, at 20 °C.
constexpr double kLuftdichte = 1.2041;
constexpr double kSekundenProStunde = 3600.0;
constexpr double kCm2ProM2 = 1e4;

// The codes are bits, and both together mean the total flow, not two separate losses.
constexpr int kMethodeDurchgang = 0x1;
constexpr int kMethodeAnschluss = 0x2;
constexpr int kMethodeGesamt = kMethodeDurchgang | kMethodeAnschluss;

// Compared exactly, so no point of a curve can have -1 as its x value.
constexpr double kKurvenende = -1.0;
// Bounds the loops over a curve whose end marker is missing.
constexpr int kMaxKurvenpunkte = 1000;

constexpr std::size_t kMaxGemerkteVerluste = 100'000;

// The article's own row takes precedence here; echteZeileSonstEigene() asks in the opposite order.
// Swapping the two changes results for articles that have both rows.
Zeile eigeneZeileSonstEchte(MatNode tabelle, ArtikelHandle artikel, MatNode katalog = projektKatalog()) {
  const Zeile eigene(tabelle, artikel);
  return eigene ? eigene : Zeile(tabelle, getEchterArtikelImKatalog(katalog, artikel));
}

Zeile echteZeileSonstEigene(MatNode tabelle, ArtikelHandle artikel) {
  const Zeile echte(tabelle, getEchterArtikel(artikel));
  return echte ? echte : Zeile(tabelle, artikel);
}

MatNode mehrfachTabelle(Seite seite) {
  return getTabelleDruckverlusteSeite(projektKatalog(), Verlustart::Mehrfach, seite);
}

int methodeIn(const Zeile& zeile, Seite seite) {
  return zeile.ganzzahl(seite == Seite::Zuluft ? MethodeSpalte::Zuluft : MethodeSpalte::Abluft);
}

// A loss is the catalog's, however large, also beyond every finite number (a division by zero): the check of
// the unit's pressure then fails and says so. A result that is no number is no loss.
double verlustOderNull(double verlust) { return std::isnan(verlust) ? 0.0 : verlust; }

/// A formula's loss below 0 is none; a fitting's zeta may well be below 0.
double formelverlustOderNull(double verlust) { return verlust >= 0.0 ? verlust : 0.0; }

// A result that is no number also becomes 0, because it fails the comparison with 0; an infinite
// one passes.
double werteFormelAus(std::string_view formel, double volumenstrom) {
  return formelverlustOderNull(getFormelwert(formel, volumenstrom));
}

/// Balancing asks for the same few losses over and over, and parsing a formula is slow.
double formelverlust(const Zeile& zeile, int linie, double volumenstrom, Verlustart art) {
  // Without flow there is no loss, whatever constant the formula holds. A flow that is no number
  // must not become a map key either, as it would break the map's ordering.
  if (volumenstrom == 0.0 || !std::isfinite(volumenstrom)) return 0.0;

  // The key has no Verlustart, so the table passed in must be the one fetched for that kind, as
  // both callers do.
  static Merker<std::map<std::tuple<MatNode, ArtikelHandle, int, double>, double>> merker;
  auto& verluste = merker.get();
  if (verluste.size() >= kMaxGemerkteVerluste) verluste.clear();

  const auto [eintrag, neu] = verluste.try_emplace({zeile.tabelle(), zeile.handle(), linie, volumenstrom});
  if (neu) {
    const int spalte =
        art == Verlustart::Mehrfach ? DruckverlustSpalte::FormelMehrfach : DruckverlustSpalte::FormelEinfach;
    eintrag->second = werteFormelAus(zeile.linie(linie).text(spalte), volumenstrom);
  }
  return eintrag->second;
}

}  // namespace

double getDruckverlustArtikel(ArtikelHandle artikel, int linie, double volumenstrom, Seite seite,
                              Verlustart art) {
  const MatNode tabelle = getTabelleDruckverlusteSeite(projektKatalog(), art, seite);
  if (tabelle == 0) return kKeineDaten;
  const Zeile zeile = eigeneZeileSonstEchte(tabelle, artikel);
  return zeile ? formelverlust(zeile, std::max(linie, 0), volumenstrom, art)
               : getZetaDruckverlust(artikel, volumenstrom, seite);
}

bool hatDruckverlustJeLinie(ArtikelHandle artikel, Seite seite, Verlustart art) {
  const MatNode tabelle = getTabelleDruckverlusteSeite(projektKatalog(), art, seite);
  return tabelle != 0 && eigeneZeileSonstEchte(tabelle, artikel);
}

double berechneDruckverlustAusFormel(ArtikelHandle zeile, int linie, double volumenstrom, Seite seite,
                                     Verlustart art) {
  return formelverlust({getTabelleDruckverlusteSeite(projektKatalog(), art, seite), zeile}, linie,
                       volumenstrom, art);
}

double getZetaDruckverlust(ArtikelHandle artikel, double volumenstrom, Seite seite) {
  const Zeile formteil =
      echteZeileSonstEigene(getTabelleZetaArt(projektKatalog(), Zetaart::Formteile), artikel);
  if (!formteil) return kKeineDaten;
  const double zeta =
      formteil.zahl(seite == Seite::Zuluft ? FormteilSpalte::ZetaZuluft : FormteilSpalte::ZetaAbluft);
  return verlustOderNull(getZetawert(zeta, formteil.zahl(FormteilSpalte::QuerschnittCm2), volumenstrom));
}

double getFormelwert(std::string_view formel, double volumenstrom) {
  // Each "V" is replaced as text, with the flow rounded to two decimals: "0.01*V*V" at 100 is
  // evaluated as "0.01*100.00*100.00".
  return CNumString(replaceAll(formel, "V", formatText("%.2f", volumenstrom))).RawValue();
}

// Zeta times the dynamic pressure. With zeta 1, 100 cm² and 36 m³/h, the cross-section is 0.01 m²
// and the speed 1 m/s, which gives about 0.6 Pa.
double getZetawert(double zeta, double querschnittCm2, double volumenstrom) {
  const double querschnittM2 = querschnittCm2 / kCm2ProM2;
  if (querschnittM2 <= 0.0) return 0.0;
  const double geschwindigkeit = volumenstrom / kSekundenProStunde / querschnittM2;
  return 0.5 * kLuftdichte * zeta * geschwindigkeit * geschwindigkeit;
}

int getDruckverlustMethode(ArtikelHandle artikel, Seite seite, Verlustart art) {
  const MatNode tabelle = getTabelleDruckverlusteArt(projektKatalog(), art);
  if (tabelle == 0) return 0;
  const Zeile zeile = echteZeileSonstEigene(tabelle, artikel);
  return zeile ? methodeIn(zeile, seite) : getZetaMethode(artikel, seite);
}

int getZetaMethode(ArtikelHandle artikel, Seite seite) {
  const MatNode katalog = projektKatalog();
  if (const Zeile zeile = echteZeileSonstEigene(getTabelleZeta(katalog), artikel))
    return methodeIn(zeile, seite);
  // Articles in these tables carry no code of their own; having a row is enough to base the loss
  // on the total flow.
  for (const Zetaart art : {Zetaart::Formteile, Zetaart::Abzweige}) {
    const MatNode tabelle = getTabelleZetaArt(katalog, art);
    if (tabelle == 0) break;
    if (echteZeileSonstEigene(tabelle, artikel)) return kMethodeGesamt;
  }
  return 0;
}

double getFormteilWert(ArtikelHandle artikel, const Formteilstroeme& stroeme, Seite seite, Verlustart art) {
  const int methode = getDruckverlustMethode(artikel, seite, art);
  if (methode == 0) return kKeineDaten;
  // Higher bits are ignored: code 5 selects the through flow, while code 4 leaves no known bit and
  // gives 0.
  switch (methode & kMethodeGesamt) {
    case kMethodeGesamt: return stroeme.gesamt;
    case kMethodeDurchgang: return stroeme.durchgang;
    case kMethodeAnschluss: return stroeme.anschluss;
    default: return 0.0;
  }
}

int findeDruckverlustSpalte(ArtikelHandle artikel, ArtikelHandle partner, Seite seite) {
  // Only the article's own row is searched, unlike in getAnzahlDruckverlustwerte(). A result of 0
  // can mean a match in the first line or no match.
  const Zeile zeile(mehrfachTabelle(seite), artikel);
  const std::string gesucht = getArtikelSchluessel(partner);
  for (int i = 0; i < zeile.anzahlLinien(); ++i) {
    if (equalsIgnoreCase(zeile.linie(i).text(DruckverlustSpalte::Bezeichnung), gesucht)) return i;
  }
  return 0;
}

bool hatDruckverlustdaten(ArtikelHandle artikel) {
  return MatHasRow(mehrfachTabelle(Seite::Zuluft), artikel) ||
         MatHasRow(mehrfachTabelle(Seite::Abluft), artikel);
}

int getAnzahlDruckverlustwerte(ArtikelHandle artikel, Seite seite) {
  return eigeneZeileSonstEchte(mehrfachTabelle(seite), artikel).anzahlLinien();
}

double getMaxDruckverlust(MatNode katalog, ArtikelHandle artikel, double volumenstrom, Verlustart art,
                          Seite seite) {
  const Zeile zeile = eigeneZeileSonstEchte(getTabelleMaxDruckverlust(katalog, art, seite), artikel, katalog);
  // The first band whose upper limit reaches the flow decides, so the bands must ascend. With
  // limits 100 and 200, a flow of 100 uses the first, 150 the second, and 250 has no data.
  for (int i = 0; i < zeile.anzahlLinien(); ++i) {
    const Zeile band = zeile.linie(i);
    if (volumenstrom <= band.zahl(SchallSpalte::BisVolumenstrom))
      return werteFormelAus(band.text(SchallSpalte::Formel), volumenstrom);
  }
  return kKeineDaten;
}

bool istKurveBrauchbar(MatNode tabelle, ArtikelHandle zeile) {
  const Zeile xWerte(tabelle, zeile);
  const Zeile yWerte = xWerte.linie(1);
  for (int i = 0; i < kMaxKurvenpunkte; ++i) {
    const std::optional<double> xPunkt = xWerte.leseZahl(i);
    // The end marker has to be recognised before the limits are checked, since it is not a point.
    if (!xPunkt || *xPunkt == kKurvenende) break;
    if (std::abs(*xPunkt) > Limits::kFlowM3h || std::abs(yWerte.zahl(i)) > Limits::kPressurePa) return false;
  }
  return true;
}

// With the points (0, 100), (100, 80) and (200, 40), x = 150 lies halfway between the last two and
// gives 60. At x = 250 or x = -5 no interval matches, so the loop runs on to the end marker and
// returns 40.
double interpoliereKurve(MatNode tabelle, ArtikelHandle zeile, double x) {
  if (!istKurveBrauchbar(tabelle, zeile)) return 0.0;
  const Zeile xWerte(tabelle, zeile);
  const Zeile yWerte = xWerte.linie(1);
  double xVorher = 0.0;
  // Stays 0 when the end marker comes first, so a curve without points gives 0.
  double yVorher = 0.0;
  for (int i = 0; i < kMaxKurvenpunkte; ++i) {
    const std::optional<double> xPunkt = xWerte.leseZahl(i);
    if (!xPunkt) break;
    if (*xPunkt == kKurvenende) return yVorher;
    const double yPunkt = yWerte.zahl(i);
    if (*xPunkt == x) return yPunkt;
    // The first point has no predecessor to interpolate from. The strict comparisons also keep the
    // divisor above 0 when two points share an x.
    if (i > 0 && xVorher < x && x < *xPunkt)
      return std::lerp(yVorher, yPunkt, (x - xVorher) / (*xPunkt - xVorher));
    xVorher = *xPunkt;
    yVorher = yPunkt;
  }
  return 0.0;
}

double getZentralgeraetKennwert(ArtikelHandle geraet, double volumenstrom) {
  const MatNode katalog = projektKatalog();
  // The curve is stored under the central unit's article within the set, not under the set itself.
  const ArtikelHandle artikel =
      findeArtikelDerKlasse(getArtikelTabelleSetsZentralgeraete(katalog, geraet), Klasse::Zentralgeraet);
  return interpoliereKurve(getTabelleDruckverlustEmpfohlenSeite(katalog, geraet, Seite::Zuluft), artikel,
                           volumenstrom);
}

}  // namespace ravo
