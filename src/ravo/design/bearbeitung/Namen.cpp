/*
 * Renames rooms, building parts and distributors, and carries a part's new name into the network
 * elements that bear the old one. That replacement needs both names, so the old one is saved first
 * or the network is renamed before the part.
 */
#include "ravo/design/bearbeitung/Namen.h"

#include <string>

#include "platform/common/Text.h"
#include "platform/host/CProjekt.h"
#include "ravo/network/CLVerteiler.h"
#include "ravo/network/CLZentralgeraet.h"
#include "ravo/network/Netzsuche.h"
#include "ravo/settings/Zonen.h"

namespace ravo {
namespace {

/// Carries the new name of a building part into the names of its distributors and of its central unit.
void benenneNetzelementeUm(const CProElement& teil, std::string_view alt, std::string_view neu) {
  CLZentralgeraet* geraet = getZentralgeraetDerZone(&teil);
  // An empty new name would cut the old one out of the element names, so these then stay.
  if (!geraet || neu.empty()) return;
  const auto benenneUm = [&](Netzelement& element) {
    // Elements of the zone that are placed in another part keep their names. From "EG" to
    // "Erdgeschoss", "Verteiler EG" becomes "Verteiler Erdgeschoss".
    if (element.getOrtId() == teil.getId()) element.setName(replaceAll(element.getName(), alt, neu));
  };
  for (CLVerteiler& verteiler : geraet->descendants<CLVerteiler>()) benenneUm(verteiler);
  benenneUm(*geraet);
}

}  // namespace

void benenneRaumUm(CProElement& raum, std::string_view name) {
  const std::string alterName = raum.getName();
  raum.setName(std::string(name));
  benenneDurchlaesseDesRaumsUm(&raum, alterName, name);
  rkSetModified();
}

void benenneGebaeudeteilUm(CProElement& teil, std::string_view name) {
  // Has to precede `setName`, while `getName()` still gives the old name.
  benenneNetzelementeUm(teil, teil.getName(), name);
  teil.setName(std::string(name));
  rkSetModified();
}

void benenneVerteilerUm(CLVerteiler& verteiler, std::string_view name) {
  verteiler.setName(std::string(name));
  verteiler.UpdateAnzeige();
  rkSetModified();
}

}  // namespace ravo
