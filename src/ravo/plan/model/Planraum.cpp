/*
 * Holds what a plan's room box knows about its room and writes the room's texts. Kind and flow are
 * read once, at construction; the kind then decides whether terminals are listed and how the texts
 * are aligned. The width must be set before texts are written, because two of the three alignments
 * are worked out from it. A separate walk sorts the rooms below a building part into columns.
 */
#include "ravo/plan/model/Planraum.h"

#include "ravo/network/CLDurchlass.h"
#include "ravo/plan/model/SvgText.h"
#include "ravo/settings/CRAVORaumdatenElex.h"
#include "ravo/settings/Zonen.h"

namespace ravo {

Planraum::Planraum(CProElement& raum) : raum_(&raum) {
  // A room without data keeps the kind Unbestimmt and a flow of 0. It still lists its terminals,
  // and its texts start at the left.
  if (const CRAVORaumdatenElex* daten = getRaumdaten(&raum)) {
    art_ = daten->getRaumart();
    volumenstrom_ = daten->getVolumenstrom();
  }
}

ElementId Planraum::getIdNummer() const { return raum_->getId(); }

std::vector<CProElement*> Planraum::sammleDurchlaesse() const {
  if (art_ == Raumart::Ueberstroem) return {};
  const std::vector<CLDurchlass*> durchlaesse = sammleDurchlaesseDesRaums(raum_);
  return {durchlaesse.begin(), durchlaesse.end()};
}

void Planraum::schreibeTexte(const Textlage& lage, SvgZeilen& svg) const {
  double x = lage.rand;
  std::string_view anker = "start";
  // In a box 400 wide with a margin of 10, extract-air texts end at 390. Transfer-room texts are
  // centred on 200, and the margin plays no part.
  if (art_ == Raumart::Abluft) {
    x = getBreite() - lage.rand;
    anker = "end";
  } else if (art_ == Raumart::Ueberstroem) {
    x = getBreite() * 0.5;
    anker = "middle";
  }
  const auto schreibe = [&](std::string_view id, double y, std::string_view text) {
    svg.schreibe(
        R"(<text id="%s" x="%.1f%s" y="%.1f%s" font-family="%s" font-size="%s" style="text-anchor:%s">%s</text>)",
        id, x, lage.einheit, y, lage.einheit, kPlanSchrift, lage.schriftgroesse, anker, text);
  };
  // The name comes escaped, so it can stand both in the id attribute and as the text.
  const std::string name = getPlanName(*raum_);
  schreibe(name, lage.name, name);
  if (art_ != Raumart::Ueberstroem) {
    schreibe("Volumenstrom", lage.volumenstrom, formatText("%.0f m³/h", volumenstrom_));
  }
}

Raumspalten sammleRaumspalten(const CProElement& wohnung) {
  Raumspalten spalten;
  for (CProElement& raum : wohnung.descendants(ProType::Room)) {
    const CRAVORaumdatenElex* daten = getRaumdaten(&raum);
    // A room without data, or of a kind without a column such as ZuAbluft, is left out of the
    // result.
    switch (daten ? daten->getRaumart() : Raumart::Unbestimmt) {
      case Raumart::Zuluft: spalten.zuluft.push_back(&raum); break;
      case Raumart::Ueberstroem: spalten.ueberstroem.push_back(&raum); break;
      case Raumart::Abluft: spalten.abluft.push_back(&raum); break;
      default: break;
    }
  }
  return spalten;
}

}  // namespace ravo
