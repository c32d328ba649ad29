// Choosing the terminal set and the valve for a room and a flow.

#include <algorithm>

#include "platform/host/Building.h"
#include "ravo/catalog/Artikeltexte.h"
#include "ravo/catalog/KatalogWahl.h"
#include "ravo/catalog/Klassen.h"
#include "ravo/catalog/Sets.h"
#include "ravo/catalog/Spalten.h"
#include "ravo/catalog/Tabellen.h"
#include "ravo/catalog/Zeile.h"
#include "ravo/network/CLDurchlass.h"
#include "ravo/settings/CRAVORaumdatenElex.h"
#include "ravo/settings/CRAVOZentralgeraetSettingsElex.h"
#include "ravo/settings/Zonen.h"

namespace ravo {
namespace {

/// What a try accepts although its maximum flow is too small.
enum class Unterdimensioniert { Nichts, Sets, SetsUndArtikel };

// One step of the ladder that versuche() builds: where the valve may sit, and how far a too small
// maximum flow is tolerated.
struct Versuch {
  Einbauort ort;
  Unterdimensioniert erlaubt = Unterdimensioniert::Nichts;
};

/// Size is given up first, then the kitchen valve, and last, for supply air only, the place.
std::vector<Versuch> versuche(Einbauort wunsch, Seite seite) {
  // The order is the priority, because waehleArtikel() stops at the first try that succeeds. For
  // supply air in a kitchen with a floor wish this gives twelve tries: floor with kitchen valve,
  // floor with ordinary valve, ceiling with kitchen valve, ceiling with ordinary valve, each with
  // the three tolerances in turn.
  std::vector<Versuch> folge;
  for (const bool boden : {wunsch.boden, !wunsch.boden}) {
    for (const bool kueche : {wunsch.kueche, false}) {
      using enum Unterdimensioniert;
      for (const auto erlaubt : {Nichts, Sets, SetsUndArtikel}) folge.push_back({{kueche, boden}, erlaubt});
    }
    // Exhaust air ends after the wished place, so it gets six tries instead of twelve.
    if (seite == Seite::Abluft) break;
  }
  return folge;
}

ArtikelFlag platzierung(bool boden) {
  return boden ? ArtikelFlag::Fussbodendurchlass : ArtikelFlag::Deckendurchlass;
}

// The kitchen flag must match in both directions: a kitchen valve is also refused when an ordinary
// one is sought.
bool istVentilFuer(const Zeile& artikel, bool kueche) {
  return istArtikelInKlasse(artikel.handle(), Klasse::Durchlass) &&
         artikel.artikelFlags().hat(ArtikelFlag::Kuechendurchlass) == kueche;
}

// Hands out an iterator so that callers can erase or overwrite the choice in place; it is end()
// when no valve is chosen.
AuswahlMap::iterator findeVentil(AuswahlMap& auswahl) {
  return std::ranges::find_if(
      auswahl, [](const auto& wahl) { return istArtikelInKlasse(wahl.second, Klasse::Durchlass); });
}

MatNode inhaltVon(ArtikelHandle set) { return getArtikelTabelleSetsDurchlaesse(projektKatalog(), set); }

}  // namespace

/// One run of the choice, for one flow.
class CLDurchlass::Artikelwahl {
 public:
  // The connection is read once, from the duct set in force before the choice. A chained terminal
  // without its own duct set derives that set from its terminal set, so the value must not be
  // fetched again while sets are being tried.
  Artikelwahl(CLDurchlass& durchlass, double volumenstrom, double anpassungsfaktor)
      : durchlass_(durchlass),
        teil_(durchlass.eigenTeil()),
        anschluss_(Zeile(getTabelleSetsLuftkanaele(projektKatalog()), durchlass.getSet())
                       .artikel(SetSpalte::Ausgang1)),
        volumenstrom_(volumenstrom),
        skalierung_(1.0 + anpassungsfaktor) {}

  bool versucheAuswahl(const Versuch& versuch, ArtikelHandle set) {
    // With the set kept, the ladder has no influence: the try and the passed set are ignored, and
    // the valve may only change to its variant inside the present set. A terminal that has no set
    // yet still goes through the normal search.
    if (durchlass_.setBehalten_ && teil_.set != 0) return pruefeVerwandtenArtikel();
    return set == 0 ? suchePassendesSet(versuch) : waehleArtikelAusSet(set, versuch);
  }

