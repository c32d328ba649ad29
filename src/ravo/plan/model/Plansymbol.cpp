/*
 * Gives a plan symbol its file, position and marks. Loading comes first: it hands back the root
 * line, from which the caller reads the size and stores it with setGroesse. Centring and the
 * transition mark depend on that size, so they come after it. The file's lines stay in the file
 * store; the symbol keeps a pointer to them and copies them into the output when it is written.
 */
#include "ravo/plan/model/Plansymbol.h"

#include <algorithm>
#include <cmath>

#include "platform/common/Text.h"
#include "ravo/network/CLDurchlass.h"
#include "ravo/network/CLVerteiler.h"
#include "ravo/network/Netzsuche.h"
#include "ravo/plan/model/Planmetrik.h"
#include "ravo/plan/model/Symboldateien.h"

namespace ravo {
namespace {

/// A count of transitions this close to zero gets no mark.
constexpr double kAnzahlToleranz = 0.001;

// The result becomes part of a file name, so the underscore that some kinds have and others lack
// matters. A silencer on the supply side gives "Schalldaempfer_Zuluft"; Raum and Fehler are the
// same for both sides.
std::string standardname(Symbolart art, Seite seite) {
  const std::string name = seite == Seite::Zuluft ? "Zuluft" : "Abluft";
  const std::string aussen = seite == Seite::Zuluft ? "Aussenluft" : "Fortluft";
  switch (art) {
    case Symbolart::Zentralgeraet: return "Zentralgeraet" + name;
    case Symbolart::Verteiler: return "Verteiler" + name;
    case Symbolart::Durchlass: return "Durchlass_" + name;
    case Symbolart::AussenFortluft: return seite == Seite::Zuluft ? "Aussenluft" : "Fortluft";
    case Symbolart::AussenFortluftDurchfuehrung: return aussen + "Durchfuehrung";
    case Symbolart::AussenFortluftBauteil: return aussen + "bauteil";
    case Symbolart::TStueck: return "TStueck_" + name;
    case Symbolart::Raum: return "Raum";
    case Symbolart::Schalldaempfer: return "Schalldaempfer_" + name;
    case Symbolart::Materialuebergang: return "Materialuebergang_" + name;
    case Symbolart::Fehler: return "Fehler";
  }
  // The switch has no default, so a compiler can warn when a new kind is not handled. This line
  // serves values outside the enumeration.
  return {};
}

}  // namespace

ElementId Plansymbol::getIdNummer() const { return element_->getId(); }

// An error mark lies over a symbol of the same element. Without the prefix both groups would have
// the same id.
std::string Plansymbol::getId() const {
  return formatText(art_ == Symbolart::Fehler ? "Fehler_%d" : "%d", getIdNummer());
}

// Size and scale must be set before, as later changes to them do not move the corner. A 40 by 20
// symbol at scale 0.5, centred on (100, 50), gets its corner at (90, 45).
void Plansymbol::zentriereAuf(Planpunkt mitte) {
  ort_ = {mitte.x - getBreiteSkaliert() * 0.5, mitte.y - getHoeheSkaliert() * 0.5};
}

// The total is divided by the number of parallel ducts: four transitions on two ducts give 2. The
// lower bound of 1 keeps a count of zero from becoming the divisor.
double Plansymbol::getAnzahlMaterialuebergaenge() const {
  if (auto* durchlass = elementCast<CLDurchlass>(element_)) {
    return durchlass->getMengeDerGruppe(Klasse::Materialuebergang) / std::max(durchlass->getAnzahl(), 1);
  }
  if (auto* verteiler = elementCast<CLVerteiler>(element_)) {
    return verteiler->getMengeFuerArtikel(Klasse::Materialuebergang) /
           std::max(verteiler->getAnzahlAnschluesse(false), 1);
  }
  return 0.0;
}

std::string Plansymbol::getStandardpfad() const { return getSupportPfad("svg" + standardname(art_, seite_)); }

std::string_view Plansymbol::ladeDatei(Symboldateien& dateien, const std::string& pfad) {
  const bool vorhanden = !pfad.empty() && dateien.existiertDatei(pfad);
  // Only the address is kept, so the lines must stay in place in the store for as long as the
  // symbol is used. The view that is returned points into the same lines.
  datei_ = &dateien.lade(vorhanden ? pfad : getSupportPfad("svgMissing.svg"));
  return datei_->empty() ? std::string_view() : datei_->front();
}

void Plansymbol::setGroesse(double breite, double hoehe) {
  breite_ = breite;
  hoehe_ = hoehe;
}

int Plansymbol::getNummer() const {
  const bool ohneNummer =
      art_ == Symbolart::Schalldaempfer || art_ == Symbolart::Materialuebergang || art_ == Symbolart::Fehler;
  return ohneNummer ? 0 : getElementNummer(element_);
}

// Writes nothing before ladeDatei has been called.
void Plansymbol::schreibeDatei(SvgZeilen& svg) const {
  if (datei_) svg.haengeAn(*datei_);
}

// The baseline is passed separately because SVG places a text by its baseline, not by its middle;
// a text at the circle's centre would sit too high.
void Plansymbol::schreibeKreis(Planpunkt mitte, double radius, double grundlinie, std::string_view text,
                               std::string_view schriftgroesse, std::string_view einheit, SvgZeilen& svg) {
  svg.schreibe(R"(<circle cx="%.1f%s" cy="%.1f%s" r="%.1f%s" style="fill:#FFFFFF;stroke:#000000;"/>)",
               mitte.x, einheit, mitte.y, einheit, radius, einheit);
  svg.schreibe(R"(<text x="%.1f%s" y="%.1f%s" font-family="%s" font-size="%s%s" )"
               R"(style="fill:#000000;text-anchor:middle">%s</text>)",
               mitte.x, einheit, grundlinie, einheit, kPlanSchrift, schriftgroesse, einheit, text);
}

void Plansymbol::schreibeMaterialuebergangAnzahl(std::string_view schriftgroesse, std::string_view einheit,
                                                 SvgZeilen& svg) const {
  if (art_ != Symbolart::Materialuebergang) return;
  const double anzahl = getAnzahlMaterialuebergaenge();
  if (std::abs(anzahl) <= kAnzahlToleranz) return;
  const double schrift = toDouble(schriftgroesse);
  // With a font size of 30 the radius is 20 and the centre lies 26 beyond the symbol's edge, which
  // leaves a gap of 6. The baseline is 9 below the centre. The mark goes to the right on the
  // supply side and to the left on the extract side, measured without the scale.
  const double radius = 2.0 * schrift / 3.0;
  const double x = seite_ == Seite::Zuluft ? breite_ + 1.3 * radius : -1.3 * radius;
  schreibeKreis({x, hoehe_}, radius, hoehe_ + 0.3 * schrift, formatText("%.0fx", anzahl), schriftgroesse,
                einheit, svg);
}

}  // namespace ravo
