// The checks made on each article of each set.

#include <algorithm>

#include "platform/common/Files.h"
#include "platform/common/Format.h"
#include "platform/common/Text.h"
#include "ravo/catalog/Artikeltexte.h"
#include "ravo/catalog/Klassen.h"
#include "ravo/catalog/Mengentabellen.h"
#include "ravo/catalog/Tabellen.h"
#include "ravo/output/check/Befunde.h"

namespace ravo::pruefung {
namespace {

using enum enRAVOFlagsArtikeluebersicht;

// Marks a default quantity that is left to the calculation. pruefeMengen sees only articles
// without AnzahlBerechnen, so finding this value there is a contradiction worth reporting.
constexpr double kMengeWirdBerechnet = -1.0;

// Looks only in the tables directly below the node, not in the node's own rows and not any deeper.
bool stehtInEinerUntertabelle(MatNode knoten, ArtikelHandle artikel) {
  return std::ranges::any_of(MatGetChildren(knoten),
                             [&](MatNode tabelle) { return MatHasRow(tabelle, artikel); });
}

// Runs the checks for one article of one set and files the results under their section in Befunde.
// The flags decide which checks apply. It keeps references to the article and the findings, so
// both must outlive the object.
class Artikelpruefung {
 public:
  Artikelpruefung(MatNode katalog, const SetArtikel& artikel, Befunde& befunde)
      : katalog_(katalog),
        artikel_(artikel),
        befunde_(befunde),
        handle_(artikel.zeile.handle()),
        echter_(getEchterArtikelImKatalog(katalog, handle_)),
        flags_(artikel.zeile.artikelFlags()),
        standardmenge_(artikel.zeile.zahl(SetArtikelSpalte::Standardmenge)) {}

  // Each check depends on the flags: a hidden article is spared the quantity, text and flag
  // checks, but still needs its calculation, its pressure loss data and its picture. An article
  // with a calculated quantity is checked for its calculation table instead of its quantity
  // limits.
  void pruefe() {
    if (artikel_.schluessel().starts_with("P_") && !istInArtikelSetGruppen())
      melde(Pruefpunkt::Pseudoartikel);
    if (!flags_.hatEines(AnzahlBerechnen | Verborgen)) pruefeMengen();
    if (flags_.hat(AnzahlBerechnen)) pruefeKalkulation();
    if (flags_.hat(Druckverlustrelevant)) pruefeDruckverlust();
    if (!flags_.hat(Verborgen)) {
      if (MatGetArtikelText(echter_).empty()) melde(Pruefpunkt::Kurztexte);
      pruefeArtikelFlags();
    }
    pruefeArtikelbild();
  }

 private:
  void melde(Pruefpunkt punkt) { befunde_[punkt].artikel.push_back(artikel_); }

  void meldeFlags(std::string_view ueberschrift, Eintraege zeilen) {
    // Has to come before the column header is added, because with the header the block would never
    // be empty and fuegeBlockAn would write a heading without articles.
    if (zeilen.empty()) return;
    zeilen.insert(zeilen.begin(), zweiSpaltenKopf() + "\r\n");
    // The heading doubles as the format: its %-10s takes the word from kFehler.
    fuegeBlockAn(befunde_[Pruefpunkt::Flags].eintraege, formatText(ueberschrift, kFehler), zeilen);
  }
  void meldeFlags(std::string_view ueberschrift) { meldeFlags(ueberschrift, {artikelzeile(artikel_)}); }

  bool liegtIn(std::string_view uebersicht) const {
    return MatGetNodeName(artikel_.uebersicht).starts_with(uebersicht);
  }
  // The set's flags are not in the set's own table but in the row of the overview that bears the
  // set's name.
  bool setHat(SetFlag flag) const {
    return Zeile::benannt(artikel_.uebersicht, artikel_.setName()).setFlags().hat(flag);
  }

  // Searches the current catalog itself and not katalog_, which is only its ventilation node.
  bool istInArtikelSetGruppen() const {
    return MatHasRow(MatFindChild(MatGetCurrentCatalog(), "ArtikelSetGruppen"), handle_);
  }

