/*
 * Offers the kinds of room that can be created and creates the chosen one. The constructors gather
 * entries from the project's templates and, if asked, from the rooms of a dwelling; the text and
 * the ticks are made from these entries. Items carry the id of their model room as command, and
 * creation looks that id up again, so the object that built the menu is not needed by then.
 */
#include "ravo/ui/menus/Raumauswahl.h"

#include <algorithm>

#include "platform/common/Format.h"
#include "platform/common/Text.h"
#include "platform/common/Translation.h"
#include "platform/host/Building.h"
#include "platform/host/CProjekt.h"
#include "platform/host/HostShell.h"
#include "platform/ui/CDynContextMenu.h"
#include "ravo/design/bearbeitung/Gebaeudeteile.h"
#include "ravo/settings/CRAVORaumdatenElex.h"
#include "ravo/ui/dialogs/CNewRaumWithPropDlgRAVO.h"

namespace ravo {
namespace {

Raum* erzeugeRaumZuBefehl(std::string_view befehl, CProElement& eltern, int position) {
  if (befehl == "Raum_Zuluft") return &erzeugeRaum(Raumart::Zuluft, eltern, position);
  if (befehl == "Raum_Abluft") return &erzeugeRaum(Raumart::Abluft, eltern, position);
  if (befehl == "Raum_Ueberstroem") return &erzeugeRaum(Raumart::Ueberstroem, eltern, position);
  // A command such as 4711 is read as an element id. The cast gives null for a missing element and
  // for one that is not a room, so other commands create nothing.
  const auto* vorlage = dynamic_cast<const Raum*>(rkGetElementById(toInt(befehl)));
  return vorlage ? &erzeugeRaum(*vorlage, eltern, position) : nullptr;
}

}  // namespace

Raumauswahl::Raumauswahl() {
  for (const CProElement& vorlage : rkGetAktProjekt()->getRaumvorlagenordner().children()) {
    eintraege_.push_back({&vorlage});
  }
}

// Names are compared exactly. Two rooms called Büro without a template give one entry with count
// 2: the first adds it, the second finds it.
Raumauswahl::Raumauswahl(const CProElement& wohnung) : Raumauswahl() {
  for (const CProElement& raum : wohnung.children(ProType::Room)) {
    bool bekannt = false;
    for (Eintrag& eintrag : eintraege_) {
      if (eintrag.vorlage->getName() != raum.getName()) continue;
      ++eintrag.vorhanden;
      bekannt = true;
    }
    if (!bekannt) eintraege_.push_back({&raum, 1});
  }
}

std::string Raumauswahl::getMenuetext() const {
  // Sorted as a copy without regard to case, so the entries keep their order; equal names stay in
  // the order they were gathered.
  std::vector<Eintrag> sortiert = eintraege_;
  std::ranges::stable_sort(sortiert, {}, [](const Eintrag& e) { return toLower(e.vorlage->getName()); });

  std::string text;
  for (const Raumart art : {Raumart::Zuluft, Raumart::Abluft, Raumart::Ueberstroem}) {
    for (const auto& [vorlage, vorhanden] : sortiert) {
      const CRAVORaumdatenElex* daten = getRaumdaten(vorlage);
      // Each pass picks one kind, so entries without concept data or of a kind outside the three
      // get no item.
      if (!daten || daten->getRaumart() != art) continue;
      const ElementId id = vorlage->getId();
      const std::string name = CDynContextMenu::escape(vorlage->getName());
      // With two rooms named Bad the item reads 2x Bad, with none just Bad.
      text += vorhanden > 0 ? formatText("<%i|%i|%ix %s>", id, id, vorhanden, name)
                            : formatText("<%i|%i|%s>", id, id, name);
    }
    text += CDynContextMenu::kSeparator;
  }
  // The concept has no flow for a general room.
  if (CRAVORaumdatenElex::istEigeneRaumdaten()) {
    text += tr("<Raum_Zuluft|Raum_Zuluft|allgemeiner Zuluftraum>");
    text += tr("<Raum_Abluft|Raum_Abluft|allgemeiner Abluftraum>");
  }
  return text + tr("<Raum_Ueberstroem|Raum_Ueberstroem|allgemeiner Überströmraum>");
}

void Raumauswahl::markiereVorhandene(CDynContextMenu& menue) const {
  for (const auto& [vorlage, vorhanden] : eintraege_) {
    if (vorhanden > 0) menue.setMenuItemState(std::to_string(vorlage->getId()), {.checked = true});
  }
}

CProElement* Raumauswahl::erzeuge(std::string_view befehl, CProElement& eltern, int position,
                                  bool mitDialog) {
  Raum* raum = erzeugeRaumZuBefehl(befehl, eltern, position);
  if (!raum) return nullptr;
  // The room already exists when its dialog opens, and the dialog's result is not looked at here.
  if (mitDialog) CNewRaumWithPropDlgRAVO(*raum).DoModal();
  rkSelectElement(*raum);
  return raum;
}

}  // namespace ravo
