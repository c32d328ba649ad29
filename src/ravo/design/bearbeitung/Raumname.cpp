/*
 * Renames a room and passes both names on to its terminals.
 */
#include "ravo/design/bearbeitung/Raumname.h"

#include <string>

#include "platform/host/CProjekt.h"
#include "ravo/network/Netzsuche.h"

namespace ravo {

void benenneRaumUm(CProElement& raum, std::string_view name) {
  // Copied before setName, because the terminals are renamed from the old name to the new.
  const std::string alterName = raum.getName();
  raum.setName(std::string(name));
  benenneDurchlaesseDesRaumsUm(&raum, alterName, name);
  rkSetModified();
}

}  // namespace ravo
