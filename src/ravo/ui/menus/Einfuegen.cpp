/*
 * Works out the parent and index at which a pasted floor, dwelling or room lands, then lets the
 * host copy or move it there. Copying and moving share the search for the place; moving also
 * corrects the index for the gap the source leaves and gives a new number where the old one is
 * taken.
 */
#include "ravo/ui/menus/Einfuegen.h"

#include "platform/host/CProElement.h"
#include "ravo/design/bearbeitung/Gebaeudeteile.h"

namespace ravo {
namespace {

struct Platz {
  CProElement* eltern = nullptr;
  int position = kDefaultPosition;
};

int getIndex(const CProElement& element) { return element.getParent()->getChildIndex(&element); }

// An empty floor first gets a dwelling appended, so this search can change the building.
CProElement& letzteWohnung(CProElement& geschoss) {
  CProElement* letzte = geschoss.getChild(geschoss.getChildCount() - 1);
  return letzte ? *letzte : haengeWohnungAn(geschoss);
}

/// Counted while the source still stands in its old place.
Platz findePlatz(const CProElement& quelle, CProElement& ziel, int raumposition) {
  const enProType typ = quelle.getType();
  if (typ == ziel.getType()) return {ziel.getParent(), typ == ProType::Room ? raumposition : getIndex(ziel)};
  if (quelle.hatUnterelement(&ziel)) return {quelle.getParent()};
  // A dwelling pasted on a room whose dwelling has index 1 gets position 2, right behind it.
  if (const CProElement* vorgaenger = ziel.getParentOfType(typ)) {
    return {vorgaenger->getParent(), getIndex(*vorgaenger) + 1};
  }
  if (typ == ProType::Room && ziel.getType() == ProType::Floor) return {&letzteWohnung(ziel)};
  return {&ziel};
}

}  // namespace

CProElement* fuegeElementKopieEin(const CProElement& quelle, CProElement& ziel, int raumposition) {
  const Platz platz = findePlatz(quelle, ziel, raumposition);
  return platz.eltern->InsertCopy(quelle, platz.position);
}

CProElement* fuegeElementVerschobenEin(CProElement& quelle, CProElement& ziel, int raumposition) {
  if (&quelle == &ziel) return nullptr;
  Platz platz = findePlatz(quelle, ziel, raumposition);
  const bool gleicheEltern = platz.eltern == quelle.getParent();
  // Of the floors A, B, C, moving A onto C finds index 2; once A is out, C stands at 1, so A goes
  // to 1, in front of C.
  if (gleicheEltern && quelle.getType() != ProType::Room && getIndex(quelle) < platz.position)
    --platz.position;
  // Asked before the move, for afterwards the source itself would be found.
  const bool nummerBelegt =
      !gleicheEltern && platz.eltern->findChildByNummer(quelle.getNummer(), quelle.getType());

  if (!platz.eltern->MoveChild(quelle, platz.position) || quelle.hatUnterelement(&ziel)) return nullptr;
  if (nummerBelegt) platz.eltern->vergibNummer(quelle);
  return &quelle;
}

}  // namespace ravo
