/*
 * Creates and deletes floors, dwellings and rooms in the building tree. Each creation starts from
 * any element, finds the level it needs with `findeEbene` and, for a floor or a room, makes a
 * missing parent on the way. Both ways to a room share their steps: an empty numbered room is
 * inserted, its attributes are set, and the measures of its floor come last.
 */
#include "ravo/design/bearbeitung/Gebaeudeteile.h"

#include "platform/common/Format.h"
#include "platform/common/Prompts.h"
#include "platform/common/Translation.h"
#include "platform/host/Building.h"
#include "platform/host/CProjekt.h"
#include "ravo/design/Raumartwechsel.h"

namespace ravo {
namespace {

constexpr double kFlaecheAllgemeinerRaum = 1.0;

/// The element itself, the one above it, or the first one below it.
CProElement* findeEbene(CProElement& ort, enProType ebene) {
  if (ort.getType() == ebene) return &ort;
  // Relies on the types being ordered from the outer level to the inner one. From a room, a
  // section is sought upwards; from an element above the section, downwards.
  return ort.getType() < ebene ? ort.getNextElement(ebene) : ort.getParentOfType(ebene);
}

void initialisiereRaumFuerLueftungsart(Raum& raum, Raumart art) {
  if (art == Raumart::Zuluft) {
    raum.setNutzung(RoomUse::GeneralSupply);
    raum.setName(tr("allgemeiner Zuluftraum"));
  } else if (art == Raumart::Abluft) {
    raum.setNutzung(RoomUse::GeneralExtract);
    raum.setName(tr("allgemeiner Abluftraum"));
  } else {
    raum.setNutzung(RoomUse::Hall);
    raum.setName(tr("allgemeiner Überströmraum"));
  }
  raum.masse().flaeche = kFlaecheAllgemeinerRaum;
}

Raum& fuegeLeerenRaumEin(CProElement& eltern, int position) {
  CProElement* wohnung = findeEbene(eltern, ProType::Dwelling);
  // The new dwelling goes directly below `eltern`, which therefore has to be a floor when no
  // dwelling is found.
  if (!wohnung) wohnung = &haengeWohnungAn(eltern);
  ElementPtr raum = rkCreateElement(ProType::Room);
  wohnung->vergibNummer(*raum);
  // Ownership passes to the tree here; the returned reference lives as long as the room stays in
  // it.
  return static_cast<Raum&>(*wohnung->InsertChild(std::move(raum), position));
}

void uebernehmeGeschossmasse(Raum& raum) {
  // The room must already hang below a floor, so this runs after the insertion.
  const Geschoss& geschoss = *raum.ancestor<Geschoss>();
  raum.masse().hoehe = geschoss.getvHoehe();
  raum.masse().deckendicke = geschoss.getvDeDicke();
}

std::string getLoeschfrage(const CProElement& teil, std::string_view wohnungsfrage) {
  switch (teil.getType()) {
    case ProType::Floor:
      return formatText(tr("Möchten Sie das Geschoss %s wirklich löschen?"), teil.getName());
    case ProType::Room: return formatText(tr("Möchten Sie den Raum %s wirklich löschen?"), teil.getName());
    default:
      // The order of the arguments is fixed: `wohnungsfrage` needs a placeholder for the term
      // first, then one for the name.
      return formatText(tr(wohnungsfrage), rkGetBezeichnungFuerWohnungOderAequivalent(), teil.getName());
  }
}

}  // namespace

CProElement& erzeugeGeschoss(CProElement& ort) {
  CProElement* abschnitt = findeEbene(ort, ProType::Section);
  if (!abschnitt) abschnitt = rkAppendElement(ort, tr("Unbenannt"));
  CProElement& geschoss = *abschnitt->InsertNewChild();
  rkSetModified();
  return geschoss;
}

CProElement* erzeugeWohnung(CProElement& ort) {
  CProElement* geschoss = findeEbene(ort, ProType::Floor);
  if (!geschoss) return nullptr;
  // Set only after a floor was found, so a call that gives null leaves the project unchanged.
  rkGetAktProjekt()->setMitNutzungseinheiten(true);
  return &haengeWohnungAn(*geschoss);
}

CProElement& haengeWohnungAn(CProElement& geschoss) {
  CProElement& wohnung = *rkAppendElement(geschoss, tr("Unbenannt"));
  rkSetModified();
  return wohnung;
}

Raum& erzeugeRaum(const Raum& vorlage, CProElement& eltern, int position) {
  Raum& raum = fuegeLeerenRaumEin(eltern, position);
  raum.applyAttributes(vorlage);
  // After the template's attributes, so that the new floor wins: a template with a height of 2.5
  // gives a room of 2.8 on a floor of 2.8.
  uebernehmeGeschossmasse(raum);
  rkSetModified();
  return raum;
}

Raum& erzeugeRaum(Raumart art, CProElement& eltern, int position) {
  Raum& raum = fuegeLeerenRaumEin(eltern, position);
  initialisiereRaumFuerLueftungsart(raum, art);
  uebernehmeGeschossmasse(raum);
  rkSetModified();
  return raum;
}

void loescheGebaeudeteil(CProElement& teil, std::string_view wohnungsfrage) {
  if (!askYesNo(getLoeschfrage(teil, wohnungsfrage))) return;
  // A room is treated by itself, the rooms below a floor or dwelling by the loop. Both come before
  // the removal, because the terminals are found through their rooms.
  if (teil.getType() == ProType::Room) loescheDurchlaesseDesRaums(teil);
  for (const CProElement& raum : teil.descendants(ProType::Room)) loescheDurchlaesseDesRaums(raum);
  teil.getParent()->RemoveChild(teil);
  rkSetModified();
}

}  // namespace ravo
