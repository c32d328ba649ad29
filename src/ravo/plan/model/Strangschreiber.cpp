/*
 * Turns duct runs into SVG paths and length labels. A run's lines are written at once, while its
 * label is only noted and becomes SVG when getBeschriftungen is called, so the caller can place it
 * after everything else. One id, built from the element and for central units also the side, ties
 * together the link, group, paths and label of a run. The table of lengths and label origins is
 * filled along the way and can be merged into that of a larger plan.
 */
#include "ravo/plan/model/Strangschreiber.h"

#include "platform/common/Text.h"
#include "platform/host/CProElement.h"
#include "ravo/module/Kennungen.h"
#include "ravo/plan/model/Planmetrik.h"

namespace ravo {
namespace {

// The width allowed for one character; box widths are reckoned from this, not measured from the
// font.
constexpr double kZeichenbreite = 27.0;
/// From the start of a label's box to its text.
constexpr double kTextEinzug = 20.0;
constexpr std::string_view kLink = R"(<a href="#Kanallaenge_%s">)";

}  // namespace

// 3.46 gives "3,5 m". The number's decimal point is the only point in the text, so replacing all
// of them is enough.
std::string getLaengentext(double meter) { return replaceAll(formatText("%.1f m", meter), ".", ","); }

// "3,5 m" has 5 characters and gets 135, "12,5 m" has 6 and gets 162. The size counts bytes, which
// equals characters here because the text is plain ASCII.
double getBeschriftungsbreite(double meter) {
  return kZeichenbreite * static_cast<double>(getLaengentext(meter).size());
}

// A central unit has a leg on either side under one element id, so the side is added to keep their
// ids apart.
std::string getStrangId(const CProElement& element, Seite seite) {
  if (element.getType() != Typ::Zentralgeraet) return std::to_string(element.getId());
  return formatText("%d@%s", element.getId(), seite == Seite::Zuluft ? "Außenluft" : "Fortluft");
}

// The link is opened before the group and closed after it, both only with a label, so the tags
// stay properly nested.
void Strangschreiber::schreibe(const CProElement& element, double laenge,
                               const std::vector<Strangpfad>& pfade,
                               const std::optional<Strangbeschriftung>& beschriftung) {
  const std::string id = getStrangId(element, seite_);
  if (beschriftung) linien_.schreibe(kLink, id);
  linien_.schreibe(R"(<g id="Kanallaenge_%s">)", id);
  for (const Strangpfad& pfad : pfade) schreibePfad(id, pfad);
  linien_.schliesseGruppe();
  if (!beschriftung) return;
  linien_.schliesseLink();
  beschriftungen_.push_back({id, laenge, *beschriftung});
  // The key has no side in it. The legs of a central unit stay apart because each writer serves
  // one side; a second labelled run for the same element replaces the entry.
  tabelle_[element.getId()] = {laenge, beschriftung->ort};
}

void Strangschreiber::schreibePfad(const std::string& id, const Strangpfad& pfad) {
  // The file format has two blanks in the first line of a straight double duct.
  const std::string_view weiter = pfad.punkte.size() == 2 && pfad.kennung.starts_with("_1") ? "  L" : " L";
  std::string weg;
  for (const Planpunkt& punkt : pfad.punkte) {
    // The path is still empty at the first point, which therefore gets the "M". Without a unit,
    // (0, 0) and (10, 5) give "M0.0,0.0 L10.0,5.0".
    weg += formatText("%s%.1f%s,%.1f%s", weg.empty() ? "M" : weiter, punkt.x, stil_.einheit, punkt.y,
                      stil_.einheit);
  }
  linien_.schreibe(
      R"(<path id="Kanallaenge_%s_path%s" d="%s" style="stroke:%s; fill:none; stroke-width:%s%s"/>)", id,
      pfad.kennung, weg, stil_.farbe, stil_.strichbreite, escapeXml(pfad.strichmuster));
}

// Builds the labels anew from the noted ones and changes nothing, so it can be called for either
// sheet position.
SvgZeilen Strangschreiber::getBeschriftungen(Blattlage lage) const {
  SvgZeilen svg;
  for (const Beschriftung& beschriftung : beschriftungen_) schreibeBeschriftung(beschriftung, lage, svg);
  return svg;
}

void Strangschreiber::schreibeBeschriftung(const Beschriftung& beschriftung, Blattlage lage,
                                           SvgZeilen& svg) const {
  const std::string_view einheit = stil_.einheit;
  const double breite = getBeschriftungsbreite(beschriftung.laenge);
  // A label that reads upwards would read upside down on a turned sheet. There it reads downwards, which the
  // sheet shows from left to right, and starts at the far end so that it covers the same stretch of the run.
  const bool gewendet = beschriftung.lage.gedreht && lage == Blattlage::Gedreht;
  const int drehung = !beschriftung.lage.gedreht ? 0 : gewendet ? kDrehungGewendet : kDrehungSenkrecht;
  // With a width of 135 the turned-round box starts at -135.0 and its text at -115.0, which keeps
  // the indent of 20 from the box's start.
  const std::string kastenX = gewendet ? formatText("-%.1f", breite) : "0";
  const std::string textX =
      gewendet ? formatText("%.1f", kTextEinzug - breite) : formatText("%.0f", kTextEinzug);
  svg.schreibe(kLink, beschriftung.id);
  // Moving the group puts the label's origin at zero. The rotations below name no centre, so box
  // and text both turn about that point and stay together.
  svg.schreibe(R"~(<g id="Kanallaenge_%s%s" transform="translate(%.1f%s, %.1f%s)">)~", beschriftung.id,
               beschriftung.lage.eigeneId ? "text" : "", beschriftung.lage.ort.x, einheit,
               beschriftung.lage.ort.y, einheit);
  svg.schreibe(
      R"~(<rect x="%s%s" y="-%.1f%s" height="%.1f%s" width="%.1f%s" transform="rotate(%d)" style="fill:%s;"/>)~",
      kastenX, einheit, stil_.hoehe / 2.0, einheit, stil_.hoehe, einheit, breite, einheit, drehung,
      stil_.fuellung);
  svg.schreibe(
      R"~(<text id="text_kanallaenge_%s" x="%s%s" y="15%s" transform="rotate(%d)" font-family="%s" )~"
      R"(style="fill:#000000;font-size:%s">%s</text>)",
      beschriftung.id, textX, einheit, einheit, drehung, kPlanSchrift, stil_.schriftgroesse,
      getLaengentext(beschriftung.laenge));
  svg.schliesseGruppe();
  svg.schliesseLink();
}

// Lengths are taken over unchanged; only the label moves. With an offset of (100, 0), a label at
// (10, 20) is entered at (110, 20).
void uebernehmeStraenge(const Strangtabelle& quelle, Planpunkt versatz, Strangtabelle& ziel) {
  for (const auto& [id, strang] : quelle) ziel[id] = {strang.laenge, strang.beschriftung + versatz};
}

}  // namespace ravo
