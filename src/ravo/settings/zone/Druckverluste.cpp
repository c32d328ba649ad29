// What the calculation and the balancing read and update on the zone: the articles of its network, the losses
// and differences along its strands, the external pressure of its device.

#include <algorithm>
#include <unordered_set>

#include "platform/common/Text.h"
#include "ravo/catalog/Druckverluste.h"
#include "ravo/catalog/KatalogWahl.h"
#include "ravo/catalog/Tabellen.h"
#include "ravo/catalog/Zahlen.h"
#include "ravo/catalog/Zeile.h"
#include "ravo/network/CLAusgang.h"
#include "ravo/network/CLDurchlass.h"
#include "ravo/network/CLVerteiler.h"
#include "ravo/network/CLZentralgeraet.h"
#include "ravo/network/Straenge.h"
#include "ravo/settings/Auslegungsschritte.h"
#include "ravo/settings/CRAVOZentralgeraetSettingsElex.h"
#include "ravo/settings/Zonen.h"

namespace ravo {
namespace {

using Zone = CRAVOZentralgeraetSettingsElex;

/// What the fan of one side must overcome outside the device.
double externerDruck(const Zone& zone, const CLZentralgeraet& geraet, Seite seite) {
  return geraet.getDruckverlustAussenFortluft(seite) + zone.getMaxStrangdruckverlust(seite);
}

}  // namespace

void Zone::berechneDruckverlusteUndAbgleich(bool csv) { ravo::berechneDruckverlusteUndAbgleich(*this, csv); }

void Zone::ermittleArtikelDesNetzes() {
  const CLZentralgeraet* geraet = getZentralgeraet();
  if (!geraet || !hatGeraet()) return;

  std::unordered_set<const CProElement*> erledigt;
  for (const CLDurchlass& ende : geraet->descendants<CLDurchlass>()) {
    for (CProElement* element = ende.getParent(); erledigt.insert(element).second;
         element = element->getParent()) {
      if (auto* verteiler = elementCast<CLVerteiler>(element)) {
        verteiler->ermittleArtikel();
        verteiler->aktualisiereAbgeleiteteDaten();
      } else if (auto* durchlass = elementCast<CLDurchlass>(element)) {
        durchlass->ermittleArtikel();
        durchlass->aktualisiereRekursiv();
      } else {
        break;
      }
    }
  }
}

void Zone::berechneStrangdruckverluste(Drosselzustand zustand) {
  fuerJedenStrang(getZentralgeraet(),
                  [&](CLDurchlass& durchlass) { durchlass.aktualisiereStrangdruckverlust(zustand); });
}

void Zone::aktualisiereDruckdifferenzen(Seite seite) {
  const CLZentralgeraet* geraet = getZentralgeraet();
  if (!geraet || getMaxStrangdruckverlust(seite) <= 0.0) return;
  fuerJedenStrang(geraet->getAusgang(seite),
                  [](CLDurchlass& durchlass) { durchlass.aktualisiereDruckdifferenz(); });
}

bool Zone::pruefeExternenDruck(Seite seite) {
  const std::optional<double> verfuegbar = getMaxExternerDruck(seite);
  if (!verfuegbar) return true;
  ergebnis(seite).verfuegbarerExternerDruck = *verfuegbar;
  return !istGroesserMitToleranz(externerDruck(*this, *getZentralgeraet(), seite), *verfuegbar);
}

std::optional<double> Zone::getMaxExternerDruck(Seite seite) {
  CLZentralgeraet* geraet = getZentralgeraet();
  if (!geraet || !hatGeraet()) return std::nullopt;
  const Geraetelisten listen = geraet->ermittleArtikel();
  const CRAVOArtikel* artikel = listen.geraet.findeArtikelDerGruppe(Klasse::Zentralgeraet);
  if (!artikel) return std::nullopt;

  const double volumenstrom = summeRaumdaten();
  const MatNode kurven =
      getTabelleDruckverlustEmpfohlenSeite(projektKatalog(), getArtikelsetId(Abschnitt::Geraet), seite);
  for (const Zeile kurve : Zeilen(kurven)) {
    if (!equalsIgnoreCase(kurve.schluessel(), artikel->getNummer())) continue;
    const double druck = interpoliereKurve(kurven, kurve.handle(), volumenstrom);
    if (druck > 0.0) return druck;
  }
  return std::nullopt;
}

double Zone::getErforderlicherExternerDruck() {
  const CLZentralgeraet* geraet = getZentralgeraet();
  return geraet ? std::max(externerDruck(*this, *geraet, Seite::Zuluft),
                           externerDruck(*this, *geraet, Seite::Abluft))
                : 0.0;
}

bool Zone::hatDezentraleVerteiler(Seite seite) const {
  const CLAusgang* ausgang = ausgangDerZone(*this, seite);
  return ausgang && ausgang->children<CLVerteiler>().count() > 1;
}

}  // namespace ravo
