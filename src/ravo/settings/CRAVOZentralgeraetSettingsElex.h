#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host/CProElex.h"
#include "ravo/catalog/Flags.h"
#include "ravo/catalog/Seite.h"
#include "ravo/catalog/Typen.h"
#include "ravo/settings/Begriffe.h"

namespace ravo {

class CLZentralgeraet;
struct Drosselzustand;
class Zeile;

/// The settings of one ventilation zone: the device and the article set of each part of the network, how the
/// air is distributed, and the results of the last calculation. Every building part above the rooms carries
/// such an object; those of the current zone level count.
class CRAVOZentralgeraetSettingsElex : public CProElex {
 public:
  static constexpr std::string_view kKey = "RAVOZENTRALGERAETSETTINGS";

  /// What the calculation has found for the supply or the extract side. Not saved.
  struct Druckergebnis {
    double maxStrangdruckverlust = 0.0;      ///< Pa
    double verfuegbarerExternerDruck = 0.0;  ///< Pa
    bool externerDruckOk = true;
  };

  /// Which kinds of element an operation applies to.
  struct Elementarten {
    bool verteiler = false;
    bool durchlaesse = false;
  };

  CRAVOZentralgeraetSettingsElex() : CProElex(kKey) {}

  bool readAttribute(std::string_view key, CProAttBase& record) override;
  void writeAttribute(CProAttBase& record) const override;
  void OnChanged() override { aktualisiereNetzNachAenderung(); }
  void Calc(CalcMode mode) override;

  /// Puts every field back to its default.
  void initialisiere();
  /// The zone's central unit; null when it has none yet.
  CLZentralgeraet* getZentralgeraet() const;

  // The choices.

  /// 0 for none.
  ArtikelHandle getArtikelsetId(Abschnitt abschnitt) const;
  void setArtikelsetId(ArtikelHandle set, Abschnitt abschnitt);
  bool hatGeraet() const { return getArtikelsetId(Abschnitt::Geraet) != 0; }

  // The quantities that the user has entered, and the alternatives chosen.
  MengenMap& mengen(Geraeteteil teil) { return daten_.mengen[static_cast<std::size_t>(teil)]; }
  const MengenMap& mengen(Geraeteteil teil) const { return daten_.mengen[static_cast<std::size_t>(teil)]; }
  AuswahlMap& auswahl(Geraeteteil teil) { return daten_.auswahl[static_cast<std::size_t>(teil)]; }
  const AuswahlMap& auswahl(Geraeteteil teil) const { return daten_.auswahl[static_cast<std::size_t>(teil)]; }

  /// Whether sub-distributors are used. A zone without a device takes that from the preset.
  bool ermittleUnterverteilung();
  void setUnterverteilung(bool an) { system_.unterverteilung = an; }

  // Where the outdoor and the exhaust air pass the envelope; with none of these, through a pitched roof.
  bool getAussenluftWanddurchfuehrung() const { return system_.aussenluft.wand; }
  void setAussenluftWanddurchfuehrung(bool an) { system_.aussenluft.wand = an; }
  bool getAussenluftFlachdach() const { return system_.aussenluft.flachdach; }
  void setAussenluftFlachdach(bool an) { system_.aussenluft.flachdach = an; }
  bool getAussenluftErdwaerme() const { return system_.aussenluft.erdwaerme; }
  void setAussenluftErdwaerme(bool an) { system_.aussenluft.erdwaerme = an; }
  bool getFortluftWanddurchfuehrung() const { return system_.fortluft.wand; }
  void setFortluftWanddurchfuehrung(bool an) { system_.fortluft.wand = an; }
  bool getFortluftFlachdach() const { return system_.fortluft.flachdach; }
  void setFortluftFlachdach(bool an) { system_.fortluft.flachdach = an; }
  /// The side's choices as one: wall and flat roof go before the ground heat exchanger.
  Durchfuehrungsart getDurchfuehrungsart(Seite seite) const;
  void setDurchfuehrungsart(Seite seite, Durchfuehrungsart art);
  /// What an article of the side's duct set must carry to be built in.
  ArtikelFlags getPflichtFlags(Seite seite) const;
  /// The set flag of the side's component: a ground heat exchanger goes before wall and roof.
  SetFlag getDurchfuehrungsFlag(Seite seite) const;

