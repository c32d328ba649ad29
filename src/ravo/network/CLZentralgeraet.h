#pragma once

#include "ravo/catalog/Seite.h"
#include "ravo/network/Netzelement.h"
#include "ravo/network/SetTeil.h"
#include "ravo/network/Stuecklistenzeilen.h"
#include "ravo/settings/Begriffe.h"

namespace ravo {

class CLAusgang;

/// Which of its articles a central unit writes into the parts list.
enum class Stuecklistenmodus {
  Alles = 0,
  GeraeteUndBedienelemente = 1,
  Zubehoer = 2,
  Geraete = 3,
  Bedienelemente = 4,
};

/// The evaluated sets of a central unit.
struct Geraetelisten {
  CRAVOArtikelliste geraet;
  CRAVOArtikelliste aussenluft;
  CRAVOArtikelliste fortluft;
};

/// The ventilation device of one zone and the root of that zone's duct network. Its children are its four
/// outlets, its location is the zone element, and its sets and quantities are held by the zone's settings.
/// A side flag is true for supply air, and for the outdoor air that becomes it.
class CLZentralgeraet : public Netzelement {
 public:
  static constexpr enProType kType = Typ::Zentralgeraet;
  static constexpr std::string_view kKey = "RAVOZENTRALGERAET";

  CLZentralgeraet();
  ~CLZentralgeraet() override;

  void erzeugeAusgaenge();
  /// The supply-air or extract-air outlet; with `innen` false the outdoor-air or exhaust-air outlet.
  CLAusgang* getAusgang(Seite seite, bool innen = true) const;

  // In m³/h.
  double getVolumenstrom(Seite seite) const;
  double getZuluftVolumenstrom() const { return getVolumenstrom(Seite::Zuluft); }

  /// Whether the zone had decentral distribution when it was last looked at; tells when that changes.
  bool warDezentral() const { return warDezentral_; }
  void setDezentral(bool dezentral) { warDezentral_ = dezentral; }

  /// In decentral distribution: chooses the sets of the chained distributors again.
  void aktualisiereVerteiler();
  /// Creates the outdoor/exhaust-air components that the zone asks for and that are missing.
  void aktualisiereBeideSeiten();
  void aktualisiereSeite(Seite seite);
  void entferneAULFOLBauteil(Seite seite);

  /// Whether the unit, or a distributor or terminal below it, has a message.
  bool hatFehler() const;

  /// How one of the unit's sets is evaluated at that flow. Without zone settings it names no table.
  Setauswertung getSetauswertung(Geraeteteil teil, double volumenstrom) const;
  Geraetelisten ermittleArtikel();
  ArtikelHandle getKanalArtikel(Seite seite);
  /// The first article of the class in the device's set, or in the duct set of a side; 0 when there is none.
  ArtikelHandle getGeraeteArtikel(Klasse klasse);
  ArtikelHandle getArtikelFuerSeite(Klasse klasse, Seite seite);

  /// Computes the losses of the unit's own articles.
  void sammleArtikel(const Geraetelisten& listen);
  // Their results: only the components and the losses of these parts are filled.
  const SetTeil& geraeteTeil() const { return geraet_; }
  const SetTeil& kanalTeil(Seite seite) const { return seite == Seite::Zuluft ? aussenluft_ : fortluft_; }
  /// In Pa: the unit's duct of that side and the component at its end.
  double getDruckverlustAussenFortluft(Seite seite) const;

  void setModus(Stuecklistenmodus modus) { modus_ = modus; }
  /// Takes an article that a distributor hands up. It is listed, once, with the unit's accessories.
  void addiereVerteilerArtikel(ArtikelHandle artikel, double menge, ArtikelFlags flags,
                               Stuecklistengruppe gruppe);

  bool CanInsertChild(const CProElement& child) const override;
  CProElement* InsertChild(ElementPtr&& child, int position = kDefaultPosition) override;
  void Check(CalcMode mode) override;
  bool AddToStueckliste() override;
  void writeAttribute(CProAttBase& record) const override;

 private:
  void leseDatensatz(CProAttBase& record) override;
  Baumbild getBaumbild() const override { return Baumbild::Zentralgeraet; }
  static void felder(auto& geraet, auto& satz);

  bool hatVierAusgaenge() const;
  void bestimmeAusgangsart(CLAusgang& neuer) const;
  void sortiereVerteilerDerAusgaenge();
  bool weichtVomLueftungskonzeptAb() const;
  void pruefeLueftungskonzept();
  void pruefeZone();
  bool pruefeMaxVolumenstrom() const;
  void pruefeVolumenstroeme();

  /// Only carried through the record.
  double gespeicherterWert_ = 0.0;
  bool ausgaengeErzeugt_ = false;
  bool warDezentral_ = false;
  SetTeil geraet_;
  SetTeil aussenluft_;
  SetTeil fortluft_;
  Sammelartikel gesammelt_;
  Stuecklistenmodus modus_ = Stuecklistenmodus::Alles;
};

}  // namespace ravo
