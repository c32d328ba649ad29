#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ravo/catalog/Druckverluste.h"
#include "ravo/network/CLDrosselelement.h"
#include "ravo/network/Kanallaengen.h"
#include "ravo/network/Leitungselement.h"
#include "ravo/network/Stuecklistenzeilen.h"

namespace ravo {

class CLDurchlass;
class CRAVOZentralgeraetSettingsElex;
enum class Anschlussart;
struct Kalkulationsgroessen;

/// The answer to "is there room for one more connection?".
struct FreieAnschluesse {
  bool vorhanden = false;
  /// Below 0 when the set is overloaded.
  int anzahl = 0;

  explicit operator bool() const { return vorhanden; }
};

/// The box from which the single ducts of one side leave. It hangs under an outlet, under a T-piece or, as a
/// sub-distributor, under another distributor. In decentral distribution several stand in a row under one
/// outlet, each fed by the one before. A terminal child without a room is a blanking cover.
///
/// Its own part is the distributor set, its duct part the feed duct. The `set` of each part is the stored
/// choice only; getVerteilersetId() and getZuleitungsKanalsetId() give the sets in force. A set names two
/// kinds of outlet: kind 2 passes the air on to a further distributor, kind 4 takes the single ducts.
/// Flows are in m³/h, losses in Pa, lengths in m.
class CLVerteiler : public Leitungselement {
 public:
  static constexpr enProType kType = Typ::Verteiler;
  static constexpr std::string_view kKey = "RAVOVERTEILER";
  // Indices of GetValue() and SetValue().
  static constexpr int kWertVolumenstrom = 0;
  static constexpr int kWertDruckverlust = 2;

  CLVerteiler();

  // Place in the tree.

  /// The neighbours in the row; null for a sub-distributor.
  CLVerteiler* getVorherigerVerteiler() const;
  CLVerteiler* getNaechsterVerteiler() const;
  /// No distributor precedes it in a row. That also holds for every sub-distributor.
  bool istZentralverteiler() const { return getVorherigerVerteiler() == nullptr; }
  bool istUnterverteiler() const;
  /// The last of the next run of siblings at the same location, else this one. Null unless it is a
  /// sub-distributor.
  CLVerteiler* getVerteilerGleicherLage();
  /// True when the location is NOT valid.
  bool pruefeRaumzuordnung() const;
  /// Whether a building part of the type can be a location within one of the type `bezug`.
  static bool istErlaubterOrt(enProType typ, enProType bezug);

  // Sets.

  ArtikelHandle getVerteilersetId();
  void setVerteilersetId(ArtikelHandle set) { eigenTeil().set = set; }
  ArtikelHandle getZuleitungsKanalsetId() const;
  /// The feed set of a sub-distributor; 0 follows the zone.
  void setKanalsetId(ArtikelHandle set);
  bool hatManuellesKanalset() const { return kanalTeil().set != 0 && istUnterverteiler(); }
  /// Whether the user has chosen the module article by hand.
  bool istManuellGeaendert() const { return manuellGeaendert_; }
  void setManuellGeaendert(bool geaendert) { manuellGeaendert_ = geaendert; }

  /// Reads the three connection articles from the set; 0 stands for the set in force.
  void leseVerteilersetDaten(ArtikelHandle set = 0);
  ArtikelHandle getZuleitungsArtikel() const { return eingang_; }  ///< The inlet, column 1.
  ArtikelHandle getVerteilersetSpalte4();
  /// Whether the set throttles its outlets itself, so that the ducts leaving it get no throttles.
  bool hatSetflagDruckverlustAusgang2();
  /// Brings this distributor and everything below it in line with the zone's sets.
  void aktualisiereVerteilerUndDurchlaesse();

  /// Chooses the feed set of a chained distributor for that flow, by default its own.
  void ermittleZuleitungsKanalset(std::optional<double> volumenstrom = std::nullopt);
  /// A chained distributor chooses its feed set again, and its own set unless one is stored.
  void pruefeFolgeVerteiler();

