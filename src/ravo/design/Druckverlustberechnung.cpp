// The pressure-loss calculation of a zone.

#include <algorithm>

#include "ravo/design/Abgleich.h"
#include "ravo/design/Auslegung.h"
#include "ravo/network/CLAULFOLBauteil.h"
#include "ravo/network/CLAusgang.h"
#include "ravo/network/CLDurchlass.h"
#include "ravo/network/CLTStueck.h"
#include "ravo/network/CLVerteiler.h"
#include "ravo/network/CLZentralgeraet.h"
#include "ravo/network/Straenge.h"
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
  // The articles settle sets and connections; from here on the losses and throttles are made for flows that
  // stay as they are.
  const Rechenstufe stufe(Stufenumfang::Netz);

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

}  // namespace

void berechneDruckverlusteUndAbgleich(Zone& zone, bool csv) {
  // A zone without terminals is calculated as well: its strands are gone, and its legs carry no air.
  CLZentralgeraet* geraet = zone.getZentralgeraet();
  if (!geraet) return;

  setzeDruckverlusteZurueck(*geraet);
  berechneNetz(zone, *geraet, Netzdurchlauf::VorAbgleich);
  {
    // From here until the throttles are made anew, only throttle settings and strand sums change: the
    // network keeps its flows, paths and throttle lists for this stage, and drops them at its end.
    const Rechenstufe stufe(Stufenumfang::Verluste);
    berechneStrangwege(*geraet);
    zone.berechneStrangdruckverluste(kVorAbgleich);

    // The maxima are the targets of the balancing, so they keep describing the state before it.
    for (const Seite seite : kBeideSeiten) {
      const CLAusgang* ausgang = geraet->getAusgang(seite);
      zone.ergebnis(seite).maxStrangdruckverlust = ermittleMaxStrangdruckverlust(ausgang);
      zone.aktualisiereDruckdifferenzen(seite);
      setzeDrosselMarkenZurueck(ausgang);
    }
    for (const Seite seite : kBeideSeiten)
      zone.ergebnis(seite).externerDruckOk = zone.pruefeExternenDruck(seite);

    for (const Seite seite : kBeideSeiten) abgleichen(zone, seite, csv);
    zone.berechneStrangdruckverluste(kNachAbgleich);
    for (const Seite seite : kBeideSeiten) zone.aktualisiereDruckdifferenzen(seite);
  }
  berechneNetz(zone, *geraet, Netzdurchlauf::NachAbgleich);
}

}  // namespace ravo
