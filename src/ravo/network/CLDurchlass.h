#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ravo/network/CLDrosselelement.h"
#include "ravo/network/Kanallaengen.h"
#include "ravo/network/Leitungselement.h"
#include "ravo/network/Stuecklistenzeilen.h"

namespace ravo {

class CLVerteiler;
class Raum;

/// Which throttles of the terminal set a balancing pass works on.
enum class Drosselwahl {
  Alle,         ///< Every candidate, in the order of the set.
  Ventil,       ///< The valve, if it is a candidate. It opens again when it cannot absorb the difference.
  Vordrosseln,  ///< The candidates other than the valve.
  Restabgleich  ///< The valve, unless it is settled, closes as far as it must or can.
};

/// An air terminal: a supply or extract valve in a room, with the duct run that leads to it. It hangs under
/// a distributor, or under a terminal whose run it shares. Without a room it is a blanking cover.
/// `eigenTeil()` is the terminal set, `kanalTeil()` the duct set. Flows in m³/h, losses in Pa, lengths in m.
class CLDurchlass : public Leitungselement {
 public:
  static constexpr enProType kType = Typ::Durchlass;
  static constexpr std::string_view kKey = "RAVODURCHLASS";
  /// As a flow: an equal share of what the room's terminals with a fixed flow leave over.
  static constexpr double kAutomatisch = -1.0;

  CLDurchlass();

  // Room and flow.

  ElementId getRaumId() const { return getOrtId(); }
  void setRaumId(ElementId raum) { setOrtId(raum); }
  bool hatRaum() const { return getRaumId() != 0; }
  /// Null when the terminal names no room, or one that is gone.
  Raum* getRaum() const;

  /// `mitKind` adds the chained terminal's flow, which passes through the same run.
  double getVolumenstrom(bool mitKind = false) const;
  double getVolumenstromUntergeordnet() const;
  void setVolumenstrom(double volumenstrom);
  bool istVolumenstromFest() const { return volumenstrom_ != kAutomatisch; }

  /// 0 for no limit.
  double getMaxVolumenstrom() const { return maxVolumenstrom_; }
  bool istMaxUeberschritten() const { return maxUeberschritten_; }
  void setMaxUeberschritten(bool ueberschritten) { maxUeberschritten_ = ueberschritten; }
  void pruefeMaxVolumenstrom();

  /// The description of the chosen valve, as the lists show it; without a choice, the text that was set.
  std::string getZusatzText() const;
  void setZusatzText(std::string text) { zusatzText_ = std::move(text); }

  // Place in the tree.

  bool hatKinder() const { return getChildCount() > 0; }
  /// Whether it hangs under another terminal.
  bool istUntergeordnet() const;
  CLVerteiler* getObersterVerteiler() const;
  /// Whether the run is throttled further up, so that its duct set brings no throttle.
  bool haengtAnDrosselVerteiler() const;
  /// Moves the chained terminal to the distributor when the terminal set has no T-piece for it.
  void loeseUntergeordnetenDurchlass();

  // The two sets.

  ArtikelHandle getDurchlassset() const { return eigenTeil().set; }
  void setDurchlassset(ArtikelHandle set) { eigenTeil().set = set; }
  /// The duct set in use: the chosen one, else the one that fits the parent terminal, else the zone's.
  ArtikelHandle getSet() const;
  /// 0 gives the choice up.
  void setSet(ArtikelHandle kanalset);
  bool hatKanalset() const { return kanalTeil().set != 0; }
  ArtikelHandle getKanalsetVorgabe() const;
  /// The connection that the parent terminal offers; 0 under a distributor.
  ArtikelHandle getSetDesElternDurchlasses() const;
  std::vector<ArtikelHandle> ermittleErlaubteDurchlasssets() const;
  std::vector<ArtikelHandle> ermittleErlaubteKanalsets() const;
  /// Gives up sets that the zone's settings no longer allow.
  void aktualisiereSets();
  /// Gives up a chosen duct set that does not fit the distributor's outlets.
  void pruefeKanalset();
  void pruefeKanalsetRekursiv();

  // Connections.

  /// The connection articles of the terminal set.
  struct Anschlussartikel {
    ArtikelHandle eingang = 0;
    ArtikelHandle ausgang1 = 0;
    ArtikelHandle ausgang2 = 0;
  };
  const Anschlussartikel& getAnschlussartikel() const { return anschlussartikel_; }
  void setEingangsartikel(ArtikelHandle artikel) { anschlussartikel_.eingang = artikel; }
  void leseArtikelEigenschaften();
  /// The number of parallel ducts that the valve takes.
  int getAnzahl() const { return anschluesse_; }
  /// The number of outlets that the run takes at its distributor.
  int getAnzahlMitKanalfaktor() { return anschluesse_ * getKanalfaktor(); }
  void setAnzahl(int anschluesse) { anschluesse_ = anschluesse; }
  /// 2 for a twin duct, else 1.
  int getKanalfaktor();
  void setzeKanalfaktorZurueck() { kanalfaktor_.reset(); }
  void aktualisiereAnschlussanzahl();
  /// The same, for the chained terminal too.
  void aktualisiereRekursiv();

