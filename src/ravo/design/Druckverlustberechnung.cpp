// The pressure-loss calculation of a zone. A strand is the air's path between the central unit and one
// terminal; blanking covers, which have no room, end none.

#include <algorithm>
#include <array>
#include <optional>
#include <unordered_map>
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

/// Which strands run through which throttle, and what the strand sums last were worked out for, while a
/// balancing stage lasts. The balancing sums the strands again after each of its steps; with this book only
/// the strands whose throttles the step has changed are summed again, and only the differences of the strands
/// whose sums have changed are worked out again. Built on the first sum of a stage, dropped with its values.
struct Strangbuch {
  std::uint64_t stempel = 0;
  const CLZentralgeraet* geraet = nullptr;
  std::unordered_map<const CLDrosselelement*, std::vector<CLDurchlass*>> straengeDerDrossel;
  /// Every strand holds its sum for this state, but those behind the throttles changed since `gelesen`.
  std::optional<Drosselzustand> zustand;
  std::size_t gelesen = 0;
  /// Per side, from the supply side: the target that every difference was last worked out for, but those of
  /// the strands whose sums changed since `differenzenGelesen`.
  std::array<std::optional<double>, 2> ziel;
  std::array<std::size_t, 2> differenzenGelesen{};

  static std::size_t seite(bool zuluft) { return zuluft ? 0 : 1; }
};

/// Null unless a balancing stage is open.
Strangbuch* strangbuch(const CLZentralgeraet& geraet) {
  static Strangbuch buch;
  const std::uint64_t stempel = Rechenstufe::stempel(Stufenumfang::Verluste);
  if (stempel == 0) return nullptr;
  if (buch.stempel != stempel || buch.geraet != &geraet) {
    buch = {.stempel = stempel, .geraet = &geraet};
    fuerJedenStrang(&geraet, [&](CLDurchlass& durchlass) {
      for (const CLDrosselelement* drossel : durchlass.getStrangdrosseln()) {
        buch.straengeDerDrossel[drossel].push_back(&durchlass);
      }
    });
  }
  return &buch;
}

bool gleich(const Drosselzustand& a, const Drosselzustand& b) {
  return a.offen == b.offen && a.nurGelistete == b.nurGelistete;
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
    const Rechenstufe stufe(Stufenumfang::Verluste);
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
  const CLZentralgeraet* geraet = getZentralgeraet();
  Strangbuch* buch = geraet ? strangbuch(*geraet) : nullptr;
  if (buch && buch->zustand && gleich(*buch->zustand, zustand)) {
    // A strand's sum is that of its throttles and of what it has without them.
    const auto geaendert = Rechenstufe::geaenderteDrosseln();
    for (std::size_t i = buch->gelesen; i < geaendert.size(); ++i) {
      const auto eintrag = buch->straengeDerDrossel.find(geaendert[i]);
      if (eintrag == buch->straengeDerDrossel.end()) continue;
      for (CLDurchlass* durchlass : eintrag->second) durchlass->aktualisiereStrangdruckverlust(zustand);
    }
  } else {
    fuerJedenStrang(geraet,
                    [&](CLDurchlass& durchlass) { durchlass.aktualisiereStrangdruckverlust(zustand); });
  }
  if (buch) {
    buch->zustand = zustand;
    buch->gelesen = Rechenstufe::geaenderteDrosseln().size();
  }
}

void Zone::aktualisiereDruckdifferenzen(bool zuluft) {
  const CLZentralgeraet* geraet = getZentralgeraet();
  const double ziel = getMaxStrangdruckverlust(zuluft);
  if (!geraet || ziel <= 0.0) return;
  const CLAusgang* ausgang = geraet->getAusgang(zuluft);
  Strangbuch* buch = strangbuch(*geraet);
  const std::size_t seite = Strangbuch::seite(zuluft);
  if (buch && buch->ziel[seite] == ziel) {
    // A difference is that of the target and the strand's sum.
    const auto geaendert = Rechenstufe::geaenderteStraenge();
    for (std::size_t i = buch->differenzenGelesen[seite]; i < geaendert.size(); ++i) {
      CLDurchlass& durchlass = *geaendert[i];
      if (durchlass.hatRaum() && ausgang && ausgang->hatUnterelement(&durchlass)) {
        durchlass.aktualisiereDruckdifferenz();
      }
    }
  } else {
    fuerJedenStrang(ausgang, [](CLDurchlass& durchlass) { durchlass.aktualisiereDruckdifferenz(); });
  }
  if (buch) {
    buch->ziel[seite] = ziel;
    buch->differenzenGelesen[seite] = Rechenstufe::geaenderteStraenge().size();
  }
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
