/*
 * Leads from a building part or network element to its ventilation zone, and from there to the
 * zone's settings, central unit and terminals. The zone level in the global settings decides which
 * building part counts as the zone; the unit is then found by the zone's id through the location
 * index, not through the building tree. Conversions between zone levels and element types serve
 * these lookups and the placing of distributors. The lookups need an open project.
 */
#include "ravo/settings/Zonen.h"

#include <algorithm>

#include "platform/host/CProjekt.h"
#include "ravo/network/CLAusgang.h"
#include "ravo/network/CLDurchlass.h"
#include "ravo/network/CLZentralgeraet.h"
#include "ravo/settings/CRAVOGlobalSettingsElex.h"
#include "ravo/settings/CRAVOZentralgeraetSettingsElex.h"
#include "ravo/settings/Ortsverweis.h"

namespace ravo {
namespace {

CProElement& wurzel() { return *rkGetAktProjekt()->getRootElement(); }

/// The building part whose zone the element belongs to.
const CProElement* zonenElement(const CProElement& element, Zonenebene ebene) {
  const enProType zonentyp = getZonenElementTyp(ebene);
  if (element.getType() == zonentyp || element.getType() == ProType::Project) return &element;
  if (const CProElement* zone = element.getParentOfType(zonentyp)) return zone;

  // Reached when no building part of the zone's type lies above the element. With dwellings as
  // zones, a terminal leads to the central unit above it, and that unit's stored id leads on to
  // the dwelling.
  const CLZentralgeraet* geraet = elementCast<CLZentralgeraet>(&element);
  if (!geraet) geraet = element.ancestor<CLZentralgeraet>();
  return geraet ? rkGetElementById(geraet->getOrtId()) : nullptr;
}

}  // namespace

CRAVOGlobalSettingsElex* getGlobalSettings() { return wurzel().getElex<CRAVOGlobalSettingsElex>(); }

CRAVOZentralgeraetSettingsElex* getZentralgeraetSettings(const CProElement* element, Uebernahme uebernahme) {
  const CRAVOGlobalSettingsElex* global = getGlobalSettings();
  if (!element || !global) return nullptr;
  const Zonenebene ebene = global->getLueftungszonenEbene();
  // At project level the root is the zone of everything, so even an element without a unit finds
  // the settings.
  const CProElement* zone = ebene == Zonenebene::Projekt ? &wurzel() : zonenElement(*element, ebene);
  auto* settings = zone ? zone->getElex<CRAVOZentralgeraetSettingsElex>() : nullptr;
  if (settings && uebernahme == Uebernahme::Ausfuehren) settings->uebernehmeZentralgeraetDaten();
  return settings;
}

CLZentralgeraet* getZentralgeraetDerZone(const CProElement* element) {
  const CRAVOGlobalSettingsElex* global = getGlobalSettings();
  if (!element || !global) return nullptr;
  const CProElement* zone = zonenElement(*element, global->getLueftungszonenEbene());
  return zone ? findeZentralgeraet(zone->getId()) : nullptr;
}

CLZentralgeraet* findeZentralgeraet(ElementId zone) {
  const CProElement& anlagen = *rkGetAktProjekt()->getAnlagenElement();
  // Only units below the project's installations count, so one that is detached from them is
  // passed over.
  return elementCast<CLZentralgeraet>(Ortsverweis::erstes(Typ::Zentralgeraet, zone, anlagen));
}

namespace {

// `suche` is one of the two lookups of Ortsverweis, sorted or not. Searching below the unit leaves
// out terminals that name the room but hang in another unit's network. A null room finds no unit,
// so its id is not read.
std::vector<CLDurchlass*> durchlaesseDesRaums(const CProElement* raum, auto suche) {
  std::vector<CLDurchlass*> durchlaesse;
  if (const CLZentralgeraet* geraet = getZentralgeraetDerZone(raum)) {
    for (CProElement* element : suche(Typ::Durchlass, raum->getId(), *geraet)) {
      durchlaesse.push_back(elementCast<CLDurchlass>(element));
    }
  }
  return durchlaesse;
}

}  // namespace

std::vector<CLDurchlass*> sammleDurchlaesseDesRaums(const CProElement* raum) {
  return durchlaesseDesRaums(raum, Ortsverweis::alle);
}

std::vector<CLDurchlass*> sammleDurchlaesseDesRaumsUngeordnet(const CProElement* raum) {
  return durchlaesseDesRaums(raum, Ortsverweis::alleUngeordnet);
}

enProType getZonenElementTyp(Zonenebene ebene) {
  switch (ebene) {
    case Zonenebene::Bauabschnitt: return ProType::Section;
    case Zonenebene::Geschoss: return ProType::Floor;
    case Zonenebene::Wohnung: return ProType::Dwelling;
    default: return ProType::Project;
  }
}

Zonenebene getZonenebene(enProType typ) {
  if (typ == ProType::Section) return Zonenebene::Bauabschnitt;
  if (typ == ProType::Floor) return Zonenebene::Geschoss;
  if (typ == ProType::Dwelling) return Zonenebene::Wohnung;
  return Zonenebene::Projekt;
}

std::vector<CProElement*> getZonenElemente(Zonenebene ebene) {
  const enProType typ = getZonenElementTyp(ebene);
  return typ == ProType::Project ? std::vector{&wurzel()} : wurzel().getElementList(typ);
}

// Relies on lower building levels having the greater enumerators: a floor zone turns a section
// into a floor and leaves a dwelling as it is.
Zonenebene passeZonenwertAn(Zonenebene zone, Zonenebene wert) { return std::max(zone, wert); }

enProType passeZonenwertAn2(Zonenebene zone, enProType wert) {
  // Raises a building level above the zone's own to the zone's; none stays none. A dwelling zone always
  // divides at its dwellings.
  switch (zone) {
    case Zonenebene::Bauabschnitt: return wert == ProType::Project ? ProType::Section : wert;
    case Zonenebene::Geschoss:
      return wert == ProType::Project || wert == ProType::Section ? ProType::Floor : wert;
    case Zonenebene::Wohnung: return ProType::Dwelling;
    default: return wert;
  }
}

const CLAusgang* ausgangDerZone(const CRAVOZentralgeraetSettingsElex& zone, Seite seite) {
  const CLZentralgeraet* geraet = zone.getZentralgeraet();
  return geraet ? geraet->getAusgang(seite) : nullptr;
}

enProType getLageTyp(const CRAVOZentralgeraetSettingsElex& zone, Zonenebene ebene) {
  // A zone with a set available goes by its own mode; `ebene` counts only without one.
  return getZonenElementTyp(zone.istSetVerfuegbar() ? zone.getLueftungszonenModus() : ebene);
}

void aktualisiereZonenSettingsAktiv() {
  const auto markiere = [](const CProElement& element) {
    if (auto* settings = element.getElex<CRAVOZentralgeraetSettingsElex>()) {
      settings->setAktiv(settings->gehoertZurLueftungszonenebene());
    }
  };
  // The root is marked on its own, since the walk covers just what lies below it.
  markiere(wurzel());
  for (const CProElement& element : wurzel().descendants()) markiere(element);
}

std::string getBauelementText(enProType typ) { return CAllgProdaten::getStringBauelement(typ); }

}  // namespace ravo
