/*
 * Builds a room's box and places its terminals, error marks and silencers in coordinates relative
 * to that box. Terminals and marks are created in step, so both lists have the same length and
 * order and later loops walk them side by side. Placing needs the room's final width and has to
 * run before writing. Silencers are written by a separate call, so that the caller can put ducts
 * in between.
 */
#include "ravo/plan/model/v2/CRAVODrawRaum_V2.h"

#include <algorithm>

#include "ravo/network/CLDurchlass.h"
#include "ravo/plan/model/v2/Zeichenmittel.h"

namespace ravo {
namespace {

// A silencer found for the group counts if the duct list holds it with a quantity that is not
// zero, either its own or that of the duct part.
bool hatSchalldaempfer(CLDurchlass& durchlass) {
  const ArtikelHandle daempfer = durchlass.findeArtikelDerGruppe(Klasse::Schalldaempfer, /*eigen=*/false);
  if (daempfer == 0) return false;
  const Artikellisten listen = durchlass.ermittleArtikel(/*mitKanallaenge=*/false);
  const CRAVOArtikel* artikel = listen.kanal.finde(daempfer);
  return artikel && (artikel->menge != 0.0 || durchlass.kanalTeil().menge(*artikel) != 0.0);
}

}  // namespace

CRAVODrawRaum_V2::CRAVODrawRaum_V2(Zeichenmittel& mittel, CProElement& raum)
    : Planraum(raum), mittel_(&mittel) {
  for (CProElement* durchlass : sammleDurchlaesse()) {
    fuegeDurchlassHinzu(std::make_unique<CRAVODrawObject_V2>(mittel, Symbolart::Durchlass, *durchlass,
                                                             seiteAusFlag(istZuluft())));
    // Empty entries are stored too, which keeps the marks aligned with the terminals.
    fehlermarken_.push_back(erzeugeFehlermarke(mittel, *getDurchlaesse().back(), Markenmass::Hoehe));
  }
  setBreite(mittel.raumbreiten.getRaumbreite(&raum));
  // Transfer rooms get their height from the dwelling, which fits them to the outer columns.
  if (getTyp() != Raumart::Ueberstroem) setHoehe(berechneHoehe());
}

double CRAVODrawRaum_V2::berechneHoehe() const {
  const Symbole& durchlaesse = getDurchlaesse();
  // A single terminal gets a fixed height, whatever its symbol measures. Otherwise the tallest
  // symbol counts for every row: with a margin of 50, a gap of 60 and symbols of 30 and 40, the
  // height is 50 + 2 * (40 + 60) = 250.
  if (durchlaesse.size() == 1) return Planmetrik::getPxMetrik12();
  double symbolhoehe = 0.0;
  for (const auto& symbol : durchlaesse) symbolhoehe = std::max(symbolhoehe, symbol->getHoeheSkaliert());
  const Planmetrik& metrik = mittel_->metrik;
  return metrik.getMetrik5() + (symbolhoehe + metrik.getMetrik6()) * static_cast<double>(durchlaesse.size());
}

void CRAVODrawRaum_V2::platziereDurchlaesse() {
  const Planmetrik& metrik = mittel_->metrik;
  // Lets a repeated placement start afresh instead of adding the silencers twice.
  schalldaempfer_.clear();
  double y = metrik.getMetrik5();
  auto marke = fehlermarken_.begin();
  for (const auto& symbol : getDurchlaesse()) {
    const double einzug = metrik.getMetrik10();
    symbol->setX(istZuluft() ? einzug : getBreite() - einzug - symbol->getBreiteSkaliert());
    symbol->setY(y);
    // Read after both coordinates are set, because the mark and the next row depend on it.
    const Planrechteck flaeche = symbol->getFlaeche();
    if (std::optional<CRAVODrawObject_V2>& fehler = *marke)
      fehler->zentriereAuf({flaeche.mitteX(), flaeche.unten()});
    ++marke;
    platziereSchalldaempfer(*symbol);
    y = flaeche.unten() + metrik.getMetrik6();
  }
}

void CRAVODrawRaum_V2::platziereSchalldaempfer(const Plansymbol& durchlass) {
  // The cast relies on the room's symbols standing for terminals.
  if (!hatSchalldaempfer(static_cast<CLDurchlass&>(durchlass.getElement()))) return;
  const Planmetrik& metrik = mittel_->metrik;
  CRAVODrawObject_V2& daempfer = schalldaempfer_.emplace_back(
      *mittel_, Symbolart::Schalldaempfer, durchlass.getElement(), seiteAusFlag(istZuluft()));
  const double linksVomRaum = metrik.getMetrik65_5() - metrik.getMetrik66_5() - metrik.getMetrik1();
  // X is the left edge, so a supply silencer has its width subtracted to end at the limit, while
  // an extract one begins beyond the room's right edge.
  daempfer.setX(istZuluft() ? linksVomRaum - daempfer.getBreiteSkaliert()
                            : getBreite() + 2.0 * metrik.getMetrik1());
  daempfer.setY(durchlass.getFlaeche().mitteY() - daempfer.getHoeheSkaliert() * 0.5);
}

void CRAVODrawRaum_V2::beginneGruppe(SvgZeilen& svg) const {
  svg.schreibe(R"~(<g id="%d" transform="translate(%s,%s)">)~", getIdNummer(),
               mittel_->metrik.text(getFlaeche().x), mittel_->metrik.text(getFlaeche().y));
}

void CRAVODrawRaum_V2::schreibeSVG(SvgZeilen& svg) const {
  const Planmetrik& metrik = mittel_->metrik;
  beginneGruppe(svg);
  svg.schreibe(R"(<rect x="%s" y="%s" height="%s" width="%s" style="stroke:%s; stroke-width:%s; fill:%s;"/>)",
               metrik.text(0.0), metrik.text(0.0), metrik.text(getHoehe()), metrik.text(getBreite()),
               getPlanStrichfarbe(), metrik.text(metrik.getStrichbreite()), getRaumfarbe(getTyp()));

  const double rand = metrik.getMetrik1_5();
  const double zeile = metrik.getMetrik1_8();
  const std::string schriftgroesse = metrik.getSchriftgroesseKlein().append(metrik.getEinheitText());
  schreibeTexte({.rand = rand,
                 .name = rand + 0.5 * zeile,
                 .volumenstrom = rand + 1.5 * zeile,
                 .schriftgroesse = schriftgroesse,
                 .einheit = metrik.getEinheitText()},
                svg);

  auto marke = fehlermarken_.begin();
  for (const auto& symbol : getDurchlaesse()) {
    symbol->schreibeSVG(svg);
    // Marks exist whenever an element has errors, but are written only if the drawing asks for
    // them.
    if (const std::optional<CRAVODrawObject_V2>& fehler = *marke; fehler && mittel_->zeigeFehler)
      fehler->schreibeSVG(svg);
    ++marke;
  }
  svg.schliesseGruppe();
}

void CRAVODrawRaum_V2::schreibeSymbole(SvgZeilen& svg) const {
  // Same offset as for the box, since the silencers' positions are relative to the room.
  beginneGruppe(svg);
  for (const CRAVODrawObject_V2& daempfer : schalldaempfer_) daempfer.schreibeSVG(svg);
  svg.schliesseGruppe();
}

}  // namespace ravo
