// The pressure-loss calculation of a zone. A strand is the air's path between the central unit and one
// terminal; blanking covers, which have no room, end none.

#include <algorithm>
#include <unordered_set>

#include "platform/common/Text.h"
#include "ravo/catalog/Druckverluste.h"
#include "ravo/catalog/KatalogWahl.h"
#include "ravo/catalog/Tabellen.h"
#include "ravo/catalog/Zahlen.h"
#include "ravo/catalog/Zeile.h"
#include "ravo/design/Abgleich.h"
#include "ravo/network/CLAULFOLBauteil.h"
#include "ravo/network/CLAusgang.h"
#include "ravo/network/CLDurchlass.h"
#include "ravo/network/CLTStueck.h"
#include "ravo/network/CLVerteiler.h"
#include "ravo/network/CLZentralgeraet.h"
#include "ravo/settings/CRAVOZentralgeraetSettingsElex.h"

namespace ravo {
namespace {

using Zone = CRAVOZentralgeraetSettingsElex;

enum class Netzdurchlauf {
  /// All losses, with the throttles that the sets always hold.
  VorAbgleich,
  /// Only what the throttle settings have changed.
  NachAbgleich,
};

void fuerJedenStrang(const CProElement* anfang, auto schritt) {
  if (!anfang) return;
  for (CLDurchlass& durchlass : anfang->descendants<CLDurchlass>()) {
    if (durchlass.hatRaum()) schritt(durchlass);
  }
}

void setzeDruckverlusteZurueck(const CLZentralgeraet& geraet) {
  for (CLDurchlass& durchlass : geraet.descendants<CLDurchlass>()) {
    durchlass.setzeDruckverlusteZurueck(/*alles=*/true);
  }
  for (CLVerteiler& verteiler : geraet.descendants<CLVerteiler>()) {
    setzeDrosselnZurueck(verteiler.eigenTeil().drosseln);
    setzeDrosselnZurueck(verteiler.kanalTeil().drosseln);
  }
}

void berechneNetz(Zone& zone, CLZentralgeraet& geraet, Netzdurchlauf durchlauf) {
  const bool voll = durchlauf == Netzdurchlauf::VorAbgleich;
  const Drosselzustand zustand{.nurGelistete = voll};
  zone.ermittleArtikelDesNetzes();

  for (CLDurchlass& durchlass : geraet.descendants<CLDurchlass>()) {
    const Artikellisten listen = durchlass.ermittleArtikel();
    durchlass.erzeugeDrosseln(listen);
    if (voll) durchlass.berechneDruckverlust(listen);
    durchlass.berechneDrosselDruckverluste(zustand);
  }
  for (CLVerteiler& verteiler : geraet.descendants<CLVerteiler>()) {
    verteiler.entferneDrosselArtikel();
    const Artikellisten listen = verteiler.ermittleArtikel();
    verteiler.uebernehmeDrosselwerte(listen);
    if (voll) verteiler.berechneDruckverlustDaten(listen);
    verteiler.berechneDruckverlusteMitDrosseln(zustand);
  }
  for (CLTStueck& tstueck : geraet.descendants<CLTStueck>()) {
    const Artikellisten listen = tstueck.ermittleArtikel();
    if (voll) tstueck.berechneArtikellisten(listen);
  }
  if (!voll) return;

  geraet.sammleArtikel(geraet.ermittleArtikel());
  for (CLAULFOLBauteil& bauteil : geraet.descendants<CLAULFOLBauteil>()) {
    bauteil.berechneDruckverlust(bauteil.ermittleArtikel());
  }
}

void berechneStrangwege(const CLZentralgeraet& geraet) {
  fuerJedenStrang(&geraet, [](CLDurchlass& durchlass) { durchlass.berechneStrangDruckverlust(); });
}

/// A strand with nothing left to absorb keeps its throttles open.
void setzeDrosselMarkenZurueck(const CLAusgang* ausgang) {
  fuerJedenStrang(ausgang, [](CLDurchlass& durchlass) { durchlass.setzeDrosselMarkenZurueck(); });
}

double ermittleMaxStrangdruckverlust(const CLAusgang* ausgang) {
  double maximum = 0.0;
  fuerJedenStrang(ausgang, [&](const CLDurchlass& durchlass) {
    maximum = std::max(maximum, durchlass.getStrangdruckverlust());
  });
  return maximum;
}

/// What the fan of one side must overcome outside the device.
double externerDruck(const Zone& zone, const CLZentralgeraet& geraet, bool zuluft) {
  return geraet.getDruckverlustAussenFortluft(zuluft) + zone.getMaxStrangdruckverlust(zuluft);
}

}  // namespace

void Zone::berechneDruckverlusteUndAbgleich(bool csv) {
  CLZentralgeraet* geraet = getZentralgeraet();
  if (!geraet || geraet->descendants<CLDurchlass>().empty()) return;

  setzeDruckverlusteZurueck(*geraet);
  berechneNetz(*this, *geraet, Netzdurchlauf::VorAbgleich);
  {
    // From here until the throttles are made anew, only throttle settings and strand sums change: the
    // network keeps its flows, paths and throttle lists for this stage, and drops them at its end.
    const Rechenstufe stufe;
    berechneStrangwege(*geraet);
    berechneStrangdruckverluste(kVorAbgleich);

    // The maxima are the targets of the balancing, so they keep describing the state before it.
    for (const bool zuluft : {true, false}) {
      const CLAusgang* ausgang = geraet->getAusgang(zuluft);
      ergebnis(zuluft).maxStrangdruckverlust = ermittleMaxStrangdruckverlust(ausgang);
      aktualisiereDruckdifferenzen(zuluft);
      setzeDrosselMarkenZurueck(ausgang);
    }
    for (const bool zuluft : {true, false}) ergebnis(zuluft).externerDruckOk = pruefeExternenDruck(zuluft);

    for (const bool zuluft : {true, false}) abgleichen(*this, zuluft, csv);
    berechneStrangdruckverluste(kNachAbgleich);
    for (const bool zuluft : {true, false}) aktualisiereDruckdifferenzen(zuluft);
  }
  berechneNetz(*this, *geraet, Netzdurchlauf::NachAbgleich);
}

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

void Zone::aktualisiereDruckdifferenzen(bool zuluft) {
  const CLZentralgeraet* geraet = getZentralgeraet();
  if (!geraet || getMaxStrangdruckverlust(zuluft) <= 0.0) return;
  fuerJedenStrang(geraet->getAusgang(zuluft),
                  [](CLDurchlass& durchlass) { durchlass.aktualisiereDruckdifferenz(); });
}

bool Zone::pruefeExternenDruck(bool zuluft) {
  const std::optional<double> verfuegbar = getMaxExternerDruck(zuluft);
  if (!verfuegbar) return true;
  ergebnis(zuluft).verfuegbarerExternerDruck = *verfuegbar;
  return !istGroesserMitToleranz(externerDruck(*this, *getZentralgeraet(), zuluft), *verfuegbar);
}

std::optional<double> Zone::getMaxExternerDruck(bool zuluft) {
  CLZentralgeraet* geraet = getZentralgeraet();
  if (!geraet || !hatGeraet()) return std::nullopt;
  const Geraetelisten listen = geraet->ermittleArtikel();
  const CRAVOArtikel* artikel = listen.geraet.findeArtikelDerGruppe(Klasse::Zentralgeraet);
  if (!artikel) return std::nullopt;

  const double volumenstrom = summeRaumdaten();
  const MatNode kurven =
      getTabelleDruckverlustEmpfohlenSeite(projektKatalog(), getArtikelsetId(Abschnitt::Geraet), zuluft);
  for (const Zeile kurve : Zeilen(kurven)) {
    if (!equalsIgnoreCase(kurve.schluessel(), artikel->getNummer())) continue;
    const double druck = interpoliereKurve(kurven, kurve.handle(), volumenstrom);
    if (druck > 0.0) return druck;
  }
  return std::nullopt;
}

double Zone::getErforderlicherExternerDruck() {
  const CLZentralgeraet* geraet = getZentralgeraet();
  return geraet ? std::max(externerDruck(*this, *geraet, true), externerDruck(*this, *geraet, false)) : 0.0;
}

}  // namespace ravo
