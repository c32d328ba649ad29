// The distributor's flows, losses and throttles.

#include <algorithm>
#include <iterator>

#include "ravo/catalog/Druckverluste.h"
#include "ravo/catalog/KatalogWahl.h"
#include "ravo/catalog/Klassen.h"
#include "ravo/catalog/Sets.h"
#include "ravo/catalog/Zahlen.h"
#include "ravo/network/CLDurchlass.h"
#include "ravo/network/CLVerteiler.h"
#include "ravo/network/Elementdienste.h"
#include "ravo/settings/CRAVOZentralgeraetSettingsElex.h"
#include "ravo/settings/Zonen.h"

namespace ravo {
namespace {

/// Marks the articles that sit at one outlet, not in the flow of the whole distributor.
constexpr ArtikelFlags kJeAusgang = ArtikelFlag::DruckverlustAusgang1 | ArtikelFlag::DruckverlustAusgang2;

// Looks up how the set below connects to the set above. An empty result means that the pair has no
// connection, and sammleAnschlusslisten then leaves the element out.
std::optional<Anschlussart> anschlussart(CLVerteiler& oben, CLVerteiler& unten) {
  const MatNode sets = getTabelleSetsVerteiler(projektKatalog());
  return getAnschlussdaten({sets, oben.getVerteilersetId()}, {sets, unten.getVerteilersetId()});
}

// A connected element is a distributor or a terminal.

int anzahlKanaele(const Leitungselement& element) {
  if (const auto* verteiler = elementCast<CLVerteiler>(&element)) return verteiler->getAnzahlZuleitungen();
  // The cast holds only because an element that is not a distributor must be a terminal here.
  return static_cast<const CLDurchlass&>(element).getAnzahl();
}

// For a distributor this goes down the tree through ermittleStroeme until it ends at the
// terminals.
double volumenstromZu(Leitungselement& element) {
  if (auto* verteiler = elementCast<CLVerteiler>(&element)) return verteiler->berechneVolumenstrom();
  return static_cast<const CLDurchlass&>(element).getVolumenstrom(true);
}

double summeVolumenstrom(const std::vector<Leitungselement*>& elemente) {
  double summe = 0.0;
  for (Leitungselement* element : elemente) summe += volumenstromZu(*element);
  return summe;
}

/// Only one duct can pass through a distributor.
double durchgangsVolumenstrom(const std::vector<Leitungselement*>& durchgang) {
  return durchgang.empty() ? 0.0 : volumenstromZu(*durchgang.front());
}

Verlustart verlustartVon(const CRAVOArtikel& artikel) {
  return artikel.hat(ArtikelFlag::EinstellungsabhaengigerDruckverlust) ? Verlustart::Mehrfach
                                                                       : Verlustart::Einfach;
}

// Turns the marker for missing data into an empty result, so that it cannot slip into a sum as a
// number.
std::optional<double> einfacherVerlust(const CRAVOArtikel& artikel, double volumenstrom, Seite seite) {
  const double verlust = getDruckverlustArtikel(artikel.handle, 0, volumenstrom, seite, Verlustart::Einfach);
  return verlust != kKeineDaten ? std::optional(verlust) : std::nullopt;
}

/// Whether the distributor is fed by the main duct or a through outlet, not by a single duct.
bool istAnschlussArtP(CLVerteiler& verteiler) {
  CProElement* parent = verteiler.getParent();
  if (auto* oben = elementCast<CLVerteiler>(parent)) {
    return anschlussart(*oben, verteiler) == Anschlussart::Ausgang1;
  }
  return parent && parent->getType() == Typ::Ausgang;
}

/// The row under which a catalog may give a module's losses for the way it is fed; 0 when there is none.
ArtikelHandle getAnschlussVariante(CLVerteiler& verteiler, ArtikelHandle modul) {
  // The variant's key is the module's key with one letter added: P for the main duct or a through
  // outlet, S for a single duct.
  if (modul == 0 || !verteiler.getParent()) return 0;
  return MatGetArtikelHandle(MatGetArtikelKey(modul) + (istAnschlussArtP(verteiler) ? "P" : "S"));
}

/// The loss of that many modules: by the variant's row, else by the article's own.
std::optional<CRAVOBautMitDruckverl> sucheDruckverlustMitVariante(CLVerteiler& verteiler,
                                                                  const CRAVOArtikel& modul, int anzahl,
                                                                  const Formteilstroeme& stroeme) {
  const Seite seite = verteiler.getSeite();
  const ArtikelHandle variante = getAnschlussVariante(verteiler, getEchterArtikel(modul.handle));
  // The variant is tried first. Without a flow value it gives way to the article's own row, which
  // falls back on the total flow; without a loss value the loop also moves on.
  for (const ArtikelHandle zeile : {variante, modul.handle}) {
    double strom = getFormteilWert(zeile, stroeme, seite, verlustartVon(modul));
    if (strom == kKeineDaten) {
      if (zeile == variante) continue;
      strom = stroeme.gesamt;
    }
    const double verlust = getDruckverlustArtikel(zeile, anzahl - 1, strom, seite, Verlustart::Mehrfach);
    // The loss is filed under the module's own handle even when the variant's row supplied it.
    if (verlust != kKeineDaten) return erzeugeBautMitDruckverl(modul.handle, verlust, strom, {&verteiler});
  }
  return std::nullopt;
}

/// A throttle in the flow of the whole distributor.
std::unique_ptr<CLDrosselelement> erzeugeDrossel(const CRAVOArtikel& artikel, CLVerteiler& verteiler) {
  auto drossel = std::make_unique<CLDrosselelement>(artikel, verteiler, verteiler.berechneVolumenstrom(),
                                                    verteiler.getSeite());
  drossel->fuegeElementHinzu(verteiler);
  return drossel;
}

}  // namespace

// The next distributor counts as connected only if the zone exists and reports its set as
// available. Otherwise the flow ends here.
CLVerteiler* CLVerteiler::getFolgeverteiler() const {
  CLVerteiler* naechster = getNaechsterVerteiler();
  const Zone* zone = naechster ? getZentralgeraetSettings(this, Uebernahme::Ausfuehren) : nullptr;
  return zone && zone->istSetVerfuegbar() ? naechster : nullptr;
}

// Collected through the cache and returned as a copy, so callers can take the lists apart freely.
CLVerteiler::Anschlusslisten CLVerteiler::ermittleAnschlusslisten() {
  return anschlusslisten_.hole([this] { return sammleAnschlusslisten(); });
}

CLVerteiler::Anschlusslisten CLVerteiler::sammleAnschlusslisten() {
  Anschlusslisten listen;
  // A sub-distributor with no known connection enters neither list, so its flow is missing from
  // the totals as well. The type Ausgang1 leads to the through list, all others to the
  // connections.
  for (CLVerteiler& unterverteiler : children<CLVerteiler>()) {
    if (const auto art = anschlussart(*this, unterverteiler)) {
      (art == Anschlussart::Ausgang1 ? listen.durchgang : listen.anschluesse).push_back(&unterverteiler);
    }
  }
  if (CLVerteiler* naechster = getFolgeverteiler()) listen.durchgang.push_back(naechster);
  for (CLDurchlass& durchlass : children<CLDurchlass>()) listen.anschluesse.push_back(&durchlass);
  // Elements with two ducts move to the front, the rest keep their order: 1, 2, 1 becomes 2, 1, 1.
  // berechneAusgangsverluste relies on this when it pairs single ducts, because it takes the next
  // element as neighbour without checking its number of ducts.
  std::ranges::stable_partition(listen.anschluesse,
                                [](const Leitungselement* element) { return anzahlKanaele(*element) == 2; });
  return listen;
}

// A through flow of 200 and connections of 50 and 70 give 120 for the connections and 320 in
// total. The member volumenstrom_ is set only when the cached value is worked out, so the two
// agree.
Formteilstroeme CLVerteiler::ermittleStroeme() {
  return stroeme_.hole([this] {
    const Anschlusslisten listen = ermittleAnschlusslisten();
    const double durchgang = durchgangsVolumenstrom(listen.durchgang);
    const double anschluss = summeVolumenstrom(listen.anschluesse);
    volumenstrom_ = durchgang + anschluss;
    return Formteilstroeme{.gesamt = volumenstrom_, .durchgang = durchgang, .anschluss = anschluss};
  });
}

double CLVerteiler::berechneVolumenstrom() { return ermittleStroeme().gesamt; }

// This is the flow passed on through the distributor, 0.0 when nothing follows. What its
// connections draw comes from summeVolumenstromKinder.
double CLVerteiler::getEigenerVolumenstrom() {
  return durchgangsVolumenstrom(ermittleAnschlusslisten().durchgang);
}

double CLVerteiler::summeVolumenstromKinder() {
  return summeVolumenstrom(ermittleAnschlusslisten().anschluesse);
}

// Old losses are cleared before the check, so a distributor with an empty list on either side ends
// up without losses instead of keeping earlier ones.
void CLVerteiler::berechneDruckverlustDaten(const Artikellisten& listen) {
  eigenTeil().leereVerluste();
  kanalTeil().leereVerluste();
  durchschleifDruckverlust_ = 0.0;
  if (listen.eigen.empty() || listen.kanal.empty()) return;

  const Formteilstroeme stroeme = ermittleStroeme();
  berechneSetverluste(listen.eigen, stroeme);
  berechneAusgangsverluste(listen.eigen);
  berechneZuleitungsverluste(listen.kanal, stroeme.gesamt);
}

void CLVerteiler::berechneSetverluste(const CRAVOArtikelliste& liste, const Formteilstroeme& stroeme) {
  SetTeil& teil = eigenTeil();
  for (const CRAVOArtikel& artikel : liste) {
    const double menge = teil.menge(artikel);
    // Articles at one outlet are skipped here because they would burden every strand;
    // berechneAusgangsverluste assigns them to the elements they serve.
    if (!istDruckverlustrelevant(artikel) || menge == 0.0 || artikel.flags.hatEines(kJeAusgang)) continue;

    if (istArtikelInKlasse(artikel.handle, Klasse::Verteiler)) {
      // Modules count only if the set part holds a quantity entered for them.
      if (!teil.mengen.contains(artikel.handle)) continue;
      auto module = sucheDruckverlustMitVariante(*this, artikel, alsAnzahl(menge), stroeme);
      if (module) teil.addiereVerlust(std::move(*module));
      continue;
    }
    const double strom = getFormteilWert(artikel.handle, stroeme, getSeite(), verlustartVon(artikel));
    if (strom == kKeineDaten) continue;
    if (artikel.hat(ArtikelFlag::EinfacherDruckverlust)) {
      // Two pieces with a loss of 5 each add 10. An article without data adds nothing.
      teil.druckverlust += einfacherVerlust(artikel, strom, getSeite()).value_or(0.0) * menge;
    } else if (artikel.hat(ArtikelFlag::Durchgaengig)) {
      berechneDurchschleifverlust(artikel, strom);
    }
  }
  // The starting value before throttles; berechneDruckverlusteMitDrosseln replaces it later.
  teil.druckverlustMitDrosseln = teil.druckverlust;
}

/// The loss of passing through depends on the size of the duct that goes on.
void CLVerteiler::berechneDurchschleifverlust(const CRAVOArtikel& artikel, double volumenstrom) {
  const Zone* zone = getZentralgeraetSettings(this, Uebernahme::Ausfuehren);
  const CLVerteiler* naechster = getNaechsterVerteiler();
  // The central distributor needs the zone, any other one needs a next distributor. Without it the
  // loss of passing through keeps its value.
  if (istZentralverteiler() ? !zone : !naechster) return;
  const ArtikelHandle partner =
      istZentralverteiler()
          ? zone->getSetEigenschaft(Abschnitt::Hauptverteilung, projektKatalog(), SetSpalte::Ausgang1)
          : naechster->getZuleitungsArtikel();
  // The duct that goes on selects the column, and this result serves as the line for the loss
  // lookup.
  const int linie = findeDruckverlustSpalte(artikel.handle, partner, getSeite());
  const double verlust =
      getDruckverlustArtikel(artikel.handle, linie, volumenstrom, getSeite(), Verlustart::Mehrfach);
  // Assigned and not added: with several such articles the last one that has data counts. The
  // value stays out of the set's own loss.
  if (verlust != kKeineDaten) durchschleifDruckverlust_ = verlust;
}

/// These components count only in the strands of the elements that they name, not in the distributor's loss.
void CLVerteiler::berechneAusgangsverluste(const CRAVOArtikelliste& liste) {
  const auto vermerke = [this](const CRAVOArtikel& artikel, double strom, const CProElement* erstes,
                               const CProElement* zweites) {
    if (const auto verlust = einfacherVerlust(artikel, strom, getSeite())) {
      // Entered directly into the list and not through addiereVerlust, together with the elements
      // concerned, so a strand can pick out its own entries.
      eigenTeil().bauteile.push_back(
          erzeugeBautMitDruckverl(artikel.handle, *verlust, strom, {erstes, zweites}));
    }
  };
  std::vector<const CRAVOArtikel*> formteile;
  for (const CRAVOArtikel& artikel : liste) {
    if (artikel.hat(ArtikelFlag::EinfacherDruckverlust) && eigenTeil().menge(artikel) != 0.0) {
      formteile.push_back(&artikel);
    }
  }

  const auto [durchgang, anschluesse] = ermittleAnschlusslisten();
  // At the through outlet alternative articles count too; at the connections below they are
  // skipped.
  for (const CRAVOArtikel* artikel : formteile) {
    for (Leitungselement* element : durchgang) vermerke(*artikel, volumenstromZu(*element), element, nullptr);
  }
  for (const CRAVOArtikel* artikel : formteile) {
    if (artikel->hat(ArtikelFlag::Alternativartikel)) continue;
    const bool fuerZwei = artikel->hat(ArtikelFlag::BelegtZweiAnschluesse);
    // The position is advanced in the body, because one round may use up two elements.
    for (auto position = anschluesse.begin(); position != anschluesse.end();) {
      Leitungselement* element = *position++;
      const int kanaele = anzahlKanaele(*element);
      // Two single ducts share an article that spans two outlets.
      Leitungselement* nachbar =
          fuerZwei && kanaele == 1 && position != anschluesse.end() ? *position++ : nullptr;
      // Single ducts with 30 and 50 share a spanning article at 80. A single duct left over at the
      // end is entered alone with its own flow.
      const double strom = volumenstromZu(*element) + (nachbar ? volumenstromZu(*nachbar) : 0.0);
      // An element with two ducts and a flow of 100 puts 50 through each article that covers one
      // outlet, but the full 100 through an article that spans both.
      vermerke(*artikel, !fuerZwei && kanaele == 2 ? strom / 2.0 : strom, element, nachbar);
    }
  }
}

void CLVerteiler::berechneZuleitungsverluste(const CRAVOArtikelliste& liste, double volumenstrom) {
  for (const CRAVOArtikel& artikel : liste) {
    const double menge = kanalTeil().menge(artikel);
    if (!istDruckverlustrelevant(artikel) || !artikel.hat(ArtikelFlag::EinfacherDruckverlust)) continue;
    if (menge == 0.0) continue;

    // A strand runs through one of the parallel ducts, with its share of the flow and of the fittings.
    const int parallel =
        artikel.hat(ArtikelFlag::BelegtZweiAnschluesse) ? 1 : std::max(1, anzahlZuleitungen_);
    const double strom = volumenstrom / parallel;
    // With a flow of 300, two ducts and four fittings, a strand gets 150 and two fittings. A duct
    // article counts by the length of the supply duct instead of its quantity.
    const double anteil =
        istArtikelInKlasse(artikel.handle, Klasse::Kanal) ? getLaengeDerZuleitung(artikel) : menge / parallel;
    if (const auto verlust = einfacherVerlust(artikel, strom, getSeite())) {
      kanalTeil().addiereVerlust(erzeugeBautMitDruckverl(artikel.handle, *verlust * anteil, strom));
    }
  }
}

// Starts from the loss without throttles each time, so repeated calls with another state do not
// add up.
void CLVerteiler::berechneDruckverlusteMitDrosseln(Drosselzustand zustand) {
  for (SetTeil* teil : {&eigenTeil(), &kanalTeil()}) {
    teil->druckverlustMitDrosseln = teil->druckverlust + summeDruckverluste(teil->drosseln, zustand);
  }
}

// Builds both lists completely before erneuereDrosseln exchanges them for the old ones. Throttles
// for the whole distributor get its total flow, those at an outlet are created for the elements
// they serve.
void CLVerteiler::uebernehmeDrosselwerte(const Artikellisten& listen) {
  const Anschlusslisten elemente = ermittleAnschlusslisten();
  Drosselliste eigene;
  for (const CRAVOArtikel& artikel : listen.eigen) {
    if (!istEinzubauendeDrossel(artikel)) continue;
    if (!artikel.flags.hatEines(kJeAusgang)) {
      eigene.push_back(erzeugeDrossel(artikel, *this));
      continue;
    }
    const auto& bedient =
        artikel.hat(ArtikelFlag::DruckverlustAusgang1) ? elemente.durchgang : elemente.anschluesse;
    // The list holds sole owners of the throttles, so they must be moved and cannot be copied.
    std::ranges::move(sammleDrosselelemente(*this, artikel, bedient), std::back_inserter(eigene));
  }
  erneuereDrosseln(eigenTeil().drosseln, std::move(eigene));

  Drosselliste inZuleitung;
  for (const CRAVOArtikel& artikel : listen.kanal) {
    // With an empty own list no throttle goes into the supply duct, yet the exchange below still
    // takes place with an empty list.
    if (listen.eigen.empty() || !istEinzubauendeDrossel(artikel)) continue;
    // Each parallel supply duct gets its own throttle: two ducts and one article make two
    // throttles.
    for (int i = 0; i < anzahlZuleitungen_; ++i) inZuleitung.push_back(erzeugeDrossel(artikel, *this));
  }
  erneuereDrosseln(kanalTeil().drosseln, std::move(inZuleitung));
}

// Carries the throttles back into the quantities of their set part, from which the calculations
// and the lists read.
void CLVerteiler::uebertrageArtikelmengen() {
  for (SetTeil* teil : {&eigenTeil(), &kanalTeil()}) {
    zaehleDrosseln(teil->drosseln, teil->mengen, Drosselzaehlung::Alle);
  }
}

// Removes only the quantities of the throttle class; the throttle objects themselves stay.
// loescheDrosseln passes on both.
void CLVerteiler::entferneDrosselArtikel() {
  for (SetTeil* teil : {&eigenTeil(), &kanalTeil()}) {
    std::erase_if(teil->mengen,
                  [](const auto& eintrag) { return istArtikelInKlasse(eintrag.first, Klasse::Drossel); });
  }
}

void CLVerteiler::entferneZuleitungsdrosseln(CRAVOArtikelliste& zuleitung) const {
  // The nearest distributor above decides, even if other elements lie between.
  CLVerteiler* oben = ancestor<CLVerteiler>();
  if (oben && oben->hatSetflagDruckverlustAusgang2()) zuleitung.entferneMitFlag20();
}

void CLVerteiler::loescheDrosseln() {
  for (SetTeil* teil : {&eigenTeil(), &kanalTeil()}) {
    loescheDrosselListe(teil->drosseln, teil->mengen);
    // The entries for single outlets go as well, while the summed losses stay until they are
    // calculated again.
    teil->bauteile.clear();
  }
}

// Acts only if this distributor's set has the flag, and then only on the supply ducts of its
// direct children. Their own set parts are untouched. The cast requires every child to be a
// Leitungselement.
void CLVerteiler::loescheDrosselnDerKinder() {
  if (!hatSetflagDruckverlustAusgang2()) return;
  for (CProElement& kind : children()) {
    SetTeil& kanal = static_cast<Leitungselement&>(kind).kanalTeil();
    loescheDrosselListe(kanal.drosseln, kanal.mengen);
  }
}

}  // namespace ravo
