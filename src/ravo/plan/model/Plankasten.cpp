/*
 * Keeps the position table of a plan box and answers lookups by element id. Rooms and terminals
 * enter the table when a column is stacked, and a finished inner box hands its whole table to the
 * box around it. The outermost box thus knows everything inside it without searching downwards.
 * Inner boxes must therefore be laid out before they are entered.
 */
#include "ravo/plan/model/Plankasten.h"

#include "platform/common/Text.h"
#include "platform/common/Translation.h"
#include "platform/host/CProElement.h"
#include "ravo/plan/model/Planraum.h"
#include "ravo/plan/model/SvgText.h"

namespace ravo {

ElementId Plankasten::getNummer() const { return element_.getId(); }

const Plankasten::Lage* Plankasten::finde(ElementId id) const {
  if (const auto eintrag = lagen_.find(id); eintrag != lagen_.end()) return &eintrag->second;
  // The box's own position counts only once the table has an entry, so an empty box stays unknown
  // even under its own id.
  return id == getNummer() && eigeneLage_ && !lagen_.empty() ? &*eigeneLage_ : nullptr;
}

double Plankasten::getXElement(ElementId id, double versatz) const {
  const Lage* lage = finde(id);
  // The offset is not added to the answer for an unknown element, which stays exactly -1.
  return lage && lage->x ? *lage->x + versatz : kNichtImPlan;
}

double Plankasten::getYElement(ElementId id) const {
  const Lage* lage = finde(id);
  return lage && lage->inhalt == Inhalt::Durchlass ? lage->flaeche.y - getY() : kNichtImPlan;
}

double Plankasten::getYElementRelativ(ElementId id) const {
  const Lage* lage = finde(id);
  return lage ? lage->yRelativ.value_or(kNichtImPlan) : kNichtImPlan;
}

double Plankasten::getHoeheElement(ElementId id) const {
  const Lage* lage = finde(id);
  return lage ? lage->flaeche.hoehe : kNichtImPlan;
}

double Plankasten::getBreiteElement(ElementId id) const {
  const Lage* lage = finde(id);
  return lage ? lage->flaeche.breite : kNichtImPlan;
}

Planflaechen Plankasten::getFlaechen(Planpunkt versatz) const {
  Planflaechen flaechen;
  for (const auto& [id, lage] : lagen_) {
    // Boxes are entered with a size but no corner, so their area would wrongly lie at the origin.
    if (lage.inhalt != Inhalt::Kasten) flaechen.emplace(id, lage.flaeche.verschoben(versatz));
  }
  return flaechen;
}

void Plankasten::setGroesse(double breite, double hoehe) {
  flaeche_.breite = breite;
  flaeche_.hoehe = hoehe;
}

std::string Plankasten::getTitel() const {
  return element_.getType() == ProType::Project ? escapeXml(tr("Gebäude")) : getPlanName(element_);
}

std::vector<CProElement*> Plankasten::sammleKindelemente(enProType typ) const {
  std::vector<CProElement*> kinder;
  for (CProElement& kind : element_.children(typ)) {
    if (kind.getNextElement(ProType::Room)) kinder.push_back(&kind);
  }
  return kinder;
}

double Plankasten::platziereRaum(Planraum& raum, Planpunkt ecke, double ersteSpalte) {
  raum.setOrt(ecke);
  // Has to run before the symbols' areas are read below.
  raum.platziereDurchlaesse();
  lagen_[raum.getIdNummer()] = {Inhalt::Raum, raum.getFlaeche(), ecke.x, ecke.y};
  for (const auto& symbol : raum.getDurchlaesse()) {
    // Symbol areas count from the room's corner. With the room at x 300, a symbol at 20 and the
    // first column at 100, the area gets x 320 and the lookup x 220.
    const Planrechteck flaeche = symbol->getFlaeche().verschoben(ecke);
    lagen_[symbol->getIdNummer()] = {Inhalt::Durchlass, flaeche, flaeche.x - ersteSpalte, symbol->getY()};
  }
  return raum.getFlaeche().unten();
}

void Plankasten::trageKindEin(const Plankasten& kind, const Kastenlage& lage, double korrektur) {
  // Works on copies, so the inner box's own table keeps its values. The correction reaches only
  // the relative y: with 40, a 15 becomes 55, while the drawn area stays.
  for (auto [id, inneres] : kind.lagen_) {
    if (inneres.yRelativ) *inneres.yRelativ += korrektur;
    lagen_[id] = inneres;
  }
  lagen_[kind.getNummer()] = alsLage(lage);
}

Plankasten::Lage Plankasten::alsLage(const Kastenlage& lage) {
  return {Inhalt::Kasten, {.breite = lage.breite, .hoehe = lage.hoehe}, lage.x, lage.y};
}

}  // namespace ravo
