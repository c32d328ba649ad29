#include "ravo/design/DruckverlustCsv.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/common/Files.h"
#include "platform/common/Format.h"
#include "platform/common/Prompts.h"
#include "platform/common/Text.h"
#include "ravo/catalog/Artikeltexte.h"
#include "ravo/network/CLAusgang.h"
#include "ravo/network/CLDurchlass.h"
#include "ravo/network/CLTStueck.h"
#include "ravo/network/CLVerteiler.h"

// A line has seven fields: side, strand, element, quantity, component or throttle, value, unit.

namespace ravo {
namespace {

constexpr std::string_view kStandardname = "Druckverlustberechnung.csv";
constexpr std::string_view kPa = "Pa";
constexpr std::string_view kKubikmeterProStunde = "m³/h";

std::string mitKomma(std::string_view text) { return replaceAll(text, ".", ","); }
std::string zahl(double wert) { return mitKomma(formatText("%.2f", wert)); }

/// Appends the lines of the strand that ends at one terminal.
class Strangschreiber {
 public:
  Strangschreiber(const CLDurchlass& ende, std::vector<std::string>& zeilen)
      : ende_(ende), strangbauteile_(ende.getStrangbauteile()), zeilen_(zeilen) {}

  void schreibeCsvStrang() {
    zeilen_.push_back(";;;;Strangdruckverlust vor Abgleich;" +
                      zahl(ende_.getDrosselDruckverlust(kVorAbgleich)) + ";Pa");
    zeilen_.push_back(";;;;Strangdruckverlust nach Abgleich;" +
                      zahl(ende_.getDrosselDruckverlust(kNachAbgleich)) + ";Pa");
    schreibeDurchlass();
    if (const auto* davor = elementCast<CLDurchlass>(ende_.getParent())) schreibeZuleitung(*davor);

    for (CProElement* element : ende_.getPfad()) {
      if (auto* verteiler = elementCast<CLVerteiler>(element)) schreibeCsvVerteiler(*verteiler);
      if (auto* tstueck = elementCast<CLTStueck>(element)) schreibeCsvTStueck(*tstueck);
    }
    zeilen_.emplace_back("\r\n");
  }

 private:
  struct Kanal {
    std::string_view abstand;
    double laenge = 0.0;
    /// Of parallel ducts; a T-piece states none.
    std::optional<int> anzahl;
    double einfach = 0.0;
    double gesamt = 0.0;
  };

  void schreibeDurchlass() {
    const SetTeil& teil = ende_.eigenTeil();
    schreibeKopf("Durchlass: " + ende_.getName(), ende_.getVolumenstrom());
    schreibeGroesse("Druckverlust Durchlass, einfach", teil.druckverlust);
    schreibeGroesse("Druckverlust Durchlass, gesamt", teil.druckverlustMitDrosseln);
    for (const CRAVOBautMitDruckverl& bauteil : teil.bauteile) schreibeCsvBauteil(bauteil);
    schreibeCsvDrosseln(teil.drosseln, ende_);
    schreibeLeerzeile();
    schreibeZuleitung(ende_);
  }

  void schreibeZuleitung(const CLDurchlass& durchlass) {
    const SetTeil& teil = durchlass.kanalTeil();
    schreibeCsvKanal({durchlass.istUntergeordnet() ? "Durchlass-Durchlass" : "Durchlass-Verteiler",
                      durchlass.getKanallaenge(), durchlass.getAnzahl(), teil.druckverlust,
                      teil.druckverlustMitDrosseln});
    schreibeKanalteile(teil, durchlass);
  }

  void schreibeCsvVerteiler(CLVerteiler& verteiler) {
    verteiler.berechneDruckverlusteMitDrosseln(kNachAbgleich);
    const SetTeil& teil = verteiler.eigenTeil();
    schreibeKopf("Verteiler: " + verteiler.getDisplayName(), verteiler.berechneVolumenstrom());
    schreibeGroesse("Druckverlust Verteiler, einfach", teil.druckverlust);
    schreibeGroesse("Druckverlust Verteiler, gesamt", teil.druckverlustMitDrosseln);
    schreibeGroesse("Druckverlust Verteiler, durchschleifend", verteiler.getDurchschleifDruckverlust());
    schreibeBauteileAmStrang(verteiler);
    schreibeCsvDrosseln(teil.drosseln, ende_);
    schreibeLeerzeile();

    const SetTeil& zuleitung = verteiler.kanalTeil();
    schreibeCsvKanal({verteiler.istUnterverteiler() ? "Verteiler-Verteiler" : "Verteiler-Lüftungsgerät",
                      verteiler.getKanalMenge(), verteiler.getAnzahlZuleitungen(), zuleitung.druckverlust,
                      zuleitung.druckverlustMitDrosseln});
    schreibeKanalteile(zuleitung, ende_);
  }

