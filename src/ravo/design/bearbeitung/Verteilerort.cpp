/*
 * Moves a distributor to another place, then refreshes its display, which must come after the new
 * place is stored.
 */
#include "ravo/design/bearbeitung/Verteilerort.h"

#include "platform/host/CProjekt.h"
#include "ravo/network/CLVerteiler.h"

namespace ravo {

void setzeVerteilerort(CLVerteiler& verteiler, ElementId ort) {
  if (ort != 0) {
    verteiler.setOrtId(ort);
    verteiler.UpdateAnzeige();
  }
  rkSetModified();
}

}  // namespace ravo