  /// Keeps the set in force while it has room for the connection, else looks for a larger one.
  FreieAnschluesse ermittleVerteilerset(ArtikelHandle anschluss, double zusatzVolumenstrom = 0.0,
                                        int zusatzAnschluesse = 0);
  /// Whether the set in force, at its largest, has room for one more connection of that article.
  FreieAnschluesse pruefeVerteilerset(ArtikelHandle anschluss);
  /// Goes back to the smallest set that holds what is connected now.
  void pruefeSetWechsel();
  /// Drops or replaces stored sets that no longer fit the zone's ducts.
  void pruefeManuelleSets();
  /// The distributor sets that the user may choose here, in catalog order.
  std::vector<ArtikelHandle> sammleVerteilersetKandidaten();
  /// The feed sets that the user may choose for a sub-distributor.
  std::vector<ArtikelHandle> sammleKanalsetKandidaten() const;

  // Connections.

  /// The number of parallel feed ducts that the module article takes.
  int getAnzahlZuleitungen() const { return anzahlZuleitungen_; }
  void setAnzahlZuleitungen(int anzahl) { anzahlZuleitungen_ = anzahl; }
  /// Stands in for that number in getAnzahlAnschluesse() unless it is 0. Not saved.
  void setManuelleAnschlussanzahl(int anzahl) { manuelleAnschlussanzahl_ = anzahl; }
  /// The outlets that it occupies at the element that feeds it; a double duct counts twice if asked.
  int getAnzahlAnschluesse(bool mitKanalStatus);
  /// 2 for a double feed duct, else 1. Kept until it is reset.
  int getKanalStatus();
  void setzeKanalStatusZurueck() { kanalStatus_.reset(); }

  /// Refreshes the connections of the children, then the module article. The counts below rely on that.
  void aktualisiereAbgeleiteteDaten();
  int zaehleAnschluesseArt2();
  int zaehleAnschluesseZweiterArt();  ///< The outlets of kind 4 in use.
  int zaehleBlinddeckel() const;
  int summeDurchlassAnschluesse() const;

  // Articles.

  /// Chooses the module article for the flow, and with it the number of feed ducts.
  void berechneVerteilerArtikel();
  /// The modules needed for the connections and the flow. `inhalt` is the content table of the set.
  double getAnzahlModule(MatNode inhalt);
  /// The most modules that the set allows; -1 when that is not known.
  double getVerteilerKapazitaet();
  /// What the catalog's quantity rules are given for both sets.
  Kalkulationsgroessen getKalkulationswerte(MatNode inhalt, double kanallaenge);

  /// What the sets are evaluated for: the purposes differ only in a few named steps, listed with the
  /// evaluation.
  enum class Auswertung { Rechnung, Seite };
  /// Evaluates both sets. Without `mitKanallaenge`, quantities that depend on the feed's length see 0 m.
  /// With `texte` the descriptions on offer in both lists are recorded there.
  Artikellisten ermittleArtikel(bool mitKanallaenge = true, Auswertung zweck = Auswertung::Rechnung,
                                Anzeigetexte* texte = nullptr);
  /// Takes the throttles out of a feed list when the distributor above throttles its outlets itself.
  void entferneZuleitungsdrosseln(CRAVOArtikelliste& zuleitung) const;
  /// Sets the quantities of the throttle articles to the throttles in use.
  void uebertrageArtikelmengen();

  // Each evaluates the sets anew. An article is 0 when there is none.
  struct Module {
    ArtikelHandle artikel = 0;
    int anzahl = 0;
  };
  Module getArtikelMenge();
  ArtikelHandle getErsterZuleitungskanal();
  /// The first article of the class in the distributor set, or else in the feed set.
  ArtikelHandle hatArtikel(Klasse klasse, bool imVerteilerset);
  /// The summed quantity of the feed's articles of that class.
  double getMengeFuerArtikel(Klasse klasse);

  // The feed's ducts, at positions 1 and 2.

  double getKanalMenge();  ///< The whole length.
  ArtikelHandle getZuleitungsartikel(int position) const { return zuleitung_.getArtikelAn(position); }
  double getZuleitungslaengeAnPosition(int position) const { return zuleitung_.getLaengeAn(position); }
  bool hatZuleitungslaenge(int position) const { return zuleitung_.getLaengeAn(position) > 0.0; }
  double getZuleitungslaenge(ArtikelHandle artikel) const { return zuleitung_.getLaenge(artikel); }
  void setZuleitungslaengeAnPosition(int position, double laenge);
  void setZuleitungslaenge(ArtikelHandle artikel, double laenge);
  /// Takes ducts and lengths from the feed set as it evaluates now.
  void aktualisiereZuleitungsartikel();
  /// Carries the lengths over to the ducts of the list.
  void uebernehmeZuleitungsartikel(const CRAVOArtikelliste& zuleitung);

