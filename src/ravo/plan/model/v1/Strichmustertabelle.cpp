/*
 * Numbers the duct articles of a central unit in the order in which they are met, and turns each
 * number into a dash pattern. The numbering has to be complete before patterns are asked for,
 * since an article that was not entered is drawn solid.
 */
#include "ravo/plan/model/v1/Strichmustertabelle.h"

#include <array>

#include "ravo/catalog/Klassen.h"
#include "ravo/network/CLAULFOLBauteil.h"
#include "ravo/network/CLDurchlass.h"
#include "ravo/network/CLTStueck.h"
#include "ravo/network/CLVerteiler.h"
#include "ravo/network/CLZentralgeraet.h"

namespace ravo {
namespace {

// Each pattern starts with a semicolon because it is appended to a style that already has entries.
constexpr std::array<std::string_view, 7> kMuster = {
    "",
    "; stroke-dasharray: 20  6",
    "; stroke-dasharray: 20  6  6  6",
    "; stroke-dasharray: 20  6  6  6  6  6",
    "; stroke-dasharray: 20  6 20  6  6  6",
    "; stroke-dasharray: 20  6 20  6  6  6  6  6",
    "; stroke-dasharray: 20  6  6  6 20  6  6  6  6  6",
};

}  // namespace

// The order of these loops decides which article gets which pattern, so changing it changes the
// look of the plan.
void Strichmustertabelle::nummeriereKanalartikel(CLZentralgeraet& geraet) {
  for (const Seite seite : kBeideSeiten) trageEin(geraet.getKanalArtikel(seite));
  for (auto& bauteil : geraet.descendants<CLAULFOLBauteil>()) trageEin(bauteil.getKanalArtikel());
  for (auto& tstueck : geraet.descendants<CLTStueck>()) trageEin(tstueck.getKanalArtikel());
  for (auto& verteiler : geraet.descendants<CLVerteiler>()) trageEin(verteiler.getErsterZuleitungskanal());
  for (auto& durchlass : geraet.descendants<CLDurchlass>()) trageEin(durchlass.getKanalArtikel());
}

void Strichmustertabelle::trageEin(ArtikelHandle kanal) {
  // An article that is already entered keeps its number. A new one gets the count so far: 0, 1, 2
  // and so on.
  if (kanal != 0) nummern_.try_emplace(getEchterArtikel(kanal), nummern_.size());
}

std::string_view Strichmustertabelle::getMuster(ArtikelHandle kanal) const {
  const auto eintrag = nummern_.find(getEchterArtikel(kanal));
  // The eighth article has number 7, and 7 % 7 = 0 makes it solid again.
  return eintrag == nummern_.end() ? kMuster.front() : kMuster[eintrag->second % kMuster.size()];
}

ArtikelHandle getStrangartikel(CProElement& element, Seite seite) {
  if (auto* durchlass = elementCast<CLDurchlass>(&element)) return durchlass->getKanalArtikel();
  if (auto* verteiler = elementCast<CLVerteiler>(&element)) return verteiler->getErsterZuleitungskanal();
  if (auto* tstueck = elementCast<CLTStueck>(&element)) return tstueck->getKanalArtikel();
  if (auto* bauteil = elementCast<CLAULFOLBauteil>(&element)) return bauteil->getKanalArtikel();
  auto* geraet = elementCast<CLZentralgeraet>(&element);
  return geraet ? geraet->getKanalArtikel(seite) : 0;
}

}  // namespace ravo
