#include "ravo/design/DruckverlustCsv.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/common/Files.h"
#include "platform/common/Prompts.h"
#include "platform/common/Text.h"
#include "ravo/catalog/Artikeltexte.h"
#include "ravo/network/CLAusgang.h"
#include "ravo/network/CLDurchlass.h"
#include "ravo/network/CLTStueck.h"
#include "ravo/network/CLVerteiler.h"

// A line has seven fields: side, strand, element, quantity, component or throttle, value, unit. Numbers and
// article texts get a decimal comma; names of elements keep their points.

namespace ravo {
namespace {

constexpr std::string_view kStandardname = "Druckverlustberechnung.csv";
constexpr std::string_view kZeilenende = "\r\n";
constexpr std::string_view kPa = "Pa";
constexpr std::string_view kKubikmeterProStunde = "m³/h";

std::string mitKomma(std::string_view text) { return replaceAll(text, ".", ","); }

/// An article text as one field: a comma for each point and for each line break of a text of several lines.
std::string artikelfeld(std::string_view text) { return csvText(replaceAll(mitKomma(text), "\r\n", ",")); }

/// The text of the file as it grows, and the fields that recur on many strands, made once: the texts of the
/// few articles, and the names of the distributors and T-pieces that the strands behind them share.
struct Csvdatei {
  std::string inhalt;
  std::unordered_map<ArtikelHandle, std::string> artikelfelder;
  std::unordered_map<const CProElement*, std::string> elementfelder;
};

/// Appends the lines of the strand that ends at one terminal to the file.
class Strangschreiber {
 public:
  Strangschreiber(const CLDurchlass& ende, Csvdatei& datei)
      : ende_(ende),
        strangdrosseln_(ende.getStrangdrosseln()),
        strangbauteile_(ende.getStrangbauteile()),
        datei_(datei),
        inhalt_(datei.inhalt) {
    // Looked up for every component of every element on the path.
    std::ranges::sort(strangbauteile_);
  }

  void schreibeCsvStrang() {
    schreibeStrangdruckverlust("Strangdruckverlust vor Abgleich", kVorAbgleich);
    schreibeStrangdruckverlust("Strangdruckverlust nach Abgleich", kNachAbgleich);
    schreibeDurchlass();
    if (const auto* davor = elementCast<CLDurchlass>(ende_.getParent())) {
      schreibeZuleitung(*davor, davor->getStrangdrosseln());
    }

    for (CProElement* element : ende_.getPfad()) {
      if (auto* verteiler = elementCast<CLVerteiler>(element)) schreibeCsvVerteiler(*verteiler);
      if (auto* tstueck = elementCast<CLTStueck>(element)) schreibeCsvTStueck(*tstueck);
    }
    // Two empty lines end the strand.
    schreibeLeerzeile();
    schreibeLeerzeile();
  }

 private:
  using Drosseln = std::vector<CLDrosselelement*>;

  struct Kanal {
    std::string_view abstand;
    double laenge = 0.0;
    /// Of parallel ducts; a T-piece states none.
    std::optional<int> anzahl;
    double einfach = 0.0;
    double gesamt = 0.0;
  };

  void schreibeStrangdruckverlust(std::string_view groesse, Drosselzustand zustand) {
    inhalt_.append(";;;;").append(groesse).append(";");
    schreibeWert(ende_.getDrosselDruckverlust(zustand), kPa);
  }

  void schreibeDurchlass() {
    const SetTeil& teil = ende_.eigenTeil();
    schreibeKopf(csvText("Durchlass: " + ende_.getName()), ende_.getVolumenstrom());
    schreibeGroesse("Druckverlust Durchlass, einfach", teil.druckverlust);
    schreibeGroesse("Druckverlust Durchlass, gesamt", teil.druckverlustMitDrosseln);
    for (const CRAVOBautMitDruckverl& bauteil : teil.bauteile) schreibeCsvBauteil(bauteil);
    schreibeCsvDrosseln(teil.drosseln, strangdrosseln_);
    schreibeLeerzeile();
    schreibeZuleitung(ende_, strangdrosseln_);
  }

  /// `strangdrosseln` are those of the terminal's own strand.
  void schreibeZuleitung(const CLDurchlass& durchlass, const Drosseln& strangdrosseln) {
    const SetTeil& teil = durchlass.kanalTeil();
    schreibeCsvKanal(
        {durchlass.istUntergeordnet() ? "Abstand Durchlass-Durchlass:" : "Abstand Durchlass-Verteiler:",
         durchlass.getKanallaenge(), durchlass.getAnzahl(), teil.druckverlust, teil.druckverlustMitDrosseln});
    schreibeKanalteile(teil, strangdrosseln);
  }

