#include "ravo/plan/view/Plandruck.h"

#include "ravo/plan/view/CRAVOLuftmengenplanHTML.h"
#include "ravo/plan/view/CRAVOLuftmengenplanHTML_V2.h"
#include "ravo/settings/CRAVOGlobalSettingsElex.h"

namespace ravo {

std::string oeffneLuftmengenplan(const CProElement* zone) {
  if (!zone) return {};
  return istPlanVersion2() ? CRAVOLuftmengenplanHTML_V2().zeichneFuerDruck(*zone)
                           : CRAVOLuftmengenplanHTML().zeichneFuerDruck(*zone);
}

}  // namespace ravo
