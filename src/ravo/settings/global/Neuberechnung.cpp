#include <algorithm>
#include <span>
#include <utility>

#include "platform/common/Format.h"
#include "platform/common/Prompts.h"
#include "platform/common/Text.h"
#include "platform/common/Translation.h"
#include "platform/host/Building.h"
#include "platform/host/CProjekt.h"
#include "platform/host/Concept.h"
#include "platform/host/Messages.h"
#include "ravo/catalog/Artikeltexte.h"
#include "ravo/module/CRavoApp.h"
#include "ravo/network/CLVerteiler.h"
#include "ravo/network/CLZentralgeraet.h"
#include "ravo/settings/Auslegungsschritte.h"
#include "ravo/settings/CRAVOGlobalSettingsElex.h"
#include "ravo/settings/Zonen.h"

namespace ravo {
namespace {

CProElement& anlagen() { return *rkGetAktProjekt()->getAnlagenElement(); }

/// The element that the location names, whatever its kind; null when there is none.
const CProElement* ortsElement(const CProElement& element) {
  return rkGetElementById(static_cast<const Netzelement&>(element).getOrtId());
}

/// Whether the location names a building part of the kind that the element serves: a terminal a room, the
/// others the building, a section, a floor or a dwelling.
bool hatOrt(const CProElement& element) {
  const CProElement* ort = ortsElement(element);
  if (!ort) return false;
  const enProType art = ort->getType();
  return element.getType() == Typ::Durchlass ? art == ProType::Room
                                             : isBuildingLevel(art) && art != ProType::Room;
}

bool istVerwaist(const CProElement& element) {
  if (hatOrt(element)) return false;
  if (element.getType() == Typ::Zentralgeraet) return true;
  // Without a room a terminal is a blanking cover. A central distributor may serve other parts as well.
  return static_cast<const Netzelement&>(element).getOrtId() != 0 &&
         (element.getType() == Typ::Durchlass || element.getParent()->getType() == Typ::Verteiler);
}

/// Whether the element or one above it is among those that are removed.
bool wirdEntfernt(const CProElement& element, std::span<const ElementId> verwaiste) {
  for (const CProElement* oben = &element; oben; oben = oben->getParent()) {
    if (std::ranges::find(verwaiste, oben->getId()) != verwaiste.end()) return true;
  }
  return false;
}

/// The elements that stay although their location names an element of another kind, which would take the
/// place of a building part. One whose building part was deleted keeps its location as it is, as the desktop
/// saves it: a central distributor stays where its floor or dwelling is gone.
std::vector<ElementId> sammleFalscheOrte(std::span<const ElementId> verwaiste) {
  std::vector<ElementId> falsche;
  for (const enProType typ : {Typ::Verteiler, Typ::TStueck, Typ::AULFOLBauteil}) {
    for (const CProElement& element : anlagen().descendants(typ)) {
      if (ortsElement(element) && !hatOrt(element) && !wirdEntfernt(element, verwaiste))
        falsche.push_back(element.getId());
    }
  }
  return falsche;
}

/// One line per element: what it is and why its location does not hold.
std::string ortsfehler(std::span<const ElementId> ids) {
  std::string zeilen;
  for (const ElementId id : ids) {
    const auto& element = static_cast<const Netzelement&>(*rkGetElementById(id));
    const CProElement* ort = ortsElement(element);
    if (!ort) {
      zeilen += formatText(tr("\n%s %s: kein Gebäudeteil hat die Id %d"), element.getTypBezeichnung(),
                           element.getDisplayName(), element.getOrtId());
    } else {
      zeilen += formatText(element.getType() == Typ::Durchlass
                               ? tr("\n%s %s: die Id %d ist kein Raum, sondern %s %s")
                               : tr("\n%s %s: die Id %d ist kein Gebäudeteil, sondern %s %s"),
                           element.getTypBezeichnung(), element.getDisplayName(), element.getOrtId(),
                           ort->getTypBezeichnung(), ort->getDisplayName());
    }
  }
  return zeilen;
}

/// The terminals, sub-distributors and units whose building part is gone. Ids, because deleting one element
/// takes those below it along.
std::vector<ElementId> sammleVerwaisteElemente() {
  std::vector<ElementId> verwaiste;
  for (const enProType typ : {Typ::Durchlass, Typ::Verteiler, Typ::Zentralgeraet}) {
    for (const CProElement& element : anlagen().descendants(typ)) {
      if (istVerwaist(element)) verwaiste.push_back(element.getId());
    }
  }
  return verwaiste;
}

void entferne(std::span<const ElementId> ids) {
  for (const ElementId id : ids) {
    if (CProElement* element = rkGetElementById(id)) element->getParent()->RemoveChild(*element);
  }
}

void entferneVerwaisteElemente() { entferne(sammleVerwaisteElemente()); }

void pruefeBezeichnungen(CProElement& wurzel) {
  const std::string text =
      tr("Die Bezeichnung enthält Sonderzeichen, die einen Einfluss auf die Darstellung des Luftmengenplans "
         "haben! Für die Anzeige im Luftmengenplan werden die Sonderzeichen ersetzt.");
  if (enthaeltSonderzeichen(wurzel.getDisplayName())) rkAddWarnung(&wurzel, kModulId, text);

  for (const enProType ebene : {ProType::Section, ProType::Floor, ProType::Dwelling, ProType::Room}) {
    for (CProElement& element : wurzel.descendants(ebene)) {
      const std::string name = element.getDisplayName();
      if (!enthaeltSonderzeichen(name)) continue;
      rkAddWarnung(&element, kModulId, text);
      if (CLZentralgeraet* geraet = getZentralgeraetDerZone(&element)) {
        geraet->merkeMeldung(
            Netzelement::alsWarnung(formatText("%s %s: %s", element.getTypBezeichnung(), name, text)));
      }
    }
  }
}

/// A catalog that could not be read, where the project would have used it, hands the design to another
/// catalog: each recalculation says so.
void meldeKatalogfehler(const CRAVOGlobalSettingsElex& global) {
  const std::string projektkatalog = global.getKatalogName();
  for (const Katalogfehler& fehler : ravoApp().getKatalogfehlerDesProjekts(projektkatalog)) {
    rkAddFehler(
        nullptr, kModulId,
        fehler.text() + ' ' + formatText(tr("Das Projekt verwendet den Katalog \"%s\"."), projektkatalog));
  }
}

}  // namespace

void CRAVOGlobalSettingsElex::entferneVerwaisteElementeDerDatei() {
  const std::vector<ElementId> verwaiste = sammleVerwaisteElemente();
  const std::vector<ElementId> falsche = sammleFalscheOrte(verwaiste);
  if (verwaiste.empty() && falsche.empty()) return;
  std::vector<std::string> absaetze;
  if (!verwaiste.empty()) {
    absaetze.push_back(tr("Diese Elemente der Datei gehören zu keinem Gebäudeteil und wurden entfernt:") +
                       ortsfehler(verwaiste));
  }
  if (!falsche.empty()) {
    absaetze.push_back(
        tr("Diese Elemente der Datei verweisen auf kein Gebäudeteil; der Verweis wurde gelöscht:") +
        ortsfehler(falsche));
  }
  const std::string meldung = join(absaetze, "\n\n");
  for (const ElementId id : falsche) static_cast<Netzelement&>(*rkGetElementById(id)).setOrtId(0);
  entferne(verwaiste);
  // The file still holds them; it must not be saved over unasked.
  rkGetAktProjekt()->setDroppedContent(true);
  showFailure(meldung);
}

void CRAVOGlobalSettingsElex::Calc(CalcMode mode) {
  if (!ravoApp().istAktiv()) return;
  if (mode == CalcMode::Reset) {
    leseEinstellung0();
    meldeKatalogfehler(*this);
    entferneVerwaisteElemente();
    uebernehmeKonzeptZone();
    auslegung().verlegeDurchlaesseInIhreZone();
    pruefeKonzept();
    pruefeBezeichnungen(*getOwner());
  } else if (mode == CalcMode::Check) {
    setzeLuftmengenplanView();
  }
}

void CRAVOGlobalSettingsElex::uebernehmeKonzeptZone() {
  const Zonenebene neu = getZonenebene(rkGetAktProjekt()->getAllgProdaten().getLueftungszonenEinstellung());
  if (zoneAus_ || neu == zonenebene_) return;
  // Stored first: the design finds its zones through the level, and would find none for the terminals.
  const Zonenebene alt = std::exchange(zonenebene_, neu);
  auslegung().netzAuslegen(alt, neu, Auslegungsanlass::EbeneGeaendert);
}

void CRAVOGlobalSettingsElex::pruefeKonzept() {
  CProElex* konzept = getOwner()->getElex(ConceptUnit::kKey);
  if (!dinUebernahme_ || !konzept) return;

  int nutzungseinheit = 0;
  const bool einheitlich = konzept->getAktivStatus(ConceptRequest::UsageUnitLevel, nutzungseinheit);
  if (nutzungseinheit == -1) return;
  const enProType typ{nutzungseinheit};
  if (!einheitlich) {
    rkAddFehler(nullptr, kModulId,
                tr("Im Lüftungskonzept wurden unterschiedliche Gebäudeelemente als Nutzungseinheiten "
                   "eingestellt!\r\nDies wird von der Lüftungssystemauslegung nicht unterstützt!"));
  } else if (typ <= ProType::Dwelling && getZonenebene(typ) != zonenebene_) {
    rkAddFehler(nullptr, kModulId,
                tr("Die Einstellung der Nutzungseinheit stimmt nicht mit der Einstellung der Nutzungseinheit "
                   "aus dem Modul Lüftungskonzept überein!"));
  }
}

bool CRAVOGlobalSettingsElex::hatVerteilerDrosselnImErweitertenBereich() {
  const auto hatEingestellte = [](const SetTeil& teil) {
    return std::ranges::any_of(
        teil.drosseln, [](const auto& drossel) { return drossel->istAktiv() && drossel->istFestgelegt(); });
  };
  for (const CLVerteiler& verteiler : anlagen().descendants<CLVerteiler>()) {
    if (hatEingestellte(verteiler.eigenTeil()) || hatEingestellte(verteiler.kanalTeil())) return true;
  }
  return false;
}

}  // namespace ravo