  void schreibeCsvTStueck(CLTStueck& tstueck) {
    schreibeKopf(formatText("T-Stück: %d", tstueck.getNummer()), tstueck.getVolumenstrom());
    schreibeGroesse("Druckverlust T-Stück, einfach", tstueck.eigenTeil().druckverlust);
    schreibeGroesse("Druckverlust T-Stück, gesamt", tstueck.eigenTeil().druckverlust);
    schreibeBauteileAmStrang(tstueck);
    schreibeLeerzeile();

    const double verlust = tstueck.kanalTeil().druckverlust;
    schreibeCsvKanal({tstueck.istErstesTStueckDesParents() ? "T-Stück-Lüftungsgerät" : "T-Stück-T-Stück",
                      tstueck.getKanalMenge(), std::nullopt, verlust, verlust});
    schreibeLeerzeile();
  }

  void schreibeCsvKanal(const Kanal& kanal) {
    schreibeGroesse(formatText("Abstand %s:", kanal.abstand), kanal.laenge, "m");
    if (kanal.anzahl) zeilen_.push_back(formatText(";;;Anzahl Kanäle:;;%d;", *kanal.anzahl));
    schreibeGroesse("Druckverlust Luftkanal, einfach", kanal.einfach);
    schreibeGroesse("Druckverlust Luftkanal, gesamt", kanal.gesamt);
    zeilen_.back() += "\r\n";
  }

  void schreibeKanalteile(const SetTeil& teil, const CLDurchlass& strang) {
    for (const CRAVOBautMitDruckverl& bauteil : teil.bauteile) schreibeCsvBauteil(bauteil);
    schreibeCsvDrosseln(teil.drosseln, strang);
    schreibeLeerzeile();
  }

  /// Leaves out the components that lie in the element's other branches.
  void schreibeBauteileAmStrang(const Leitungselement& element) {
    for (const CRAVOBautMitDruckverl& bauteil : element.eigenTeil().bauteile) {
      const bool gemeinsam = bauteil.elemente.size() == 1 && bauteil.gehoertZu(element);
      const bool imZweig = std::ranges::find(strangbauteile_, &bauteil) != strangbauteile_.end();
      if (gemeinsam || imZweig || strangbauteile_.empty()) schreibeCsvBauteil(bauteil);
    }
  }

  void schreibeCsvBauteil(const CRAVOBautMitDruckverl& bauteil) {
    schreibeArtikelwert(getArtikelText(bauteil.artikel), bauteil.volumenstrom, kKubikmeterProStunde);
    schreibeArtikelwert({}, bauteil.druckverlust);
  }

  void schreibeCsvDrosseln(const Drosselliste& drosseln, const CLDurchlass& strang) {
    for (const auto& drossel : drosseln) {
      if (!drossel->aktiv || !strang.hatDrossel(drossel.get())) continue;
      const std::string text = getArtikelText(drossel->artikel);
      schreibeArtikelwert(text + ", Volumenstrom", drossel->volumenstrom, kKubikmeterProStunde);
      schreibeArtikelwert(text + ", offen", drossel->getDruckverlust(kDrosselnOffen));
      schreibeArtikelwert(text + ", eingestellt, Stellung: " + drossel->getStellungText(),
                          drossel->getDruckverlust(kNachAbgleich));
      schreibeLeerzeile();
    }
  }

  void schreibeKopf(std::string_view element, double volumenstrom) {
    zeilen_.push_back(formatText(";;%s;;;;", csvText(element)));
    schreibeGroesse("Gesamtvolumenstrom", volumenstrom, kKubikmeterProStunde);
  }

  void schreibeGroesse(std::string_view groesse, double wert, std::string_view einheit = kPa) {
    zeilen_.push_back(formatText(";;;%s;; %s;%s", groesse, zahl(wert), einheit));
  }

  void schreibeArtikelwert(std::string_view text, double wert, std::string_view einheit = kPa) {
    const std::string feld = csvText(replaceAll(mitKomma(text), "\r\n", ","));
    zeilen_.push_back(formatText(";;;;%s; %s;%s", feld, zahl(wert), einheit));
  }

  void schreibeLeerzeile() { zeilen_.emplace_back(); }

  const CLDurchlass& ende_;
  std::vector<const CRAVOBautMitDruckverl*> strangbauteile_;
  std::vector<std::string>& zeilen_;
};

std::vector<std::string> schreibeCsvSeite(const CLAusgang& ausgang) {
  std::vector<std::string> zeilen;
  int strang = 0;
  for (const CLDurchlass& durchlass : ausgang.descendants<CLDurchlass>()) {
    if (!durchlass.hatRaum()) continue;
    zeilen.push_back(formatText("%s;;;;;;", getSeitenname(ausgang.getSeite())));
    zeilen.push_back(formatText(";Strang %d;;;;;", ++strang));
    Strangschreiber(durchlass, zeilen).schreibeCsvStrang();
  }
  return zeilen;
}

}  // namespace

void schreibeDruckverlustCsv(const CLAusgang& ausgang, std::string_view dateiname) {
  const std::string pfad = joinPath(tempFolder(), dateiname.empty() ? kStandardname : dateiname);
  std::string inhalt;
  for (const std::string& zeile : schreibeCsvSeite(ausgang)) inhalt += zeile + "\r\n";

  if (const Status status = writeFile(pfad, inhalt)) {
    prompts().openFile(pfad, WhenUnopened::Report);
  } else {
    showFailure(status.reason());
  }
}

}  // namespace ravo
