#include "ravo/output/export/Settabelle.h"

#include <functional>
#include <utility>

#include "platform/common/Format.h"
#include "platform/common/Text.h"
#include "platform/common/Translation.h"
#include "ravo/catalog/Artikeltexte.h"
#include "ravo/catalog/Klassen.h"
#include "ravo/catalog/Tabellen.h"
#include "ravo/catalog/Zeile.h"
#include "ravo/output/export/Flagnamen.h"

namespace ravo {
namespace {

using Zellen = std::vector<std::string>;

// Column widths in characters.
constexpr double kBreiteNummer = 48.0;
constexpr double kBreiteText = 40.0;
constexpr double kBreiteZahl = 14.0;

/// A column of the article rows.
struct Spalte {
  std::string titel;
  double breite = 0.0;
  std::function<std::string(const Zeile&)> wert;
};

std::string zahltext(const Zeile& zeile, int spalte) { return formatText("%.2f", zeile.zahl(spalte)); }

std::string artikelnummer(MatNode katalog, const Zeile& artikel) {
  const ArtikelHandle echter = getEchterArtikelImKatalog(katalog, artikel.handle());
  if (echter == artikel.handle()) return artikel.schluessel();
  return formatText("%s (%s)", artikel.schluessel(), MatGetArtikelKey(echter));
}

std::string kurztext(MatNode katalog, const Zeile& artikel) {
  return replaceAll(getArtikelTextImKatalog(katalog, getEchterArtikelImKatalog(katalog, artikel.handle())),
                    "\r\n", " ");
}

/// The lead articles, separated by commas and spelt as the catalog does. An unknown key stays as it stands.
std::string normalisiereArtikelliste(const Zeile& artikel) {
  const std::string text = artikel.text(SetArtikelSpalte::Fuehrungsartikel);
  Zellen schluessel = split(replaceAll(replaceAll(text, ";", ","), "\r\n", ""), ',');
  for (std::string& eintrag : schluessel) {
    if (const ArtikelHandle bekannt = MatGetArtikelHandle(eintrag, artikel.tabelle()))
      eintrag = MatGetArtikelKey(bekannt);
  }
  return join(schluessel, ",");
}

std::vector<Spalte> waehleSpalten(MatNode katalog, const Exportspalten& wahl) {
  std::vector<Spalte> spalten;
  const auto zahl = [&](bool gewuenscht, std::string titel, int spalte) {
    if (!gewuenscht) return;
    spalten.push_back(
        {std::move(titel), kBreiteZahl, [spalte](const Zeile& zeile) { return zahltext(zeile, spalte); }});
  };
  const auto ganzzahl = [&](std::string titel, int spalte) {
    spalten.push_back({std::move(titel), kBreiteZahl,
                       [spalte](const Zeile& zeile) { return formatText("%d", zeile.ganzzahl(spalte)); }});
  };

  spalten.push_back({tr("ID (Art.-Nr.)"), kBreiteNummer, std::bind_front(artikelnummer, katalog)});
  spalten.push_back({tr("Kurztext"), kBreiteText, std::bind_front(kurztext, katalog)});
  ganzzahl(tr("Gruppe"), SetArtikelSpalte::Gruppe);
  zahl(wahl.minVolumenstrom, tr("Minimaler Volumenstrom"), SetArtikelSpalte::MinVolumenstrom);
  zahl(wahl.maxVolumenstrom, tr("Maximaler Volumenstrom"), SetArtikelSpalte::MaxVolumenstrom);
  spalten.push_back({tr("Führungsartikel"), kBreiteText, normalisiereArtikelliste});
  zahl(wahl.minMenge, tr("Minimale Menge"), SetArtikelSpalte::MinMenge);
  zahl(wahl.maxMenge, tr("Maximale Menge"), SetArtikelSpalte::MaxMenge);
  zahl(wahl.standardmenge, tr("Standardmenge"), SetArtikelSpalte::Standardmenge);
  if (wahl.flags == Exportspalten::Flags::AlsZahl) ganzzahl(tr("Flag"), SetArtikelSpalte::Flags);
  if (wahl.flags == Exportspalten::Flags::AlsSpalten) {
    for (const Artikelflagname& eintrag : artikelflagnamen()) {
      spalten.push_back(
          {getArtikelFlagName(eintrag.flag), eintrag.spaltenbreite,
           [flag = eintrag.flag](const Zeile& zeile) { return zeile.artikelFlags().hat(flag) ? "X" : ""; }});
    }
  }
  return spalten;
}

/// A ";" of the format begins a new cell; one in the value does not.
Zellen zellenAus(std::string_view format, std::string_view wert) {
  Zellen zellen = split(format, ';');
  for (std::string& zelle : zellen) zelle = formatText(zelle, wert);
  return zellen;
}

class Tabellenbau {
 public:
  Tabellenbau(MatNode katalog, const Exportspalten& wahl)
      : wahl_(wahl), spalten_(waehleSpalten(katalog, wahl)) {
    baueKopfzeile();
  }

