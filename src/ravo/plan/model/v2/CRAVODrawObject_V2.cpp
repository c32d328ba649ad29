/*
 * Finds a symbol's SVG file, measures it and writes it as a clickable group with its texts. The
 * constructor settles the size, so callers can place and scale the object at once. Labels are
 * written inside the symbol's group, so their coordinates start at its upper left corner and are
 * scaled with it. Error marks are objects of the same class, sized against the symbol they belong
 * to.
 */
#include "ravo/plan/model/v2/CRAVODrawObject_V2.h"

#include "platform/common/Text.h"
#include "platform/host/CProElement.h"
#include "ravo/catalog/Zahlen.h"
#include "ravo/module/Kennungen.h"
#include "ravo/plan/model/SvgText.h"
#include "ravo/plan/model/v2/CustomSymbole.h"
#include "ravo/plan/model/v2/Zeichenmittel.h"
#include "ravo/settings/CRAVOGlobalSettingsElex.h"
#include "ravo/settings/Zonen.h"

namespace ravo {

CRAVODrawObject_V2::CRAVODrawObject_V2(Zeichenmittel& mittel, Symbolart art, CProElement& element,
                                       Seite luftseite, Symboloptionen optionen)
    : Plansymbol(art, element, luftseite), metrik_(mittel.metrik), name_(optionen.name) {
  leseGroesse(ladeDatei(mittel.dateien, sucheSymboldatei(mittel, optionen)));
}

std::string CRAVODrawObject_V2::sucheSymboldatei(Zeichenmittel& mittel,
                                                 const Symboloptionen& optionen) const {
  // A custom symbol wins over the standard path. Neither has its extension yet, so the error
  // suffix can go before it: "x" becomes "xFehler.svg".
  std::string pfad = sucheCustomSymbol(*this, optionen.seite, mittel);
  if (pfad.empty()) {
    // In this version, only the catalog has symbols for material transitions.
    if (getTyp() == Symbolart::Materialuebergang) return {};
    pfad = getStandardpfad();
  }
  const CRAVOGlobalSettingsElex* settings = getGlobalSettings();
  if (optionen.fehler && settings && settings->getLuftmengenplanVersion() == 1) pfad += "Fehler";
  return pfad + ".svg";
}

void CRAVODrawObject_V2::leseGroesse(std::string_view wurzelzeile) {
  // Without a root line the size stays as the base class set it.
  if (wurzelzeile.empty()) return;
  const SvgLaenge breite =
      getSvgAttributWertMitEinheit(wurzelzeile, "width").value_or(SvgLaenge{kKeinSvgWert});
  // A missing height takes over the unit of the width, because the height's unit decides below how
  // both values are converted.
  const SvgLaenge hoehe =
      getSvgAttributWertMitEinheit(wurzelzeile, "height").value_or(SvgLaenge{kKeinSvgWert, breite.einheit});
  const auto inPlaneinheit = [&](double wert) {
    // Nothing to convert if file and plan both use pixels or both do not. Otherwise 10 mm at, say,
    // 4 pixels per mm would become 40.
    if ((hoehe.einheit == Planeinheit::Pixel) == metrik_.inPixeln()) return wert;
    return runden(metrik_.inPixeln() ? wert * Planmetrik::getPxProMm() : wert / Planmetrik::getPxProMm(), 0);
  };
  setGroesse(inPlaneinheit(breite.wert), inPlaneinheit(hoehe.wert));
}

void CRAVODrawObject_V2::schreibeSVG(SvgZeilen& svg) const {
  const std::string id = getId();
  svg.schreibe(R"(<a href="#%s">)", id);
  svg.schreibe(R"~(<g id="%s" opacity="1.0" transform="translate(%s,%s) scale(%.1f,%.1f)" >)~", id,
               metrik_.text(getX()), metrik_.text(getY()), getSkalierung(), getSkalierung());
  if (getTyp() != Symbolart::Fehler) {
    // The nearly invisible filled area also catches clicks between the strokes. Its size is
    // unscaled, since the group's transform applies the scale.
    svg.schreibe(
        R"(<rect x="0" y="0" height="%s" width="%s" opacity="0.01" style="fill:rgb(255,255,255);"/>)",
        metrik_.text(getHoehe()), metrik_.text(getBreite()));
  }
  schreibeDatei(svg);
  if (name_ != Namenslage::Ohne) schreibeNamenBeschriftung(svg);
  schreibeNummer(svg);
  schreibeMaterialuebergangAnzahl(metrik_.getSchriftgroesseKlein(), metrik_.getEinheitText(), svg);
  svg.schliesseGruppe();
  svg.schliesseLink();
}

void CRAVODrawObject_V2::schreibeNamenBeschriftung(SvgZeilen& svg) const {
  const bool senkrecht = name_ == Namenslage::Senkrecht;
  const double abstand = metrik_.getMetrik0_5();
  // Upright text begins at the lower edge beside the symbol, level text sits above it. On the
  // extract side the upright text moves to the right, and the level text ends at the right edge
  // and grows to the left.
  const Planpunkt anker =
      senkrecht ? Planpunkt{istZuluft() ? -abstand : getBreite() + metrik_.getMetrik1_8(), getHoehe()}
                : Planpunkt{istZuluft() ? 0.0 : getBreite(), -abstand};
  svg.schreibe(R"~(<g transform="translate(%.1f, %.1f)">)~", anker.x, anker.y);
  svg.schreibe(R"~(<text x="0.0" y="0.0" transform="rotate(%d)" font-family="%s" font-size="%s%s" )~"
               R"(style="text-anchor:%s">%s %s</text>)",
               senkrecht ? kDrehungSenkrecht : 0, kPlanSchrift, metrik_.getSchriftgroesseKlein(),
               metrik_.getEinheitText(), senkrecht || istZuluft() ? "start" : "end",
               escapeXml(getElement().getTypBezeichnung()), getPlanName(getElement()));
  svg.schliesseGruppe();
}

void CRAVODrawObject_V2::schreibeNummer(SvgZeilen& svg) const {
  const int nummer = getNummer();
  if (nummer <= 0) return;
  const double schrift = metrik_.getMetrik1_8();
  // Two thirds of the font size, so 12 for a size of 18.
  const double radius = schrift / 6.0 + schrift * 0.5;

  Planpunkt mitte{0.0, getHoehe() * 0.5};
  double grundlinie = (schrift + getHoehe()) * 0.5 - schrift * 0.125;
  if (getTyp() == Symbolart::Durchlass) {
    // At 1.5 radii from the edge, the circle leaves half a radius free.
    mitte.x = istZuluft() ? getBreite() + 1.5 * radius : -1.5 * radius;
  } else if (getTyp() == Symbolart::Verteiler) {
    mitte.x = istZuluft() ? getBreite() - radius : radius;
    if (const CProElement* eltern = getElement().getParent()) {
      const bool darueber = eltern->getType() == Typ::Ausgang;
      // The circle clears the symbol either way: with size 18 and radius 12, its centre lies 12.6
      // above the top edge or 16.2 below the bottom one.
      mitte.y = darueber ? -0.7 * schrift : getHoehe() + 0.9 * schrift;
      grundlinie = darueber ? -0.4 * schrift : getHoehe() + 1.2 * schrift;
    }
  }
  schreibeKreis(mitte, radius, grundlinie, std::to_string(nummer), metrik_.getSchriftgroesseKlein(),
                metrik_.getEinheitText(), svg);
}

std::optional<CRAVODrawObject_V2> erzeugeFehlermarke(Zeichenmittel& mittel, const Plansymbol& symbol,
                                                     Markenmass mass) {
  if (symbol.getElement().getErrorCount() <= 0) return std::nullopt;
  CRAVODrawObject_V2 marke(mittel, Symbolart::Fehler, symbol.getElement(), symbol.getSeite());
  const auto groesse = [mass](const Plansymbol& s) {
    return mass == Markenmass::Hoehe ? s.getHoeheSkaliert() : s.getBreiteSkaliert();
  };
  // The check avoids a division by zero. A mark 20 high for a symbol 60 high gets 60 / 40 = 1.5
  // and ends up 30 high.
  if (groesse(marke) > 0.0 && groesse(symbol) > 0.0)
    marke.setSkalierung(groesse(symbol) / (2.0 * groesse(marke)));
  return marke;
}

}  // namespace ravo
