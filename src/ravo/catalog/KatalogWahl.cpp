/*
 * Reads the catalog and preset that the current project uses from the settings attached to its
 * root element; without a project, a root element or those settings, both queries give 0.
 */
#include "ravo/catalog/KatalogWahl.h"

#include "platform/host/CProElement.h"
#include "platform/host/CProjekt.h"

namespace ravo {
namespace {

const KatalogWahl* projektWahl() {
  const CProjekt* projekt = rkGetAktProjekt();
  const CProElement* wurzel = projekt ? projekt->getRootElement() : nullptr;
  return wurzel ? wurzel->getElex<KatalogWahl>() : nullptr;
}

}  // namespace

void KatalogWahl::setKatalog(MatNode katalog) {
  katalog_ = katalog;
  MatSelectCatalog(katalog);
}

MatNode projektKatalog() {
  const KatalogWahl* wahl = projektWahl();
  return wahl ? wahl->getKatalog() : 0;
}

ArtikelHandle projektPreset() {
  const KatalogWahl* wahl = projektWahl();
  return wahl ? wahl->getPreset() : 0;
}

}  // namespace ravo