  // Flows. They, and the lists of connected elements behind them, are derived from the tree; within a
  // `Rechenstufe` once, otherwise on each call. There is nothing to refresh after a change.

  double berechneVolumenstrom();
  /// What passes through to the next distributor.
  double getEigenerVolumenstrom();
  /// What leaves through the single ducts.
  double summeVolumenstromKinder();

  // Losses and throttles. The results stand in the two parts.

  void berechneDruckverlustDaten(const Artikellisten& listen);
  void berechneDruckverlusteMitDrosseln(Drosselzustand zustand);
  /// Counts in place of the own loss, unless it is 0, for strands that only pass through.
  double getDurchschleifDruckverlust() const { return durchschleifDruckverlust_; }
  /// Makes the throttles of both lists, with the present flows and connected elements.
  void uebernehmeDrosselwerte(const Artikellisten& listen);
  /// Takes the articles of the class "Drossel" out of the quantities.
  void entferneDrosselArtikel();
  /// Deletes the throttles of both parts, with their quantities, and forgets the components.
  void loescheDrosseln();
  /// Deletes the throttles of the ducts that leave a set which throttles its outlets itself.
  void loescheDrosselnDerKinder();

  // Balancing. The terminals meant are all below the distributor.

  CLDurchlass* getDurchlassMitKleinsterDruckdifferenz() const;
  CLDurchlass* getDurchlassMinWert2() const;  ///< By the difference within the distributor.
  CLDurchlass* getUnguenstigsterDurchlass() const;
  /// Lets the feed throttles, then the distributor's own, absorb what all strands behind them have to spare.
  void verteileDurchlassDruckverlust(bool nurZuleitung);
  struct Abgleichschritt {
    bool dezentral = false;
    bool nurZuleitung = false;
  };
  /// The same; in decentral distribution only the distributor's own throttles are set.
  void verteileDruckverlustRekursiv(Abgleichschritt schritt);
  /// Sets the terminals' throttles so that the children match the distributor's worst strand.
  void sammleDrosselnDurchlaesse();

  // Balancing against the distributor's own worst strand, as speichereMaxStrangdruckverlust() found it.
  void speichereMaxStrangdruckverlust();
  void setzeDurchlassDrosselverluste(Drosselzustand zustand) const;
  void aktualisiereDurchlassDruckverluste() const;
  void stelleDurchlassDrosselnEin();
  void berechneDurchlassDrosseln();
  /// Strands with nothing to spare give up their throttles; the feed throttles of the row stay candidates.
  void berechneAlleDurchlaesseNeu() const;

  // Checks and parts list.

  /// True when the flow of the single ducts, with the extra flow, exceeds what the modules admit.
  bool pruefeMaxVolumenstrom(double zusatzVolumenstrom = 0.0);
  double getMaxVolumenstrom() const { return maxVolumenstrom_; }
  /// Whether more outlets of the kind are in use than the set has at its largest.
  bool istKapazitaetUeberschritten(Anschlussart art);
  /// Takes an article that a sub-distributor hands up.
  void addiereStuecklistenMenge(ArtikelHandle artikel, double menge, ArtikelFlags flags,
                                Stuecklistengruppe gruppe);

  std::string getDisplayName() const override;
  double GetValue(int index) override;
  bool SetValue(int index, double value) override;
  bool CanConnectTo(const CProElement& target) const override;
  bool CanInsertChild(const CProElement& child) const override;
  /// The child's number decides its place; `position` is not used.
  CProElement* InsertChild(ElementPtr&& child, int position = kDefaultPosition) override;
  CProElement* InsertNewChild(int position = kDefaultPosition) override;
  ElementPtr RemoveChild(CProElement& child) override;
  void Check(CalcMode mode) override;
  bool AddToStueckliste() override;
  void writeAttribute(CProAttBase& record) const override;

