/*
 * Draws one plan symbol as a linked SVG group. The constructor takes size and position from the
 * root line of the symbol file, and an owner such as a room may move the symbol afterwards.
 * Writing puts the file's content, the number and the transition count into one group whose
 * transform carries position and scale, so the inner parts use the symbol's own coordinates.
 */
#include "ravo/plan/model/v1/CRAVODrawObject.h"

#include "platform/common/Format.h"
#include "ravo/plan/model/Planmetrik.h"
#include "ravo/plan/model/SvgText.h"

namespace ravo {

CRAVODrawObject::CRAVODrawObject(Symboldateien& dateien, Symbolart art, CProElement& element, Seite seite,
                                 Symbolvariante variante)
    : Plansymbol(art, element, seite) {
  const std::string_view wurzel =
      ladeDatei(dateien, getStandardpfad() + (variante == Symbolvariante::Fehler ? "Fehler.svg" : ".svg"));
  // Without a root line there are no attributes to read, so size and position stay as the base
  // class set them.
  if (wurzel.empty()) return;
  setGroesse(getSvgAttributWert(wurzel, "width"), getSvgAttributWert(wurzel, "height"));
  setX(getSvgAttributWert(wurzel, "x"));
  setY(getSvgAttributWert(wurzel, "y"));
}

void CRAVODrawObject::schreibeSVG(Blattlage lage, SvgZeilen& svg) const {
  const std::string id = getId();
  // The link points to the id of the very group it encloses, so following it yields the symbol's
  // own id.
  svg.schreibe(R"(<a href="#%s">)", id);
  svg.schreibe(R"~(<g id="%s" transform="translate(%.1f,%.1f) scale(%.1f,%.1f)" >)~", id, getX(), getY(),
               getSkalierung(), getSkalierung());
  schreibeDatei(svg);
  schreibeNummer(lage, svg);
  schreibeMaterialuebergangAnzahl(std::to_string(kSchriftgroesseV1), "px", svg);
  svg.schliesseGruppe();
  svg.schliesseLink();
}

/// On a white disc: in the middle of a distributor, beside a terminal, and else at the left edge.
void CRAVODrawObject::schreibeNummer(Blattlage lage, SvgZeilen& svg) const {
  const int nummer = getNummer();
  if (nummer <= 0) return;
  constexpr double kSchrift = kSchriftgroesseV1;
  constexpr double kRadius = kSchrift / 6.0 + kSchrift * 0.5;

  struct {
    double text = 0.0;
    double scheibe = 0.0;
    std::string_view anker;
  } x;
  // Any other kind keeps 0 for both positions and an empty anchor.
  if (getTyp() == Symbolart::Verteiler) {
    x = {getBreite() * 0.5, getBreite() * 0.5, "middle"};
  } else if (getTyp() == Symbolart::Durchlass && istZuluft()) {
    x = {getBreite(), getBreite() + 0.5 * kRadius, "start"};
  } else if (getTyp() == Symbolart::Durchlass) {
    x = {0.0, -0.75 * kRadius, "end"};
  }
  const double mitteY = getHoehe() * 0.5;
  svg.schreibe(R"(<circle cx="%.1f" cy="%.1f" r="%.1f" style="fill:#FFFFFF;stroke:#FFFFFF;"/>)", x.scheibe,
               mitteY, kRadius);
  // Only a distributor's number stands in its disc, and so can turn about it.
  const std::string drehung =
      lage == Blattlage::Gedreht && getTyp() == Symbolart::Verteiler
          ? formatText(R"~( transform="rotate(%d %.1f %.1f)")~", kDrehungGewendet, x.scheibe, mitteY)
          : "";
  // The baseline lies 0.375 of the font size below the symbol's middle, which centres the digits
  // by eye: at a height of 100 and a font size of 40 it is at 65.
  svg.schreibe(R"(<text x="%.1f" y="%.1f"%s font-family="%s" )"
               R"(style="fill:#000000;font-size:%dpx;text-anchor:%s">%d</text>)",
               x.text, (kSchrift + getHoehe()) * 0.5 - kSchrift * 0.125, drehung, kPlanSchrift,
               kSchriftgroesseV1, x.anker, nummer);
}

}  // namespace ravo