  void schreibeCsvVerteiler(CLVerteiler& verteiler) {
    verteiler.berechneDruckverlusteMitDrosseln(kNachAbgleich);
    const SetTeil& teil = verteiler.eigenTeil();
    schreibeKopf(elementfeld(verteiler, [&] { return "Verteiler: " + verteiler.getDisplayName(); }),
                 verteiler.berechneVolumenstrom());
    schreibeGroesse("Druckverlust Verteiler, einfach", teil.druckverlust);
    schreibeGroesse("Druckverlust Verteiler, gesamt", teil.druckverlustMitDrosseln);
    schreibeGroesse("Druckverlust Verteiler, durchschleifend", verteiler.getDurchschleifDruckverlust());
    schreibeBauteileAmStrang(verteiler);
    schreibeCsvDrosseln(teil.drosseln, strangdrosseln_);
    schreibeLeerzeile();

    const SetTeil& zuleitung = verteiler.kanalTeil();
    schreibeCsvKanal(
        {verteiler.istUnterverteiler() ? "Abstand Verteiler-Verteiler:" : "Abstand Verteiler-Lüftungsgerät:",
         verteiler.getKanalMenge(), verteiler.getAnzahlZuleitungen(), zuleitung.druckverlust,
         zuleitung.druckverlustMitDrosseln});
    schreibeKanalteile(zuleitung, strangdrosseln_);
  }

  void schreibeCsvTStueck(CLTStueck& tstueck) {
    schreibeKopf(elementfeld(tstueck, [&] { return "T-Stück: " + std::to_string(tstueck.getNummer()); }),
                 tstueck.getVolumenstrom());
    schreibeGroesse("Druckverlust T-Stück, einfach", tstueck.eigenTeil().druckverlust);
    schreibeGroesse("Druckverlust T-Stück, gesamt", tstueck.eigenTeil().druckverlust);
    schreibeBauteileAmStrang(tstueck);
    schreibeLeerzeile();

    const double verlust = tstueck.kanalTeil().druckverlust;
    schreibeCsvKanal(
        {tstueck.istErstesTStueckDesParents() ? "Abstand T-Stück-Lüftungsgerät:" : "Abstand T-Stück-T-Stück:",
         tstueck.getKanalMenge(), std::nullopt, verlust, verlust});
    schreibeLeerzeile();
  }

  void schreibeCsvKanal(const Kanal& kanal) {
    schreibeGroesse(kanal.abstand, kanal.laenge, "m");
    if (kanal.anzahl) {
      inhalt_.append(";;;Anzahl Kanäle:;;")
          .append(std::to_string(*kanal.anzahl))
          .append(";")
          .append(kZeilenende);
    }
    schreibeGroesse("Druckverlust Luftkanal, einfach", kanal.einfach);
    schreibeGroesse("Druckverlust Luftkanal, gesamt", kanal.gesamt);
    schreibeLeerzeile();
  }

  void schreibeKanalteile(const SetTeil& teil, const Drosseln& strangdrosseln) {
    for (const CRAVOBautMitDruckverl& bauteil : teil.bauteile) schreibeCsvBauteil(bauteil);
    schreibeCsvDrosseln(teil.drosseln, strangdrosseln);
    schreibeLeerzeile();
  }

  /// Leaves out the components that lie in the element's other branches.
  void schreibeBauteileAmStrang(const Leitungselement& element) {
    for (const CRAVOBautMitDruckverl& bauteil : element.eigenTeil().bauteile) {
      const bool gemeinsam = bauteil.elemente.size() == 1 && bauteil.gehoertZu(element);
      const bool imZweig = std::ranges::binary_search(strangbauteile_, &bauteil);
      if (gemeinsam || imZweig || strangbauteile_.empty()) schreibeCsvBauteil(bauteil);
    }
  }

  void schreibeCsvBauteil(const CRAVOBautMitDruckverl& bauteil) {
    auto [feld, neu] = datei_.artikelfelder.try_emplace(bauteil.artikel);
    if (neu) feld->second = artikelfeld(getArtikelText(bauteil.artikel));
    schreibeArtikelwert(feld->second, bauteil.volumenstrom, kKubikmeterProStunde);
    schreibeArtikelwert({}, bauteil.druckverlust);
  }

