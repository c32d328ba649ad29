/*
 * Draws a zone for print through a temporary view of the catalog's plan version; a null zone
 * counts as success and leaves `bild` empty.
 */
#include "ravo/plan/view/Plandruck.h"

#include "ravo/plan/view/CRAVOLuftmengenplanHTML.h"
#include "ravo/plan/view/CRAVOLuftmengenplanHTML_V2.h"
#include "ravo/settings/CRAVOGlobalSettingsElex.h"

namespace ravo {

Status oeffneLuftmengenplan(const CProElement* zone, std::string& bild) {
  bild.clear();
  if (!zone) return {};
  return istPlanVersion2() ? CRAVOLuftmengenplanHTML_V2().zeichneFuerDruck(*zone, bild)
                           : CRAVOLuftmengenplanHTML().zeichneFuerDruck(*zone, bild);
}

}  // namespace ravo