 private:
  double maximumVon(const Zeile& artikel) const {
    // The adjustment factor widens the catalog limit: a maximum of 40 with a factor of 0.5 counts
    // as 60.
    return artikel.zahl(SetArtikelSpalte::MaxVolumenstrom) * skalierung_;
  }
  // A maximum of 0 means no limit, and a flow exactly at the maximum still fits.
  bool reicht(double maximum) const { return maximum == 0.0 || maximum >= volumenstrom_; }

  void uebernehmeAnschluesse(const Zeile& ventil) {
    // A valve row without a connection count is taken to have one connection.
    durchlass_.anschluesse_ = ventil.anschluesse().value_or(1);
  }

  // Takes the first set in table order that passes, so the order of the catalog rows decides
  // between several suitable sets.
  bool suchePassendesSet(const Versuch& versuch) {
    for (const Zeile set : Zeilen(getTabelleSetsDurchlaesse(projektKatalog()))) {
      const SetFlags flags = set.setFlags();
      // A set without flags serves both sides; one with flags must carry that of the terminal's
      // side.
      if (!flags.leer() && !flags.hat(setFlagDerSeite(durchlass_.getSeite()))) continue;
      if (anschluss_ != 0 && set.artikel(SetSpalte::Eingang) != anschluss_) continue;
      const double maximum = set.zahl(SetSpalte::MaxVolumenstrom) * skalierung_;
      // From the second tolerance on, a set that is too small passes here, but its valve must
      // still suffice until the third tolerance.
      if (versuch.erlaubt == Unterdimensioniert::Nichts && !reicht(maximum)) continue;
      if (!waehleArtikelImSet(inhaltVon(set.handle()), versuch)) continue;
      // Stored after the valve has been placed, because platziere() reads the set to tell whether
      // the terminal had one before.
      teil_.set = set.handle();
      durchlass_.maxVolumenstrom_ = maximum;
      return true;
    }
    return false;
  }

  bool waehleArtikelImSet(MatNode inhalt, const Versuch& versuch) {
    for (const Zeile ventil : Zeilen(inhalt)) {
      if (!istVentilFuer(ventil, versuch.ort.kueche)) continue;
      // The place is checked for ordinary valves only; a kitchen valve is accepted whatever its
      // placement flags say.
      if (!versuch.ort.kueche && !ventil.artikelFlags().hat(platzierung(versuch.ort.boden))) continue;
      if (versuch.erlaubt != Unterdimensioniert::SetsUndArtikel && !reicht(maximumVon(ventil))) continue;
      // A refusal leads on to the next valve row, not to the next set.
      if (!platziere(ventil)) continue;
      uebernehmeAnschluesse(ventil);
      return true;
    }
    return false;
  }

  /// Enters the valve into the choices. A valve chosen before that this set offers too is kept: then only
  /// one of its variants is accepted.
  bool platziere(const Zeile& ventil) {
    AuswahlMap& auswahl = teil_.auswahl;
    const int gruppe = ventil.ganzzahl(SetArtikelSpalte::Gruppe);
    if (auswahl.empty() || durchlass_.setBehalten_) {
      const auto bisher = auswahl.find(gruppe);
      // Choosing the same valve again keeps its throttles; they go only when the group gets a
      // different one.
      if (bisher != auswahl.end() && bisher->second != ventil.handle()) loescheVentildrosseln();
      auswahl[gruppe] = ventil.handle();
      return true;
    }

    if (teil_.set == 0) {
      if (const auto bisher = findeVentil(auswahl); bisher != auswahl.end()) {
        // Two handles that share the same underlying article are variants of each other. If this
        // table lists the earlier valve and the candidate is no variant of it, the candidate is
        // refused. If the table does not list it, the earlier valve gives way.
        if (istArtikelInTabelle(ventil.tabelle(), bisher->second, true) &&
            getEchterArtikel(bisher->second) != getEchterArtikel(ventil.handle())) {
          return false;
        }
        auswahl.erase(bisher);
      }
      auswahl[gruppe] = ventil.handle();
    }
    loescheVentildrosseln();
    return true;
  }

  void loescheVentildrosseln() { loescheDrosselListe(teil_.drosseln, teil_.mengen); }

