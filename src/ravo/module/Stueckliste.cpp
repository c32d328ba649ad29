/*
 * Writes the module's parts list by walking the project's central units and letting the network
 * elements add their own rows. The units are passed three times, so that the devices of all units
 * come first, then all their control elements, and then, unit by unit, the network followed by the
 * accessories. The quantities gathered in the app object during this walk are written last,
 * rounded up once for the whole project.
 */
#include <algorithm>
#include <cmath>

#include "platform/common/Translation.h"
#include "platform/host/CProjekt.h"
#include "platform/host/PartsList.h"
#include "ravo/catalog/Zahlen.h"
#include "ravo/module/CRavoApp.h"
#include "ravo/network/CLAULFOLBauteil.h"
#include "ravo/network/CLAusgang.h"
#include "ravo/network/CLTStueck.h"
#include "ravo/network/CLVerteiler.h"
#include "ravo/network/CLZentralgeraet.h"
#include "ravo/settings/CRAVOGlobalSettingsElex.h"
#include "ravo/settings/Zonen.h"

namespace ravo {
namespace {

void schreibeGeraet(CLZentralgeraet& geraet, Stuecklistenmodus modus) {
  geraet.setModus(modus);
  geraet.AddToStueckliste();
  geraet.setModus(Stuecklistenmodus::Alles);
}

/// Each distributor lists what hangs below it.
void schreibeAusgang(const CLAusgang& ausgang) {
  if (!ausgang.istInnen()) {
    for (CLAULFOLBauteil& bauteil : ausgang.children<CLAULFOLBauteil>()) bauteil.AddToStueckliste();
    return;
  }
  for (CLVerteiler& verteiler : ausgang.children<CLVerteiler>()) verteiler.AddToStueckliste();
  for (CLTStueck& tstueck : ausgang.children<CLTStueck>()) {
    for (CLVerteiler& verteiler : tstueck.children<CLVerteiler>()) verteiler.AddToStueckliste();
    tstueck.AddToStueckliste();
  }
}

/// Rounds up, but not for the noise that summing fractions leaves.
double ganzeStueck(double menge) {
  // 2.3 gives 3. A sum that lies within the tolerance of 3 gives 3 as well, where std::ceil alone
  // would make 4 of one just above. The tolerance grows with the quantity, as the rounding error
  // does.
  const double gerundet = std::round(menge);
  return istGleich(menge, gerundet, kToleranz * std::max(1.0, gerundet)) ? gerundet : std::ceil(menge);
}

}  // namespace

bool CRavoApp::uebergebeStueckliste(bool skip) {
  if (skip) return true;
  // Sums left over from an earlier list would otherwise be ordered again.
  stuecklistenMengen_.clear();
  const CRAVOGlobalSettingsElex* global = getGlobalSettings();
  // Without global settings no row is written, and the result is still true.
  if (!global) return true;

  if (global->getEinstellung2() == Stuecklistenart::EineUeberschrift) {
    CStListeManager::BeginLosGewTitel(getStuecklistenTitel(), tr("Maschinelle Lüftung"));
  }
  const auto geraete = rkGetAktProjekt()->getAnlagenElement()->children<CLZentralgeraet>();
  for (CLZentralgeraet& geraet : geraete) schreibeGeraet(geraet, Stuecklistenmodus::Geraete);
  for (CLZentralgeraet& geraet : geraete) schreibeGeraet(geraet, Stuecklistenmodus::Bedienelemente);
  for (CLZentralgeraet& geraet : geraete) {
    for (const CLAusgang& ausgang : geraet.children<CLAusgang>()) schreibeAusgang(ausgang);
    // Last, because its distributors hand articles up to it.
    schreibeGeraet(geraet, Stuecklistenmodus::Zubehoer);
  }
  for (const auto& [key, menge] : stuecklistenMengen_) {
    CStListeManager::AddByHdl(ganzeStueck(menge), tr("Stck."), MatGetArtikelHandle(key));
  }
  return true;
}

std::string getStuecklistenTitel() {
  const CRAVOGlobalSettingsElex* global = getGlobalSettings();
  return tr("Wohnungslüftung") + " (" + (global ? global->getDatensatzName() : std::string()) + ")";
}

}  // namespace ravo
