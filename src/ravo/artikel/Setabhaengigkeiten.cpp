#include "ravo/artikel/Setabhaengigkeiten.h"

#include <map>

#include "platform/common/CNumString.h"
#include "platform/common/Format.h"
#include "platform/common/Text.h"
#include "ravo/catalog/KatalogWahl.h"
#include "ravo/catalog/Merker.h"
#include "ravo/catalog/Tabellen.h"
#include "ravo/catalog/Zeile.h"

namespace ravo {
namespace {

using Regel = sAbhaengigkeitszeile;
/// By the key of the dependent article; rules for the same one stay in catalog order.
using Regeln = std::multimap<std::string, Regel>;

constexpr std::string_view kBedingungErfuellt = "Ja";

Regel leseRegel(const Zeile& zeile) {
  namespace Spalte = AbhaengigkeitSpalte;
  return {.set = zeile.text(Spalte::Set),
          .bezugsset = zeile.text(Spalte::Bezugsset),
          .bezugsartikel = zeile.artikelliste(Spalte::Bezugsartikel),
          .tabelle = MatFindChild(zeile.tabelle(), zeile.schluessel()),
          .art = static_cast<Regel::Art>(zeile.ganzzahl(Spalte::Art)),
          .mengenform = static_cast<Regel::Mengenform>(zeile.ganzzahl(Spalte::Mengenform)),
          .zahlform = static_cast<Regel::Zahlform>(zeile.ganzzahl(Spalte::Zahlform)),
          .formelGesperrt = zeile.ganzzahl(Spalte::Reserviert) != 0};
}

const Regeln& regelnVon(MatNode katalog) {
  static Merker<std::map<MatNode, Regeln>> kataloge;
  const auto [eintrag, neu] = kataloge.get().try_emplace(katalog);
  if (neu) {
    for (const Zeile zeile : Zeilen(findeKatalogTabelle(katalog, Tabelle::kSetabhaengigkeiten))) {
      if (zeile.text(AbhaengigkeitSpalte::Bezugsartikel).empty()) continue;
      eintrag->second.emplace(zeile.text(AbhaengigkeitSpalte::Artikel), leseRegel(zeile));
    }
  }
  return eintrag->second;
}

/// The first line whose threshold reaches the value. Behind the first line, 0 stands for "any more"; so
/// does the last line.
Zeile waehleLinie(const Zeile& zeile, int wert) {
  int index = 0;
  for (; index < zeile.anzahlLinien() - 1; ++index) {
    const int schwelle = zeile.linie(index).ganzzahl(AbhaengigkeitslinieSpalte::Schwelle);
    if (schwelle >= wert || (index > 0 && schwelle == 0)) break;
  }
  return zeile.linie(index);
}

/// The whole-number result of the rule's formula, unless it is negative.
std::optional<int> werteFormelAus(const Regel& regel, std::string_view n) {
  const std::string formel = Zeile::erste(regel.tabelle).text(AbhaengigkeitslinieSpalte::Formel);
  if (regel.formelGesperrt || formel.empty()) return std::nullopt;
  const int ergebnis = truncateToInt(CNumString(replaceAll(formel, "n", n)).Value());
  return ergebnis < 0 ? std::nullopt : std::optional(ergebnis);
}

}  // namespace

std::optional<double> sAbhaengigkeitszeile::berechneAbhaengigkeitsMenge(double n) const {
  if (art != Art::Menge) return std::nullopt;
  const int ganz = truncateToInt(n);
  if (mengenform == Mengenform::Formel) return werteFormelAus(*this, std::to_string(ganz));

  const Zeile stufen = Zeile::erste(tabelle);
  if (mengenform != Mengenform::Tabelle || zahlform != Zahlform::Ganz || !stufen) return std::nullopt;
  const double menge = waehleLinie(stufen, ganz).zahl(AbhaengigkeitslinieSpalte::Ergebnis);
  return menge < 0.0 ? std::nullopt : std::optional(menge);
}

bool sAbhaengigkeitszeile::pruefeAbhaengigkeitsBedingung(double n) const {
  const bool ganz = zahlform == Zahlform::Ganz;
  if (art != Art::Bedingung || (!ganz && zahlform != Zahlform::Dezimal)) return true;

  const std::optional<int> wert =
      werteFormelAus(*this, ganz ? std::to_string(truncateToInt(n)) : formatText("%.2f", n));
  const Zeile stufen = Zeile::erste(MatFindChild(tabelle, MatGetNodeName(tabelle)));
  if (!wert || !stufen) return true;

  const std::string antwort = waehleLinie(stufen, *wert).text(AbhaengigkeitslinieSpalte::Ergebnis);
  return ganz ? equalsIgnoreCase(antwort, kBedingungErfuellt) : antwort == kBedingungErfuellt;
}

const sAbhaengigkeitszeile* findeAbhaengigkeitszeile(ArtikelHandle artikel, std::string_view set,
                                                     std::string_view bezugsset) {
  const std::string& schluessel = MatGetArtikelKey(artikel);
  if (schluessel.empty()) return nullptr;
  const auto [anfang, ende] = regelnVon(projektKatalog()).equal_range(schluessel);
  for (auto eintrag = anfang; eintrag != ende; ++eintrag) {
    const Regel& regel = eintrag->second;
    if (regel.set == set && regel.bezugsset == bezugsset) return &regel;
  }
  return nullptr;
}

}  // namespace ravo