  // Serves a set that the caller has fixed, so neither its side nor its connection nor the valve's
  // place is tested; only the kitchen flag and the flow decide.
  bool waehleArtikelAusSet(ArtikelHandle set, const Versuch& versuch) {
    for (const Zeile ventil : Zeilen(inhaltVon(set))) {
      if (!istVentilFuer(ventil, versuch.ort.kueche)) continue;
      const double maximum = maximumVon(ventil);
      // Stricter than reicht(): with a maximum of 60, a flow of 60 passes only at the last
      // tolerance.
      const bool hatReserve = maximum == 0.0 || maximum > volumenstrom_;
      if (versuch.erlaubt != Unterdimensioniert::SetsUndArtikel && !hatReserve) continue;
      durchlass_.maxVolumenstrom_ = maximum;
      teil_.set = set;
      teil_.auswahl[ventil.ganzzahl(SetArtikelSpalte::Gruppe)] = ventil.handle();
      return true;
    }
    return false;
  }

  /// Swaps the valve for its smaller variant when that suffices, or for its larger one when it must.
  bool pruefeVerwandtenArtikel() {
    const MatNode inhalt = inhaltVon(teil_.set);
    if (!inhalt) return false;
    // May be end(). The variant is then looked up with handle 0, and the iterator is dereferenced
    // only once a variant row exists.
    const auto wahl = findeVentil(teil_.auswahl);
    const Zeile variante(inhalt,
                         wahl != teil_.auswahl.end() ? findeVerwandtenArtikel(inhalt, wahl->second) : 0);
    if (variante) {
      const double bisher = maximumVon(Zeile(inhalt, wahl->second));
      const double neu = maximumVon(variante);
      // With a valve for 50 and a variant for 30, a flow of 25 swaps and a flow of 40 does not.
      // With a valve for 30 and a variant for 50, a flow of 40 swaps and a flow of 25 does not.
      if (neu <= bisher ? neu >= volumenstrom_ : volumenstrom_ > bisher) {
        wahl->second = variante.handle();
        uebernehmeAnschluesse(variante);
      }
    }
    // Components and throttles are discarded even if the valve stays. The result is then true,
    // which ends the ladder at its first try.
    durchlass_.leereListen();
    durchlass_.loescheDrosseln();
    return true;
  }