  /// Supply terminals sit in the floor or low in the wall, not at the ceiling.
  bool getZuluftFussbodenWanddurchlass() const { return daten_.zuluftFussbodenWanddurchlass; }
  void setZuluftFussbodenWanddurchlass(bool an) { daten_.zuluftFussbodenWanddurchlass = an; }
  /// Only saved and copied.
  bool getZusatzoption() const { return daten_.zusatzoption; }
  void setZusatzoption(bool an) { daten_.zusatzoption = an; }

  /// In decentral distribution each building part of this level gets a distributor.
  Zonenebene getLueftungszonenModus() const { return daten_.dezentraleEbene; }
  void setLueftungszonenModus(Zonenebene ebene) { daten_.dezentraleEbene = ebene; }
  bool getDezentraleVerteilungErlaubt() const { return system_.dezentralErlaubt; }
  void setDezentraleVerteilungErlaubt(bool erlaubt) { system_.dezentralErlaubt = erlaubt; }
  /// The type of the building parts that get a sub-distributor each.
  enProType getUnterverteilungsEbene() const { return daten_.unterverteilungsEbene; }
  void setUnterverteilungsEbene(enProType typ) { daten_.unterverteilungsEbene = typ; }

  bool istAktiv() const { return daten_.aktiv; }
  void setAktiv(bool aktiv) { daten_.aktiv = aktiv; }
  /// Set when the user cancels the choice of a device: no room gets terminals until the next recalculation.
  bool istNeuberechnungNoetig() const { return daten_.neuberechnungNoetig; }
  void setNeuberechnungNoetig(bool noetig = true) { daten_.neuberechnungNoetig = noetig; }

  /// The catalog's flow limits are multiplied by 1 + factor. 0 while the factor is not valid.
  double getAnpassungsfaktor() const { return system_.faktorGueltig ? system_.anpassungsfaktor : 0.0; }
  void setAnpassungsfaktor(double faktor) { system_.anpassungsfaktor = faktor; }
  bool istAnpassungsfaktorGueltig() const { return system_.faktorGueltig; }
  void setAnpassungsfaktorGueltig(bool gueltig) { system_.faktorGueltig = gueltig; }
  /// The preset's highest air velocity in m/s, as of the last takeover.
  double getPresetWertDerZone() const { return system_.presetWert; }

  // Printed below the plan.
  const std::string& getKommentarLinks() const { return daten_.kommentarLinks; }
  void setKommentarLinks(std::string text) { daten_.kommentarLinks = std::move(text); }
  const std::string& getKommentarRechts() const { return daten_.kommentarRechts; }
  void setKommentarRechts(std::string text) { daten_.kommentarRechts = std::move(text); }

  // Cells of the chosen sets. Each gives 0 when the set or its table is missing.

  /// A connection article of a duct set.
  static ArtikelHandle leseSetEigenschaft(ArtikelHandle set, MatNode katalog, int spalte);
  ArtikelHandle getSetEigenschaft(Abschnitt abschnitt, MatNode katalog, int spalte) const;
  ArtikelHandle getGeraeteEigenschaft(int spalte) const;
  /// Whether any duct set of the catalog has one of the flags.
  static bool hatSetMitFlag(SetFlags maske);
  /// The first set for the section that has the article in the column, and one of the flags.
  static ArtikelHandle findeSetZeile(ArtikelHandle artikel, Abschnitt abschnitt, SetFlags maske, int spalte);
  ArtikelHandle getDezentralesHauptkanalset() const;
  /// The T-piece set that fits the main distribution duct.
  ArtikelHandle getTStueckSetZeile() const;

  // Device takeover and set choice.