  // A default equal to the minimum or maximum is accepted. A value of -1 with a minimum of 0 is
  // reported twice: as below the minimum and under Defaultmengen.
  void pruefeMengen() {
    const auto meldeMenge = [&](std::string_view vergleich) {
      befunde_[Pruefpunkt::Flags].eintraege.push_back(
          formatText("%-10sDie Defaultmenge von Artikel \t %-30s in Artikelset %-30s ist %s Menge.", kFehler,
                     artikel_.schluessel(), artikel_.setName(), vergleich));
    };
    if (standardmenge_ < artikel_.zeile.zahl(SetArtikelSpalte::MinMenge)) {
      meldeMenge("kleiner als die minimale");
    } else if (standardmenge_ > artikel_.zeile.zahl(SetArtikelSpalte::MaxMenge)) {
      meldeMenge("größer als die maximale");
    }
    if (standardmenge_ == kMengeWirdBerechnet) melde(Pruefpunkt::Defaultmengen);
  }

  // Both are needed: the article's row in the calculation overview and a table below it that bears
  // the article's key, ignoring case.
  bool hatKalkulationstabelle() const {
    const MatNode kalkulation = getTabelleKalkulation(katalog_);
    return MatHasRow(kalkulation, handle_) && MatFindChildIgnoreCase(kalkulation, artikel_.schluessel());
  }

  void pruefeKalkulation() {
    if (!hatKalkulationstabelle()) {
      // The basis is read only once the table is known to exist. A quantity based on connections
      // needs at least one flag that says which connections count.
      melde(Pruefpunkt::OhneKalkulationstabelle);
    } else if (getKalkulationSpalte1(katalog_, handle_) == Kalkulationsbasis::Anschluesse &&
               !flags_.hatEines(AnschluesseAusgang1 | AnschluesseAusgang2 | AnschluesseEingang)) {
      melde(Pruefpunkt::Anschlussflags);
    }
    if (flags_.hat(AnzahlAenderbar)) melde(Pruefpunkt::BerechnetUndAenderbar);
  }

  // Searches the loss tables two levels down, first by kind and then by table, and falls back on
  // the zeta tables. Without a loss node the answer is false and the zeta tables are not
  // consulted.
  bool hatDruckverlusttabelle(ArtikelHandle artikel) const {
    const MatNode druckverluste = getTabelleDruckverluste(katalog_);
    if (!druckverluste) return false;
    const auto hatFormel = [&](ArtikelHandle gesucht) {
      return std::ranges::any_of(MatGetChildren(druckverluste),
                                 [&](MatNode art) { return stehtInEinerUntertabelle(art, gesucht); });
    };
    if (hatFormel(artikel)) return true;
    // A distributor may have its losses under a key of their own for each way of feeding it.
    if (istArtikelInKlasseKatalog(katalog_, artikel, Klasse::Verteiler)) {
      // For a distributor with the key X the keys XD, XS and XP are tried as well, and one hit is
      // enough.
      for (const char variante : {'D', 'S', 'P'}) {
        if (hatFormel(MatGetArtikelHandle(MatGetArtikelKey(artikel) + variante, katalog_))) return true;
      }
    }
    return stehtInEinerUntertabelle(getTabelleZeta(katalog_), artikel);
  }

  void pruefeDruckverlust() {
    // Losses may be stored under the real article or under the handle listed in the set, so it is
    // reported only if both searches fail.
    if (!hatDruckverlusttabelle(echter_) && !hatDruckverlusttabelle(handle_)) {
      melde(Pruefpunkt::Druckverlusttabellen);
    }
    if (!flags_.hatEines(EinfacherDruckverlust | EinstellungsabhaengigerDruckverlust)) {
      melde(Pruefpunkt::Einstellbarkeit);
    }
  }