  // Choosing set and valve.

  /// Chooses set and valve, relaxing its demands until something fits; false when nothing does. A flow of 0
  /// stands for the terminal's own, a set of 0 for any.
  bool waehleArtikel(const CProElement& raum, double volumenstrom = 0.0, ArtikelHandle set = 0);
  /// After a change of flow: keeps the set, takes the variant of the valve that suits the flow, and lets go
  /// of a chained terminal that the set cannot carry.
  void passeArtikelAn(const CProElement& raum);
  /// With `reset` the set is searched anew. Without, this and every later choice keep the set.
  void neuAuslegen(bool reset);
  /// Chooses anew when the valve does not suit the place where the zone wants its outlets.
  void pruefePlatzierung(const CProElement& raum);

  // Article lists. Each query evaluates both sets.

  /// What the sets are evaluated for: the purposes differ only in a few named steps, listed with the
  /// evaluation.
  enum class Auswertung { Rechnung, Stueckliste, Seite };
  /// Empty without a room, except for a page. With `texte` the descriptions on offer in both lists are
  /// recorded there.
  Artikellisten werteSetsAus(Auswertung zweck, double kanallaenge, Anzeigetexte* texte = nullptr);

  /// Empty without a terminal set or a room.
  Artikellisten ermittleArtikel(bool mitKanallaenge = true);
  /// Takes the throttles out of a duct list when the run is throttled further up.
  void entferneDrosselArtikel(CRAVOArtikelliste& kanalliste) const;
  void entferneMaterialuebergaenge();
  bool hatTStueckArtikel();
  ArtikelHandle getKanalArtikel();
  /// The first article of the class that is built in: of the terminal set, or of the duct set.
  ArtikelHandle findeArtikelDerGruppe(Klasse klasse, bool eigen);
  /// The summed quantity of the class in the duct list.
  double getMengeDerGruppe(Klasse klasse);

  // Duct lengths. A port is one of the ducts that the run is made of, from 1.

  double getKanallaenge() const;
  /// Port 1 takes up the change; port 2 is shortened only when that is not enough.
  void setKanallaenge(double laenge);
  /// The length with which a new run starts.
  void setFesteKanallaenge(double laenge) { festeKanallaenge_ = laenge; }
  bool hatPortLaengen() const { return hatPortLaengen_; }
  void setHatPortLaengen(bool gesetzt) { hatPortLaengen_ = gesetzt; }
  ArtikelHandle getPortArtikel(int port) const { return laengen_.getArtikelAn(port); }
  double getPortLaenge(int port) const { return laengen_.getLaengeAn(port); }
  bool hatPortLaenge(int port) const { return getPortLaenge(port) > 0.0; }
  void setPortLaenge(int port, double laenge);
  /// The length of a duct of the list.
  double getArtikelMenge(const CRAVOArtikel& kanal) const;
  void setArtikelMenge(ArtikelHandle kanal, double laenge);
  /// Shares the length evenly among the ducts of the list, unless they are the ports already.
  void verteileKanallaenge(const CRAVOArtikelliste& kanalliste);
  /// Makes the ducts of the list the ports: entered lengths stay, the others share the fixed length.
  void uebernehmeKanaele(const CRAVOArtikelliste& kanalliste);
  void aktualisiereKanaele();

  // Losses and strand. Path, strand throttles and strand components are derived from the tree: within a
  // `Rechenstufe` once, otherwise on each call, so they cannot go stale. The pointers hold until the network
  // is changed or calculated again.

  /// The losses of both sets without throttles.
  void berechneDruckverlust(const Artikellisten& listen);
  /// Adds the throttles to them. False when the catalog has no losses for the side.
  bool berechneDrosselDruckverluste(Drosselzustand zustand);
  /// Forgets the components of both sets.
  void leereListen();
  /// The elements that the air passes, from this terminal towards the central unit. Empty without a room.
  std::vector<CProElement*> getPfad() const;
  /// The terminal's own throttles, then those on its path that act on its strand.
  std::vector<CLDrosselelement*> getStrangdrosseln() const;
  bool hatDrossel(const CLDrosselelement* drossel) const;
  /// The components of distributors and T-pieces that belong to this strand's branch.
  std::vector<const CRAVOBautMitDruckverl*> getStrangbauteile() const;

  /// Sums up the path without throttles, once all elements on it have their losses.
  void berechneStrangDruckverlust();
  double getStrangdruckverlustOhneDrosseln() const { return strang_.ohneDrosseln; }
  /// That sum and the strand's throttles as they are now.
  double getDrosselDruckverlust(Drosselzustand zustand = kNachAbgleich) const;
  /// Stores it as the strand loss.
  void aktualisiereStrangdruckverlust(Drosselzustand zustand = kNachAbgleich);
  double getStrangdruckverlust() const { return strang_.mitDrosseln; }
  /// What the strand's throttles still have to absorb to reach the worst strand of the side.
  double getDruckdifferenz() const { return strang_.differenz; }
  void aktualisiereDruckdifferenz();
  /// The same towards a target that a distributor gives.
  double getVerteilerDifferenz() const { return strang_.verteilerDifferenz; }
  void setzeVerteilerDifferenz(double ziel) { strang_.verteilerDifferenz = ziel - strang_.mitDrosseln; }
  /// Opens the own throttles and forgets the distributor's difference; with `alles` the strand's losses too.
  void setzeDruckverlusteZurueck(bool alles);