 private:
  /// The elements that the distributor feeds.
  struct Anschlusslisten {
    /// Through outlets of kind 2, and the next distributor of a chain.
    std::vector<Leitungselement*> durchgang;
    /// Through outlets of kind 4: those with two ducts first, distributors before terminals.
    std::vector<Leitungselement*> anschluesse;
  };
  using Zone = CRAVOZentralgeraetSettingsElex;
  struct Belegung;
  struct Setanfrage;
  struct Setwahl;

  void leseDatensatz(CProAttBase& record) override;
  Baumbild getBaumbild() const override { return Baumbild::Verteiler; }

  bool findePlatzFuerDurchlass();
  void richteDurchlassEin(CLDurchlass& durchlass) const;
  ArtikelHandle getRaumkanalAnschluss() const;

  CLVerteiler* getFolgeverteiler() const;
  ArtikelHandle ermittleFolgeVerteilerset();
  bool stehtInKette(const Zone& zone) const;
  Belegung ermittleBelegung(Anschlussart art, const Zone& zone);
  Anschlussart getAnschlussartFuer(ArtikelHandle anschluss, const Zone& zone) const;
  Setwahl waehleVerteilerset(const Setanfrage& anfrage);
  std::vector<ArtikelHandle> sammleSetsZurWahl(double volumenstrom, const Zone& zone);
  ArtikelHandle getVerlangterEingang(const Zone& zone);

  int zaehleAnschluesseFuerArtikel(ArtikelHandle anschluss, bool mitKanalStatus);
  int summeUnterverteilerAnschluesse(ArtikelHandle anschluss, bool mitKanalStatus);
  double getModuleNachAnschluessen(MatNode inhalt);
  Artikellisten werteSetsAus(double kanallaenge, const Zone& zone, Auswertung zweck = Auswertung::Rechnung,
                             Anzeigetexte* texte = nullptr);

  Anschlusslisten ermittleAnschlusslisten();
  Anschlusslisten sammleAnschlusslisten();
  Formteilstroeme ermittleStroeme();
  void berechneSetverluste(const CRAVOArtikelliste& liste, const Formteilstroeme& stroeme);
  void berechneDurchschleifverlust(const CRAVOArtikel& artikel, double volumenstrom);
  void berechneAusgangsverluste(const CRAVOArtikelliste& liste);
  void berechneZuleitungsverluste(const CRAVOArtikelliste& liste, double volumenstrom);
  double getLaengeDerZuleitung(const CRAVOArtikel& kanal) const;

  void pruefeGrenzen();
  void pruefeArtikel();
  bool pruefeZuleitungsdimension();
  bool pruefeModulanzahl();
  void meldeSetWechsel();
  void gibNachOben(const CRAVOArtikel& artikel, double menge, Stuecklistengruppe gruppe) const;
  void schreibeZeilen(const Stuecklistenzeilen& zeilen, const CRAVOArtikelliste& liste,
                      Stuecklistengruppe gruppe);

  // The connection articles of the set.
  ArtikelHandle eingang_ = 0;
  ArtikelHandle ausgang2_ = 0;
  ArtikelHandle ausgang4_ = 0;
  /// What the set choice found; it counts while no set is stored.
  ArtikelHandle berechnetesSet_ = 0;
  /// Of a chained distributor: the feed set chosen by flow, and the connection that it offers.
  ArtikelHandle kettenKanalset_ = 0;
  ArtikelHandle kettenAnschluss_ = 0;
  bool manuellGeaendert_ = false;

  int anzahlZuleitungen_ = 1;
  int manuelleAnschlussanzahl_ = 0;
  std::optional<int> kanalStatus_;
  Kanallaengen zuleitung_;

  double volumenstrom_ = 0.0;
  double maxVolumenstrom_ = 0.0;
  double durchschleifDruckverlust_ = 0.0;
  double maxStrangdruckverlust_ = 0.0;
  Sammelartikel gesammelt_;

  /// Kept while a calculation stage lasts.
  Stufenwert<Anschlusslisten> anschlusslisten_;
  Stufenwert<Formteilstroeme> stroeme_;

  /// The user is adding a child.
  bool fragt_ = false;
  /// The set of a chained distributor depends on its flow, and its flow on its set.
  bool waehltFolgeset_ = false;
};

}  // namespace ravo