  /// Only the throttles that lie on the strand of the terminal whose `strangdrosseln` they are.
  void schreibeCsvDrosseln(const Drosselliste& drosseln, const Drosseln& strangdrosseln) {
    for (const auto& drossel : drosseln) {
      const bool amStrang = std::ranges::find(strangdrosseln, drossel.get()) != strangdrosseln.end();
      if (!drossel->istAktiv() || !amStrang) continue;
      const std::string text = getArtikelText(drossel->artikel);
      schreibeArtikelwert(artikelfeld(text + ", Volumenstrom"), drossel->volumenstrom, kKubikmeterProStunde);
      schreibeArtikelwert(artikelfeld(text + ", offen"), drossel->getDruckverlust(kDrosselnOffen));
      schreibeArtikelwert(artikelfeld(text + ", eingestellt, Stellung: " + drossel->getStellungText()),
                          drossel->getDruckverlust(kNachAbgleich));
      schreibeLeerzeile();
    }
  }

  const std::string& elementfeld(const CProElement& element, const auto& bezeichnung) {
    auto [feld, neu] = datei_.elementfelder.try_emplace(&element);
    if (neu) feld->second = csvText(bezeichnung());
    return feld->second;
  }

  void schreibeKopf(std::string_view feld, double volumenstrom) {
    inhalt_.append(";;").append(feld).append(";;;;").append(kZeilenende);
    schreibeGroesse("Gesamtvolumenstrom", volumenstrom, kKubikmeterProStunde);
  }

  void schreibeGroesse(std::string_view groesse, double wert, std::string_view einheit = kPa) {
    inhalt_.append(";;;").append(groesse).append(";; ");
    schreibeWert(wert, einheit);
  }

  void schreibeArtikelwert(std::string_view feld, double wert, std::string_view einheit = kPa) {
    inhalt_.append(";;;;").append(feld).append("; ");
    schreibeWert(wert, einheit);
  }

  /// The number with two decimals and a decimal comma, and the unit, which end the line.
  void schreibeWert(double wert, std::string_view einheit) {
    const std::size_t anfang = inhalt_.size();
    appendFixed(inhalt_, wert, 2);
    std::replace(inhalt_.begin() + static_cast<std::ptrdiff_t>(anfang), inhalt_.end(), '.', ',');
    inhalt_.append(";").append(einheit).append(kZeilenende);
  }

  void schreibeLeerzeile() { inhalt_.append(kZeilenende); }

  const CLDurchlass& ende_;
  /// Looked up for every throttle of the elements on the path.
  const Drosseln strangdrosseln_;
  std::vector<const CRAVOBautMitDruckverl*> strangbauteile_;
  Csvdatei& datei_;
  std::string& inhalt_;
};

/// Room for the lines of the side, so that the text is not copied again and again as it grows. A strand takes
/// about 1.2 kB and 400 bytes more for each distributor or T-piece on its path; this is somewhat more.
std::size_t schaetzeGroesse(const CLAusgang& ausgang) {
  constexpr std::size_t kBytesJeElement = 512;
  std::size_t groesse = 0;
  for (const CLDurchlass& durchlass : ausgang.descendants<CLDurchlass>()) {
    groesse += kBytesJeElement * (durchlass.getPfad().size() + 2);
  }
  return groesse;
}

std::string schreibeCsvSeite(const CLAusgang& ausgang) {
  Csvdatei datei;
  datei.inhalt.reserve(schaetzeGroesse(ausgang));
  int strang = 0;
  for (const CLDurchlass& durchlass : ausgang.descendants<CLDurchlass>()) {
    if (!durchlass.hatRaum()) continue;
    datei.inhalt.append(getSeitenname(ausgang.getSeite())).append(";;;;;;").append(kZeilenende);
    datei.inhalt.append(";Strang ").append(std::to_string(++strang)).append(";;;;;").append(kZeilenende);
    Strangschreiber(durchlass, datei).schreibeCsvStrang();
  }
  return std::move(datei.inhalt);
}

}  // namespace

void schreibeDruckverlustCsv(const CLAusgang& ausgang, std::string_view dateiname) {
  const std::string_view name = dateiname.empty() ? kStandardname : dateiname;
  const std::string inhalt = schreibeCsvSeite(ausgang);
  if (prompts().takeFile(name, inhalt)) return;
  const std::string pfad = joinPath(tempFolder(), name);
  if (const Status status = writeFile(pfad, inhalt)) {
    prompts().openFile(pfad, WhenUnopened::Report);
  } else {
    showFailure(status.reason());
  }
}

}  // namespace ravo
