// What the calculation and the balancing read and update on the zone: the articles of its network, the losses
// and differences along its strands, the external pressure of its device.

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <unordered_map>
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

/// Which strands run through which throttle, and what the strand sums last were worked out for, while a
/// balancing stage lasts. The balancing sums the strands again after each of its steps; with this book only
/// the strands whose throttles the step has changed are summed again, and only the differences of the strands
/// whose sums have changed are worked out again. Built on the first sum of a stage, dropped with its values.
/// Throttles have no ids, so the book holds pointers; it is read only while the stamp it was built under
/// holds, and the stamp moves on whenever a tree or a throttle list changes, so none of them can be gone.
struct Strangbuch {
  std::uint64_t stempel = 0;
  ElementId geraet = 0;
  std::unordered_map<const CLDrosselelement*, std::vector<CLDurchlass*>> straengeDerDrossel;
  /// Every strand holds its sum for this state, but those behind the throttles changed since `gelesen`.
  std::optional<Drosselzustand> zustand;
  std::size_t gelesen = 0;
  /// Per side, from the supply side: the target that every difference was last worked out for, but those of
  /// the strands whose sums changed since `differenzenGelesen`.
  std::array<std::optional<double>, 2> ziel;
  std::array<std::size_t, 2> differenzenGelesen{};

  static std::size_t index(Seite seite) { return seite == Seite::Zuluft ? 0 : 1; }
};

/// Null unless a balancing stage is open.
Strangbuch* strangbuch(const CLZentralgeraet& geraet) {
  static Strangbuch buch;
  const std::uint64_t stempel = Rechenstufe::stempel(Stufenumfang::Verluste);
  if (stempel == 0) return nullptr;
  if (buch.stempel != stempel || buch.geraet != geraet.getId()) {
    buch = {.stempel = stempel, .geraet = geraet.getId()};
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
double externerDruck(const CRAVOZentralgeraetSettingsElex& zone, const CLZentralgeraet& geraet, Seite seite) {
  return geraet.getDruckverlustAussenFortluft(seite) + zone.getMaxStrangdruckverlust(seite);
}

}  // namespace

void CRAVOZentralgeraetSettingsElex::berechneDruckverlusteUndAbgleich(bool csv) {
  auslegung().berechneDruckverlusteUndAbgleich(*this, csv);
}

void CRAVOZentralgeraetSettingsElex::ermittleArtikelDesNetzes() {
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

void CRAVOZentralgeraetSettingsElex::berechneStrangdruckverluste(Drosselzustand zustand) {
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

void CRAVOZentralgeraetSettingsElex::aktualisiereDruckdifferenzen(Seite seite) {
  const CLZentralgeraet* geraet = getZentralgeraet();
  const double ziel = getMaxStrangdruckverlust(seite);
  if (!geraet || ziel <= 0.0) return;
  const CLAusgang* ausgang = geraet->getAusgang(seite);
  Strangbuch* buch = strangbuch(*geraet);
  const std::size_t index = Strangbuch::index(seite);
  if (buch && buch->ziel[index] == ziel) {
    // A difference is that of the target and the strand's sum.
    const auto geaendert = Rechenstufe::geaenderteStraenge();
    for (std::size_t i = buch->differenzenGelesen[index]; i < geaendert.size(); ++i) {
      CLDurchlass& durchlass = *geaendert[i];
      if (durchlass.hatRaum() && ausgang && ausgang->hatUnterelement(&durchlass)) {
        durchlass.aktualisiereDruckdifferenz();
      }
    }
  } else {
    fuerJedenStrang(ausgang, [](CLDurchlass& durchlass) { durchlass.aktualisiereDruckdifferenz(); });
  }
  if (buch) {
    buch->ziel[index] = ziel;
    buch->differenzenGelesen[index] = Rechenstufe::geaenderteStraenge().size();
  }
}

bool CRAVOZentralgeraetSettingsElex::pruefeExternenDruck(Seite seite) {
  const std::optional<double> verfuegbar = getMaxExternerDruck(seite);
  if (!verfuegbar) return true;
  ergebnis(seite).verfuegbarerExternerDruck = *verfuegbar;
  // A catalog's loss may lie beyond every number, also below 0 by a zeta: no unit then is known to suffice.
  const double druck = externerDruck(*this, *getZentralgeraet(), seite);
  return std::isfinite(druck) && !istGroesserMitToleranz(druck, *verfuegbar);
}

std::optional<double> CRAVOZentralgeraetSettingsElex::getMaxExternerDruck(Seite seite) {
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

double CRAVOZentralgeraetSettingsElex::getErforderlicherExternerDruck() {
  const CLZentralgeraet* geraet = getZentralgeraet();
  return geraet ? std::max(externerDruck(*this, *geraet, Seite::Zuluft),
                           externerDruck(*this, *geraet, Seite::Abluft))
                : 0.0;
}

bool CRAVOZentralgeraetSettingsElex::hatDezentraleVerteiler(Seite seite) const {
  const CLAusgang* ausgang = ausgangDerZone(*this, seite);
  return ausgang && ausgang->children<CLVerteiler>().count() > 1;
}

}  // namespace ravo
