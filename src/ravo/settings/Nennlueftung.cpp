/*
 * Compares the required flow with the achieved one and, when it falls short by more than the
 * tolerance, builds a translated warning that names both in whole m³/h.
 */
#include "ravo/settings/Nennlueftung.h"

#include "platform/common/Format.h"
#include "platform/common/Translation.h"
#include "ravo/catalog/Zahlen.h"

namespace ravo {

std::string getNennlueftungWarnung(double gefordert, double erreicht) {
  if (!istGroesserMitToleranz(gefordert, erreicht)) return {};
  return formatText(
      tr("Die geforderte Nennlüftung von %.0f m³/h wird nicht erreicht, sondern nur %.0f m³/h.\n"
         "Ergänzen Sie Durchlässe oder erhöhen Sie die Durchlassvolumenströme."),
      gefordert, erreicht);
}

}  // namespace ravo
