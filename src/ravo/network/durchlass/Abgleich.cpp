// The terminal's throttles, and its steps of the balancing.

#include <algorithm>

#include "ravo/catalog/Klassen.h"
#include "ravo/catalog/Zahlen.h"
#include "ravo/network/CLDurchlass.h"
#include "ravo/network/CLVerteiler.h"
#include "ravo/network/Netzelement.h"
#include "ravo/settings/CRAVOGlobalSettingsElex.h"
#include "ravo/settings/CRAVOZentralgeraetSettingsElex.h"
#include "ravo/settings/Zonen.h"

namespace ravo {
namespace {

/// What becomes of a valve whose normal range does not reach the target.
enum class Verfahren {
  /// It stays closed when its further settings would reach the target, else it opens for the next throttle.
  Einstellen,
  /// The same, and the throttle's tolerance counts towards the target.
  EinstellenMitToleranz,
  /// Settings build on the present ones, and the valve stays where it is.
  Nachstellen,
};

/// The loss that the throttle adds to what the strand's figures contain already.
double zusatzverlust(const CLDrosselelement& drossel, bool warInaktiv) {
  // A throttle that was active already has its open loss in the strand's figures, so only the
  // excess counts: with a loss of 35 and 5 when open, it adds 30. One that was inactive adds the
  // full 35.
  return drossel.getDruckverlust() - (warInaktiv ? 0.0 : drossel.getDruckverlust(kDrosselnOffen));
}

/// For a valve that has missed the target: whether it takes the difference all the same. If not, it opens.
bool behaeltVentilDieDifferenz(CLDrosselelement& ventil, double differenz, bool warInaktiv,
                               Verfahren verfahren) {
  const double hoechsterVerlust = ventil.ermittleMaxZulaessigenDruckverlust();
  // Without a settled position, or at the last one, the valve is judged from its open state. With
  // a highest loss of 100 and 20 when open, it can take a difference of up to 80, plus the
  // tolerance if that counts.
  if (!ventil.istFestgelegt() || ventil.stellung >= ventil.anzahlStellungen) {
    const double toleranz = verfahren == Verfahren::EinstellenMitToleranz
                                ? ventil.getDruckToleranz(Toleranzrichtung::Unten)
                                : 0.0;
    ventil.legeFest(differenz <= hoechsterVerlust - ventil.getDruckverlust(kDrosselnOffen) + toleranz);
    if (ventil.istFestgelegt()) ventil.stelleAufHoechsteStellung();
  } else {
    // Below the last position, what the present setting leaves of the difference is compared with
    // what the valve can still add.
    ventil.legeFest(differenz - zusatzverlust(ventil, warInaktiv) <=
                    hoechsterVerlust - ventil.getDruckverlust());
  }
  // A valve that cannot take the difference goes back to its lowest position, so that the next
  // throttle starts from nearly the whole difference.
  if (!ventil.istFestgelegt()) ventil.stelleAufNiedrigsteStellung();
  return ventil.istFestgelegt();
}

/// True when no further throttle is needed.
bool stelleKandidatEin(CLDrosselelement& drossel, double differenz, bool warInaktiv, Verfahren verfahren) {
  if (verfahren == Verfahren::Nachstellen) {
    // A settled valve stays settled, or the last pass would open it and aim at the small rest alone.
    const bool stehtFest = drossel.istFestgelegt();
    const bool nachgestellt = drossel.stelleNach(differenz, warInaktiv);
    if (stehtFest) drossel.legeFest();
    return nachgestellt;
  }
  const bool getroffen = drossel.stelleEin(differenz, warInaktiv);
  if (drossel.istVentil && !getroffen) {
    return behaeltVentilDieDifferenz(drossel, differenz, warInaktiv, verfahren);
  }
  // A throttle that missed the target and is no valve contributes all it can, and the rest passes
  // to the next one.
  if (!drossel.istFestgelegt()) drossel.stelleAufHoechsteStellung();
  return getroffen;
}

void gleicheRestAmVentilAb(const Drosselliste& drosseln, double differenz) {
  // This pass only adds loss. It takes the first valve not yet settled and, unlike the loop in
  // gleicheAb(), does not ask for its mark.
  if (differenz <= 0.0) return;
  const auto ventil = std::ranges::find_if(
      drosseln, [](const auto& drossel) { return drossel->istVentil && !drossel->istFestgelegt(); });
  if (ventil == drosseln.end()) return;
  (*ventil)->stelleEin(differenz, false);
  if (!(*ventil)->istFestgelegt()) (*ventil)->stelleAufHoechsteStellung();
}

void gleicheAb(const Drosselliste& drosseln, double differenz, Drosselwahl wahl, Verfahren verfahren) {
  if (wahl == Drosselwahl::Restabgleich) return gleicheRestAmVentilAb(drosseln, differenz);
  for (const auto& drossel : drosseln) {
    // Any choice other than Alle and Ventil takes the throttles that are not valves; Restabgleich
    // has left the function above.
    const bool gewaehlt = wahl == Drosselwahl::Alle || drossel->istVentil == (wahl == Drosselwahl::Ventil);
    if (!gewaehlt || !drossel->istMarkiert()) continue;
    // Tested before aktiviere(), so that no throttle is switched on when nothing is left to
    // balance.
    if (differenz == 0.0) return;
    const bool warInaktiv = drossel->aktiviere();
    if (stelleKandidatEin(*drossel, differenz, warInaktiv, verfahren)) return;
    // The next throttle sees only the rest: of a difference of 50, a throttle that adds 30 leaves
    // 20. Below 0 the target is exceeded and the loop ends.
    differenz -= zusatzverlust(*drossel, warInaktiv);
    if (differenz < 0.0) return;
  }
}

}  // namespace

void CLDurchlass::erzeugeDrosseln(const Artikellisten& listen) {
  // Returns before touching the present throttles, so they stay as they are when set, room or
  // articles are missing.
  if (getDurchlassset() == 0 || !hatRaum() || (listen.eigen.empty() && listen.kanal.empty())) return;
  const auto erzeuge = [&](const CRAVOArtikelliste& liste, int anzahl, double volumenstrom) {
    Drosselliste drosseln;
    for (const CRAVOArtikel& artikel : liste) {
      if (!istEinzubauendeDrossel(artikel)) continue;
      // Each duct connection gets its own throttle: two connections and one throttle article make
      // two elements. The terminal's own articles are built once.
      for (int i = 0; i < anzahl; ++i) {
        drosseln.push_back(std::make_unique<CLDrosselelement>(artikel, *this, volumenstrom, getSeite()));
        drosseln.back()->fuegeElementHinzu(*this);
      }
    }
    sortiereDrosseln(drosseln);
    return drosseln;
  };

  Drosselliste eigene = erzeuge(listen.eigen, 1, getVolumenstrom());
  for (const auto& drossel : eigene) {
    // A throttle that belongs to the terminal's own article class acts as its valve, which
    // getVentil() and the balancing look for.
    if (istArtikelInKlasse(drossel->artikel, Klasse::Durchlass)) {
      drossel->machZumVentil();
    }
  }
  erneuereDrosseln(eigenTeil().drosseln, std::move(eigene));
  erneuereDrosseln(kanalTeil().drosseln, erzeuge(listen.kanal, anschluesse_, getVolumenstrom(true)));
}

void CLDurchlass::loescheDrosseln() {
  for (SetTeil* teil : {&eigenTeil(), &kanalTeil()}) loescheDrosselListe(teil->drosseln, teil->mengen);
}

void CLDurchlass::loescheVerteilerDrosseln() {
  // Distributors can be nested, so the walk goes up through each one above this terminal.
  for (auto* verteiler = ancestor<CLVerteiler>(); verteiler; verteiler = verteiler->ancestor<CLVerteiler>()) {
    verteiler->loescheDrosseln();
  }
}

void CLDurchlass::aktualisiereDrosselMengen() {
  for (SetTeil* teil : {&eigenTeil(), &kanalTeil()}) {
    zaehleDrosseln(teil->drosseln, teil->mengen, Drosselzaehlung::OhneGelistete);
  }
}

void CLDurchlass::setzeDrosselMarkenZurueck() {
  // A strand that still lacks loss keeps its marks, because the balancing passes over unmarked
  // throttles.
  if (strang_.differenz > 0.0) return;
  for (CLDrosselelement* drossel : getStrangdrosseln()) drossel->entferneMarke();
}

CLDrosselelement* CLDurchlass::getVentil() const {
  const Drosselliste& drosseln = eigenTeil().drosseln;
  const auto ventil = std::ranges::find_if(drosseln, &CLDrosselelement::istVentil);
  return ventil != drosseln.end() ? ventil->get() : nullptr;
}

bool CLDurchlass::istDurchlassDrosselAktiv() const {
  const CLDrosselelement* ventil = getVentil();
  return ventil && ventil->istFestgelegt();
}

double CLDurchlass::getAbgleichToleranz() const {
  const CRAVOGlobalSettingsElex* global = getGlobalSettings();
  if (!global || global->getDatensatzName().empty()) return 0.0;
  if (global->istDruckverlustToleranzAktiv1()) return global->getDruckverlustToleranzAbsolut1();
  // Difference plus present loss is the target, so the share refers to the target and not to what
  // is missing: 10 + 90 gives a base of 100.
  return global->getDruckverlustToleranzProzent1() * (strang_.differenz + strang_.mitDrosseln);
}

CLDurchlass::Drosselbereich CLDurchlass::pruefeDrosselBereich() const {
  Drosselbereich bereich;
  if (!hatRaum() || !getGlobalSettings()) return bereich;
  if (const CLDrosselelement* ventil = getVentil()) {
    // What the valve can still add to its present loss, never below 0. Without a valve the reserve
    // stays unset and counts as 0 below.
    bereich.reserve = std::max(ventil->ermittleMaxZulaessigenDruckverlust() - ventil->getDruckverlust(), 0.0);
  }
  // With a difference of 25, a tolerance of 5 and a reserve of 20, the range just suffices.
  bereich.reicht = strang_.differenz - getAbgleichToleranz() <= bereich.reserve.value_or(0.0);
  return bereich;
}

void CLDurchlass::stelleDrosselnEin() {
  auto* zone = getZentralgeraetSettings(this, Uebernahme::Ausfuehren);
  // A settled valve already takes this strand's difference, so the duct throttles are left alone.
  if (!hatRaum() || !zone || istDurchlassDrosselAktiv()) return;
  for (const auto& drossel : kanalTeil().drosseln) {
    if (!drossel->istMarkiert()) continue;
    if (strang_.differenz == 0.0) return;
    drossel->stelleEin(strang_.differenz, drossel->aktiviere());
    // strang_.differenz is the loop's own input and must be current before the next throttle.
    // Losses come first, since the differences are derived from them.
    zone->berechneStrangdruckverluste(kNachAbgleich);
    zone->aktualisiereDruckdifferenzen(getSeite());
    if (strang_.differenz <= 0.0) return;
  }
}

void CLDurchlass::schliesseAbgleichAb() {
  // The loss must be refreshed first, because the difference is measured against it.
  aktualisiereStrangdruckverlust();
  aktualisiereDruckdifferenz();
}

void CLDurchlass::abgleichDrosseln1(bool nurVentil) {
  // With nurVentil the method Einstellen has no effect, as the Restabgleich pass does not use it.
  gleicheAb(eigenTeil().drosseln, strang_.differenz,
            nurVentil ? Drosselwahl::Restabgleich : Drosselwahl::Alle, Verfahren::Einstellen);
  schliesseAbgleichAb();
}

void CLDurchlass::abgleichDrosseln2(Drosselwahl wahl) {
  gleicheAb(eigenTeil().drosseln, strang_.differenz, wahl, Verfahren::EinstellenMitToleranz);
  schliesseAbgleichAb();
}

void CLDurchlass::abgleichDrosseln3(double ziel, Drosselwahl wahl) {
  // Without a target above the tolerance nothing changes, neither the throttles nor the stored
  // difference.
  if (ziel <= kToleranz) return;
  gleicheAb(eigenTeil().drosseln, strang_.verteilerDifferenz, wahl, Verfahren::Einstellen);
  aktualisiereStrangdruckverlust();
  // A residual against the distributor's target, not the side's: the next refresh of the side's
  // differences must see this strand, even where its sum has not changed.
  strang_.differenz = ziel - strang_.mitDrosseln;
  Rechenstufe::meldeStrang(*this);
}

void CLDurchlass::abgleichDrosseln4(double differenz, Drosselwahl wahl) {
  // The caller supplies the difference here; the strand's stored one is only refreshed afterwards.
  gleicheAb(eigenTeil().drosseln, differenz, wahl, Verfahren::Nachstellen);
  schliesseAbgleichAb();
}

}  // namespace ravo