  void schreibeTabelle(MatNode tabelle) {
    if (!tabelle) return;
    schreibeTitel({MatGetNodeName(tabelle)});
    schreibe({});
    schreibeSetsDerTabelle(tabelle);
  }

  Worksheet ergebnis() && { return std::move(blatt_); }

 private:
  void schreibe(Zellen zellen) { blatt_.rows.push_back({std::move(zellen)}); }
  void schreibeTitel(Zellen zellen) {
    blatt_.rows.push_back({std::move(zellen), Worksheet::Bold::FirstCell});
  }

  void baueKopfzeile() {
    Zellen kopf;
    for (const Spalte& spalte : spalten_) {
      kopf.push_back(spalte.titel);
      blatt_.columnWidths.push_back(spalte.breite);
    }
    blatt_.rows.push_back({std::move(kopf), Worksheet::Bold::All});
  }

  void schreibeSetsDerTabelle(MatNode tabelle) {
    const bool geraete = MatGetNodeName(tabelle) == Tabelle::kSetsZentralgeraete;
    for (const MatNode inhalt : MatGetChildren(tabelle)) {
      const Zeile set = Zeile::benannt(tabelle, MatGetNodeName(inhalt));
      const MatNode bedienelemente = MatFindChild(inhalt, Tabelle::kBedienelemente);
      if (set.setFlags().hat(SetFlag::Ungueltig) || (geraete && !bedienelemente)) continue;
      std::vector<Zellen> artikel = baueArtikelzeilen(inhalt);
      if (artikel.empty()) continue;

      schreibeTitel(zellenAus(tr("Setname:;%s"), MatGetNodeName(inhalt)));
      schreibe(baueSetEigenschaften(set));
      for (Zellen& zeile : artikel) schreibe(std::move(zeile));
      if (geraete) {
        schreibe({});
        schreibeTitel({MatGetNodeName(bedienelemente)});
        schreibeSetsDerTabelle(bedienelemente);
      }
      schreibe({});
    }
  }

  Zellen baueSetEigenschaften(const Zeile& set) const {
    Zellen namen;
    // A flag without a name adds nothing, not an empty entry.
    for (const Setflagname& eintrag : setflagnamen()) {
      if (std::string name = getSetFlagName(eintrag.flag); set.setFlags().hat(eintrag.flag) && !name.empty())
        namen.push_back(std::move(name));
    }
    Zellen zellen = zellenAus(tr("Eigenschaften:;;%s"), join(namen, ", "));
    if (wahl_.minVolumenstrom) zellen.push_back(zahltext(set, SetSpalte::MinVolumenstrom));
    if (wahl_.maxVolumenstrom) zellen.push_back(zahltext(set, SetSpalte::MaxVolumenstrom));
    return zellen;
  }

  std::vector<Zellen> baueArtikelzeilen(MatNode inhalt) const {
    std::vector<Zellen> zeilen;
    for (const Zeile artikel : Zeilen(inhalt)) {
      if (artikel.artikelFlags().hat(ArtikelFlag::Verborgen)) continue;
      Zellen& zellen = zeilen.emplace_back();
      for (const Spalte& spalte : spalten_) zellen.push_back(spalte.wert(artikel));
    }
    return zeilen;
  }

  Exportspalten wahl_;
  std::vector<Spalte> spalten_;
  Worksheet blatt_;
};

}  // namespace

MatNode getSetabschnitt(MatNode katalog) { return MatFindChild(katalog, Tabelle::kWoLuft); }

Worksheet baueSettabelle(MatNode katalog, const Exportspalten& spalten) {
  Tabellenbau bau(katalog, spalten);
  for (const std::string_view name :
       {Tabelle::kSetsZentralgeraete, Tabelle::kSetsTStueck, Tabelle::kSetsVerteiler,
        Tabelle::kSetsDurchlaesse, Tabelle::kSetsLuftkanaele, Tabelle::kSetsBauteilAULFOL}) {
    bau.schreibeTabelle(MatFindChild(getSetabschnitt(katalog), name));
  }
  return std::move(bau).ergebnis();
}

}  // namespace ravo