  /// Derives the sets from the device: from the preset's row, or with manual settings by fitting them to
  /// each other. A device that the preset does not list switches the project to manual settings.
  /// Next to free while nothing has changed.
  void uebernehmeZentralgeraetDaten();
  bool pruefeGeraetImPreset(ArtikelHandle geraet) const;
  /// Replaces each set that does not fit the one before it, from the device outwards.
  void pruefeSetauswahl();
  /// The penetrations that the preset's duct sets of the two sides are made for.
  void uebernehmeAussenluftDurchfuehrung() { uebernehmeDurchfuehrung(Seite::Zuluft); }
  void uebernehmeFortluftDurchfuehrung() { uebernehmeDurchfuehrung(Seite::Abluft); }
  void uebernehmeDezentraleVerteilungAusPreset();
  /// Chooses the sets of the outdoor- and exhaust-air components.
  void ermittleBauteilsets();
  void ermittleBauteilsetsSeite(Seite seite);
  bool istBauteilAnSeiteGefordert(Seite seite) const;
  /// Whether sub-distribution is possible behind the chosen central distributor.
  bool pruefeZentralverteilerSet() const;
  /// The sections, in their order along the air path, whose connection does not fit; empty when all do.
  std::vector<Abschnitt> pruefeAnschlussdimensionen();
  /// Forgets the user's entries for articles that the chosen sets no longer hold.
  void aktualisiereArtikellisten();
  /// The same for one section's maps; only the device and the two outdoor legs have such entries.
  void bereinigeArtikelMaps(MatNode katalog, Abschnitt abschnitt, AuswahlMap& auswahl,
                            MengenMap& mengen) const;

  // Decentral distribution: distributors chained one behind the other.

  bool istZentralverteilerDezentral() const;
  /// Whether the zone uses it: the set is made for it, and it is allowed.
  bool istSetVerfuegbar() const;
  /// As istZentralverteilerDezentral(), and the side's first distributor has such a set too.
  bool istDezentralFuerSeite(Seite seite) const;
  bool istSetVerfuegbarFuer(Seite seite) const;

  // The zone's rooms and its concept.

  /// The design flow of the zone's supply rooms in m³/h.
  double summeRaumdaten();
  /// Whether the concept of the building part is one that the module can design.
  static bool istAuslegungProNutzungseinheit(const CProElement* element);
  bool pruefeAuslegungProNutzungseinheit() const { return istAuslegungProNutzungseinheit(getOwner()); }
  bool gehoertZurLueftungszonenebene() const;

  // Bringing the network in line after the user has changed the settings.

  void aktualisiereNetzNachAenderung();
  /// Creates, replaces or removes the outdoor- and exhaust-air components.
  void aktualisiereAussenFortluftBauteile();
  /// Resets the duct data of those elements whose duct set follows the zone's.
  void uebernehmeDialogEinstellungen(Elementarten geaendert);
  void pruefeDurchlassRaeume();

  // Pressure-loss calculation and balancing.

  Druckergebnis& ergebnis(Seite seite) { return seite == Seite::Zuluft ? daten_.zuluft : daten_.abluft; }
  const Druckergebnis& ergebnis(Seite seite) const {
    return seite == Seite::Zuluft ? daten_.zuluft : daten_.abluft;
  }
  double getMaxStrangdruckverlust(Seite seite) const { return ergebnis(seite).maxStrangdruckverlust; }
  double getVerfuegbarerExternerDruck(Seite seite) const { return ergebnis(seite).verfuegbarerExternerDruck; }
  bool istExternerDruckOk(Seite seite) const { return ergebnis(seite).externerDruckOk; }