  void pruefeArtikelFlags() {
    const bool imDurchlassset = liegtIn(Tabelle::kSetsDurchlaesse);
    // Articles in air outlet sets always need a side; those in duct sets only if the set is marked
    // for outdoor and exhaust air.
    const bool brauchtSeite =
        imDurchlassset || (liegtIn(Tabelle::kSetsLuftkanaele) && setHat(SetFlag::AussenFortluft));
    if (brauchtSeite && !flags_.hatEines(Zuluft | Abluft)) {
      meldeFlags("%-10sBei folgenden Artikeln fehlt eine Zuordnung zu Zuluft und/oder Abluft:");
    }
    if (imDurchlassset && flags_.hat(Kuechendurchlass) && !setHat(SetFlag::Abluft)) {
      meldeFlags("%-10sFolgende Küchendurchlässe befinden sich in Zuluftsets:");
    }
    if (imDurchlassset && flags_.hat(Fussbodendurchlass) && !setHat(SetFlag::Zuluft)) {
      meldeFlags("%-10sFolgende Fußbodendurchlässe befinden sich in Abluftsets:");
    }
    // A default of 0 is fine if the user can change it, if it is calculated or if the article is a
    // throttle. Otherwise the article could never reach a quantity.
    if (standardmenge_ == 0.0 && !flags_.hatEines(AnzahlAenderbar | AnzahlBerechnen | Drossel)) {
      meldeFlags(
          "\r\n%-10sBei folgenden Artikeln wurde eine Defaultmenge von 0 angegeben, \r\n"
          "die weder berechnet wird, noch manuell geändert werden kann:");
    }
    if (flags_.hat(AnzahlBerechnen) &&
        getKalkulationSpalte1(katalog_, handle_) == Kalkulationsbasis::Fuehrungsartikel) {
      meldeFlags("\r\n%-10sBei folgenden Artikeln gab es Probleme mit den Führungsartikeln:",
                 pruefeFuehrungsartikel());
    }
  }

  // Returns the lines to report; an empty result means that all guiding articles were found, and
  // meldeFlags then writes nothing. An empty list in the catalog is itself reported.
  Eintraege pruefeFuehrungsartikel() const {
    const std::string liste = artikel_.zeile.text(SetArtikelSpalte::Fuehrungsartikel);
    if (liste.empty()) return {artikelzeile(artikel_) + "\tkeine Führungsartikel angegeben."};
    Eintraege fehlende;
    // Line breaks inside the list are dropped before splitting. The first empty key ends the list,
    // so "A;B;" checks A and B.
    for (const std::string& schluessel : split(replaceAll(liste, "\r\n", ""), ';')) {
      if (schluessel.empty()) break;
      // The guiding article must be a row of the same set table; one in another set does not
      // count.
      if (Zeile::benannt(artikel_.zeile.tabelle(), schluessel)) continue;
      fehlende.push_back(
          formatText("Führungsartikel %-30s fehlt in Set %-30s.", schluessel, artikel_.setName()));
    }
    return fehlende;
  }

  // A missing file name and the placeholder count alike as no picture. Only the part before the
  // first dot is compared, ignoring case, so "default.bmp" is a placeholder.
  void pruefeArtikelbild() {
    const std::string datei = fileNameOf(getArtikelBildPfad(echter_));
    const bool platzhalter =
        equalsIgnoreCase(telStrUtil::SubStrLeftFromFirstOccurence(datei, '.'), "Default");
    if (!datei.empty() && !platzhalter) return;
    const std::string& schluessel = MatGetArtikelKey(echter_ ? echter_ : handle_);
    Eintraege& fehlende = befunde_[Pruefpunkt::Bilder].eintraege;
    // The same article can appear in many sets, but its picture is missing only once, so each key
    // is entered a single time.
    if (std::ranges::find(fehlende, schluessel) == fehlende.end()) fehlende.push_back(schluessel);
  }

  MatNode katalog_;
  const SetArtikel& artikel_;
  Befunde& befunde_;
  // Must stay declared before echter_, because members are initialised in declaration order and
  // echter_ is derived from handle_.
  ArtikelHandle handle_;
  ArtikelHandle echter_;
  ArtikelFlags flags_;
  double standardmenge_;
};

}  // namespace

void pruefeSetArtikel(MatNode katalog, Befunde& befunde) {
  // The returned vector lives until the loop ends, so the reference held by each Artikelpruefung
  // stays valid while pruefe() runs.
  for (const SetArtikel& artikel : alleSetArtikel(katalog))
    Artikelpruefung(katalog, artikel, befunde).pruefe();
}

}  // namespace ravo::pruefung