  CLDurchlass& durchlass_;
  SetTeil& teil_;
  /// What the duct set offers to the terminal; 0 for anything.
  ArtikelHandle anschluss_;
  double volumenstrom_;
  double skalierung_;
};

bool CLDurchlass::waehleArtikel(const CProElement& raum, double volumenstrom, ArtikelHandle set) {
  if (!getRaumdaten(&raum) || !getTabelleSetsDurchlaesse(projektKatalog())) return false;
  const auto* zone = getZentralgeraetSettings(&raum, Uebernahme::Ausfuehren);
  if (!zone) return false;

  bool gefunden = false;
  // The adjustment factor comes from the zone of the terminal's own room, while the floor or wall
  // wish comes from the zone of the room passed in.
  if (const auto* eigeneZone = getZentralgeraetSettings(getRaum(), Uebernahme::Ausfuehren)) {
    const auto* genutzt = elementCast<Raum>(&raum);
    const Einbauort wunsch{.kueche = genutzt && genutzt->getNutzung() == RoomUse::Kitchen,
                           .boden = istZuluft() && zone->getZuluftFussbodenWanddurchlass()};
    // A flow of 0 stands for the terminal's own flow.
    Artikelwahl wahl(*this, volumenstrom != 0.0 ? volumenstrom : getVolumenstrom(true),
                     eigeneZone->getAnpassungsfaktor());
    gefunden = std::ranges::any_of(versuche(wunsch, getSeite()), [&](const Versuch& versuch) {
      return wahl.versucheAuswahl(versuch, set);
    });
  }
  // The follow-up runs even if no valve was found. The connections come from the terminal set, so
  // they are read after the choice.
  leseArtikelEigenschaften();
  // Another valve may take ducts of another kind, and a double duct counts twice at the distributor.
  setzeKanalfaktorZurueck();
  aktualisiereNachAuswahl();
  return gefunden;
}

// The duct set is looked up afresh here, because for a chained terminal it can depend on the
// terminal set just chosen.
void CLDurchlass::aktualisiereNachAuswahl() {
  const auto* zone = getZentralgeraetSettings(getRaum(), Uebernahme::Ausfuehren);
  if (!zone) return;
  pruefeMaxVolumenstrom();
  uebernehmeKanaele(
      kanalTeil().werteAus({.inhalt = getArtikelTabelleSetsLuftkanaele(projektKatalog(), getSet()),
                            .pflichtFlags = artikelFlagDerSeite(getSeite()),
                            .anpassungsfaktor = zone->getAnpassungsfaktor(),
                            .klasse = Klasse::Kanal,
                            .volumenstrom = getVolumenstrom(true)}));
}

// The flag holds for both calls, so the terminal keeps its set and at most the valve's variant
// changes.
void CLDurchlass::passeArtikelAn(const CProElement& raum) {
  setBehalten_ = true;
  waehleArtikel(raum);
  loeseUntergeordnetenDurchlass();
  setBehalten_ = false;
}

void CLDurchlass::neuAuslegen(bool reset) {
  const Raum* raum = getRaum();
  if (!raum) return;
  if (reset) {
    // Without a set, the choice searches the whole catalog again.
    setDurchlassset(0);
  } else {
    setBehalten_ = true;
  }
  waehleArtikel(*raum);
}

std::string CLDurchlass::getZusatzText() const {
  const std::string text = getArtikelText(findeArtikelDerKlasse(eigenTeil().auswahl, Klasse::Durchlass));
  return text.empty() ? zusatzText_ : text;
}

// Replaces the limit noted during the search by the tighter one of set and valve. Without a zone
// or set contents the earlier result stands; without a valve only the exceeded flag is cleared.
void CLDurchlass::pruefeMaxVolumenstrom() {
  const auto* zone = getZentralgeraetSettings(getRaum(), Uebernahme::Ausfuehren);
  const MatNode inhalt = inhaltVon(getDurchlassset());
  if (!zone || !inhalt) return;
  maxUeberschritten_ = false;
  const ArtikelHandle ventil = findeArtikelDerKlasse(eigenTeil().auswahl, Klasse::Durchlass);
  if (ventil == 0) return;

  // A limit of 0 is none, so it must not hide the other one.
  const Zeile set(getTabelleSetsDurchlaesse(projektKatalog()), getDurchlassset());
  const double grenzeSet = set.zahl(SetSpalte::MaxVolumenstrom);
  const double grenzeVentil = Zeile(inhalt, ventil).zahl(SetArtikelSpalte::MaxVolumenstrom);
  // A set limit of 60 and a valve limit of 40 give 40; 0 and 40 also give 40; two zeros give 0,
  // which the check below treats as unlimited.
  const double grenze = grenzeSet == 0.0 || grenzeVentil == 0.0 ? std::max(grenzeSet, grenzeVentil)
                                                                : std::min(grenzeSet, grenzeVentil);
  maxVolumenstrom_ = grenze * (1.0 + zone->getAnpassungsfaktor());
  maxUeberschritten_ = maxVolumenstrom_ != 0.0 && maxVolumenstrom_ < getVolumenstrom();
}

void CLDurchlass::pruefePlatzierung(const CProElement& raum) {
  const MatNode inhalt = inhaltVon(getDurchlassset());
  const auto* zone = getZentralgeraetSettings(&raum, Uebernahme::Ausfuehren);
  if (!inhalt || !zone || !getRaumdaten(&raum)) return;

  // Exhaust air is checked against the ceiling flag, whatever the zone says about floor or wall
  // outlets.
  const ArtikelFlag ort = platzierung(istZuluft() && zone->getZuluftFussbodenWanddurchlass());
  const bool falschPlatziert = std::ranges::any_of(eigenTeil().auswahl, [&](const auto& wahl) {
    return istArtikelInKlasse(wahl.second, Klasse::Durchlass) &&
           !Zeile(inhalt, wahl.second).artikelFlags().hat(ort);
  });
  if (!falschPlatziert) return;
  // Emptied first, because platziere() enters a valve unconditionally only into empty choices; an
  // old entry could veto the new valve or stay in its place.
  eigenTeil().auswahl.clear();
  waehleArtikel(raum);
  loeseUntergeordnetenDurchlass();
}

}  // namespace ravo