  /// A step of the design. With `csv` each balancing stage is written to a file.
  void berechneDruckverlusteUndAbgleich(bool csv);
  void ermittleArtikelDesNetzes();
  void berechneStrangdruckverluste(Drosselzustand zustand);
  void aktualisiereDruckdifferenzen(Seite seite);
  bool pruefeExternenDruck(Seite seite);
  /// What the device admits at the design flow, in Pa.
  std::optional<double> getMaxExternerDruck(Seite seite);
  double getErforderlicherExternerDruck();
  bool hatDezentraleVerteiler(Seite seite) const;
  /// The flow of intensive ventilation in m³/h.
  double getAuslegungsVolumenstrom();
  /// The duct length in m of the outdoor- or exhaust-air leg.
  double getKanalMenge(Seite seite) const;
  void setzeKanalMenge(Seite seite, double laenge);
  /// Deletes the throttles of all ducts, and those of the named elements' own sets.
  void loescheDrosseln(Elementarten auchEigene);
  void schreibeVerteilerArtikellisten();
  void entferneDurchlaesseOhneArtikel();

 private:
  struct Durchfuehrung {
    bool wand = true;
    bool flachdach = false;
    bool erdwaerme = false;

    bool operator==(const Durchfuehrung&) const = default;
  };

  /// All fields that the takeover reads or writes.
  struct System {
    std::array<ArtikelHandle, static_cast<std::size_t>(Abschnitt::Bedienelement) + 1> sets{};
    Durchfuehrung aussenluft;
    Durchfuehrung fortluft;
    bool unterverteilung = false;
    bool dezentralErlaubt = true;
    bool faktorGueltig = false;
    double anpassungsfaktor = 0.0;
    double presetWert = 0.0;

    ArtikelHandle& set(Abschnitt abschnitt) { return sets[static_cast<std::size_t>(abschnitt)]; }
    ArtikelHandle set(Abschnitt abschnitt) const { return sets[static_cast<std::size_t>(abschnitt)]; }
    bool operator==(const System&) const = default;
  };

  struct Daten {
    std::array<MengenMap, kAnzahlGeraeteteile> mengen;
    std::array<AuswahlMap, kAnzahlGeraeteteile> auswahl;
    /// Only saved.
    ArtikelHandle weitererArtikel = 0;
    double sollVolumenstrom = 0.0;
    bool zuluftFussbodenWanddurchlass = false;
    bool zusatzoption = false;
    bool aktiv = false;
    bool neuberechnungNoetig = false;
    Zonenebene dezentraleEbene = Zonenebene::Geschoss;
    enProType unterverteilungsEbene = ProType::Floor;
    Druckergebnis zuluft;
    Druckergebnis abluft;
    std::string kommentarLinks;
    std::string kommentarRechts;
  };

  /// Everything on which the outcome of a takeover depends.
  struct Uebernahmestand {
    System system;
    std::uint64_t katalogRevision = 0;
    MatNode katalog = 0;
    ArtikelHandle preset = 0;
    unsigned meldungsrunde = 0;
    const CLZentralgeraet* zentralgeraet = nullptr;
    bool zentralgeraetDezentral = false;

    bool operator==(const Uebernahmestand&) const = default;
  };

  static void felder(auto& system, auto& daten, auto& satz);

  /// The row of the section's set in the project's catalog.
  Zeile setZeile(Abschnitt abschnitt) const;
  Uebernahmestand uebernahmestand() const;
  void uebernehmeGeraet();
  void uebernehmePreset();
  void uebernehmeDurchfuehrung(Seite seite);
  void merkeDezentraleVerteilung() const;
  void passeAussenkanalAn(Seite seite);
  void passeVerteilungAn();
  void waehleZentralverteilerset();
  void meldeSetfehler(const std::string& text);
  void passeEbenenAn();
  void passeDezentraleEbeneAn();
  void passeUnterverteilungsEbeneAn();
  /// Gives the sub-distributors, or else the central distributors, a new location where theirs is not valid.
  void pruefeVerteilerLagen(bool unterverteiler);
  static void setzeKanalsetsZurueck(const CLZentralgeraet& geraet, Seite seite, Elementarten geaendert);
  void pruefeZone();

  System system_;
  Daten daten_;
  /// A state that the takeover was seen to leave as it is.
  std::optional<Uebernahmestand> uebernommen_;
  /// The errors of the set choice that are on the host's list, and the round of that list.
  std::vector<std::string> gemeldet_;
  unsigned meldungsrunde_ = 0;
};

}  // namespace ravo
