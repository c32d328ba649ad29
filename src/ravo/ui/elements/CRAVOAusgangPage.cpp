/*
 * Fills the outlet's page with its kind, name, type and a line on what is connected, and writes
 * nothing back to the element.
 */
#include "ravo/ui/elements/CRAVOAusgangPage.h"

#include "platform/common/Format.h"
#include "platform/common/Translation.h"
#include "platform/ui/Controls.h"
#include "ravo/network/CLAULFOLBauteil.h"
#include "ravo/network/CLAusgang.h"

namespace ravo {
namespace {

constexpr int kFormular = 11025;
constexpr int kAdresse = 1152;
constexpr int kName = 1153;

std::string getAnschlussText(const CLAusgang& ausgang) {
  // An outlet to the inside counts the distributors and terminals below it; any other reports its
  // air component instead.
  if (ausgang.istInnen()) {
    return formatText(tr("Verteiler: %d\r\nDurchlässe: %d"), ausgang.descendants(Typ::Verteiler).count(),
                      ausgang.descendants(Typ::Durchlass).count());
  }
  // Tells only whether there is a component: three below the outlet still give 1.
  const int bauteile = ausgang.descendants<CLAULFOLBauteil>().empty() ? 0 : 1;
  return formatText(ausgang.istZuluft() ? tr("Einlassbauteile: %d") : tr("Auslassbauteile: %d"), bauteile);
}

}  // namespace

CRAVOAusgangPage::CRAVOAusgangPage() : Elementseite(kFormular, CLAusgang::kType) {}

void CRAVOAusgangPage::fuelle() {
  const auto* ausgang = elementCast<CLAusgang>(getElement());
  // Without an outlet the controls keep their present texts.
  if (!ausgang) return;
  setzeControlText(*this, kArt, CLAusgang::getArtName(ausgang->getArt()));
  setzeControlText(*this, kName, ausgang->getName());
  setzeControlText(*this, kAdresse, ausgang->getTypBezeichnung());
  setzeControlText(*this, kAnschluesse, getAnschlussText(*ausgang));
}

}  // namespace ravo