  // Throttles and balancing.

  /// Makes the throttles of the lists. Those that exist keep their settings and get the present flows.
  void erzeugeDrosseln(const Artikellisten& listen);
  /// Of both sets; their articles leave the quantities.
  void loescheDrosseln();
  /// The throttles and components of the distributors above.
  void loescheVerteilerDrosseln();
  /// Orders each throttle that the balancing has put in.
  void aktualisiereDrosselMengen();
  /// A strand that has nothing left to absorb takes all its throttles out of the balancing.
  void setzeDrosselMarkenZurueck();
  /// Whether the setting of the valve is settled.
  bool istDurchlassDrosselAktiv() const;
  double getAbgleichToleranz() const;

  struct Drosselbereich {
    /// Whether the valve can absorb the residual difference, within the tolerance.
    bool reicht = true;
    /// The loss that the valve can still add; nothing for a terminal without an adjustable valve.
    std::optional<double> reserve;
  };
  Drosselbereich pruefeDrosselBereich() const;

  /// Lets the duct throttles absorb the residual difference.
  void stelleDrosselnEin();
  /// Lets the throttles of the terminal set absorb it: all of them, or what is left at the valve.
  void abgleichDrosseln1(bool nurVentil);
  /// The same, but a valve also stays closed when it falls short by no more than its tolerance.
  void abgleichDrosseln2(Drosselwahl wahl);
  /// Absorbs the distributor's difference; afterwards the residual difference is that to `ziel`.
  void abgleichDrosseln3(double ziel, Drosselwahl wahl);
  /// Absorbs `differenz` on top of the present settings.
  void abgleichDrosseln4(double differenz, Drosselwahl wahl);

  // What the host calls.

  bool CanConnectTo(const CProElement& target) const override;
  bool CanInsertChild(const CProElement& child) const override;
  CProElement* InsertChild(ElementPtr&& child, int position = kDefaultPosition) override;
  void OnUpdate() override;
  void OnChanged() override;
  void Check(CalcMode mode) override;
  bool AddToStueckliste() override;
  void writeAttribute(CProAttBase& record) const override;

 private:
  class Artikelwahl;
  struct Datensatz;

  struct Strangwerte {
    double ohneDrosseln = 0.0;
    double mitDrosseln = 0.0;
    double differenz = 0.0;
    double verteilerDifferenz = 0.0;
  };

  void leseDatensatz(CProAttBase& record) override;
  Baumbild getBaumbild() const override { return Baumbild::Durchlass; }

  double getEigenenVolumenstrom() const;
  double berechneEigenenVolumenstrom() const;
  std::vector<CProElement*> ermittlePfad() const;
  std::vector<CLDrosselelement*> sammleStrangdrosseln() const;
  std::vector<const CRAVOBautMitDruckverl*> sammleStrangbauteile() const;
  ArtikelHandle getKanalsetUnterDurchlass() const;
  void aktualisiereNachAuswahl();
  CLDrosselelement* getVentil() const;
  void schliesseAbgleichAb();

  void pruefeVollstaendig();
  void schreibeStuecklistenzeilen(const Stuecklistenzeilen& zeilen, const CRAVOArtikelliste& liste,
                                  Stuecklistengruppe gruppe);
  void uebergebeArtikelAnEltern(const CRAVOArtikel& artikel, double menge, Stuecklistengruppe gruppe) const;

  double volumenstrom_ = kAutomatisch;
  double maxVolumenstrom_ = 45.0;
  bool maxUeberschritten_ = false;
  /// While set, choosing keeps the terminal set and only swaps variants of the valve.
  bool setBehalten_ = false;
  std::string zusatzText_;

  Anschlussartikel anschlussartikel_;
  int anschluesse_ = 1;
  std::optional<int> kanalfaktor_;

  Kanallaengen laengen_;
  bool hatPortLaengen_ = false;
  double festeKanallaenge_ = 0.0;

  Strangwerte strang_;
  /// Kept while a calculation stage lasts.
  struct Gemerkt {
    Stufenwert<double> eigenerVolumenstrom;
    Stufenwert<std::vector<CProElement*>> pfad;
    Stufenwert<std::vector<CLDrosselelement*>, Stufenumfang::Verluste> strangdrosseln;
    Stufenwert<std::vector<const CRAVOBautMitDruckverl*>, Stufenumfang::Verluste> strangbauteile;
  };
  Gemerkt gemerkt_;
  /// What the chained terminal has handed up for the parts list.
  Sammelartikel uebernommen_;
};

}  // namespace ravo
