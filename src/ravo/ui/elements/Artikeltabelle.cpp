/*
 * Builds display rows from a set's articles and carries edits of those rows back into the
 * quantities and choices. An entered quantity passes the piece rule first, then the article's
 * limits, and only then is stored; a chosen text or key is first turned into a handle, and both
 * ways end in the same selection step. The quantities and choices are held by reference, so the
 * next row built from them already shows the edit. A refused edit is recognised by its result,
 * which carries no quantity or no article.
 */
#include "ravo/ui/elements/Artikeltabelle.h"

#include <cmath>
#include <utility>

#include "platform/common/Format.h"
#include "platform/common/Prompts.h"
#include "platform/common/Translation.h"
#include "ravo/catalog/Artikeltexte.h"
#include "ravo/catalog/Klassen.h"
#include "ravo/catalog/Zahlen.h"
#include "ravo/design/bearbeitung/Artikelmenge.h"
#include "ravo/design/bearbeitung/Artikelwahl.h"
#include "ravo/settings/CRAVOGlobalSettingsElex.h"
#include "ravo/settings/Zonen.h"

namespace ravo {
namespace {

bool istKanal(ArtikelHandle artikel) { return istArtikelInKlasse(artikel, Klasse::Kanal); }

/// This manufacturer's double runs take their bends in pairs.
bool verlangtBogenpaare(int anschluesse) {
  // Without global settings no pairs are demanded, so bends then pass in any quantity.
  const CRAVOGlobalSettingsElex* global = getGlobalSettings();
  return anschluesse == 2 && global && global->getDatensatzName().starts_with("Dornwerth");
}

}  // namespace

std::optional<double> Artikeleingabe::kanallaenge() const { return istKanal(artikel) ? menge : std::nullopt; }

Artikelzeile Artikeltabelle::liefereZeile(const CRAVOArtikel& artikel) const {
  const bool kanal = istKanal(artikel.handle);
  // Decides the unit alone: a duct is measured in metres unless the rule is set and it also
  // belongs to the outdoor- and exhaust-air class. Anything else is counted in pieces.
  const bool inStueck = !kanal || (regeln_.aussenFortluftInStueck &&
                                   istArtikelInKlasse(artikel.handle, Klasse::AussenFortluft));
  const bool hatEintrag = mengen_.contains(artikel.handle);

  Artikelzeile zeile;
  // The length function is asked only for a duct without an entry. The test is for presence, not
  // for value, so an entry of 0 also keeps the computed length away.
  zeile.menge =
      kanal && !hatEintrag && regeln_.kanallaenge ? regeln_.kanallaenge(artikel) : artikel.mengeIn(mengen_);
  zeile.mengeAenderbar = artikel.gueltig && artikel.getGewaehlte().flags.hat(ArtikelFlag::AnzahlAenderbar);
  // An entry alone does not make a quantity the user's: if the article's number is fixed, its
  // entry still counts as computed, unless the rules take every entry as input.
  zeile.mengeBerechnet =
      !hatEintrag || !(regeln_.jederEintragIstEingabe || artikel.hat(ArtikelFlag::AnzahlAenderbar));
  zeile.einheit = inStueck ? tr("@Stück@Stk.") : tr("@Meter@m");
  zeile.bezeichnung = getArtikelText(artikel.handle);
  if (kanal && regeln_.zeigtAnschluesse) {
    zeile.bezeichnung = formatText("%dx %s", regeln_.anschluesse, zeile.bezeichnung);
  }
  // Starts at 1, so the first alternative is left out of the choices; an article with one
  // alternative or none gets an empty list.
  for (std::size_t index = 1; index < artikel.alternativen.size(); ++index) {
    zeile.alternativen.push_back(getArtikelText(artikel.alternativen[index].handle));
  }
  // The key is that of the real article, not of the variant the row stands for.
  zeile.nummer = MatGetArtikelKey(getEchterArtikel(artikel.handle));
  zeile.artikelAenderbar = artikel.gueltig;
  return zeile;
}

std::vector<Artikelzeile> Artikeltabelle::liefereZeilen(const CRAVOArtikelliste& liste) const {
  std::vector<Artikelzeile> zeilen;
  for (const CRAVOArtikel& artikel : liste) zeilen.push_back(liefereZeile(artikel));
  return zeilen;
}

std::vector<Artikelzeile> Artikeltabelle::fasseZusammen(CRAVOArtikelliste& liste) const {
  // Works on a copy, so the entries of the set stay as they were. The list itself is the caller's
  // and is changed. The temporary table refers to the copy, which is fine because the rows hold
  // values only.
  MengenMap summen = mengen_;
  liste.uebernehmeKanalArtikel(summen);
  liste.entferneMitFlag22();
  return Artikeltabelle(regeln_, summen, auswahl_).liefereZeilen(liste);
}

std::optional<std::string> Artikeltabelle::pruefeStueckzahl(ArtikelHandle artikel, double menge) const {
  if (regeln_.stueckregel == Stueckregel::Keine || istKanal(artikel)) return std::nullopt;
  const bool formteile = regeln_.stueckregel == Stueckregel::Formteile;
  // Splits the quantity for the checks below: 2.5 gives 2 and 0.5.
  const double ganze = std::floor(menge);
  const double rest = menge - ganze;

  if (formteile && istArtikelInKlasse(artikel, Klasse::Kreuzungsstueck)) {
    // 1.5 leaves 0.5 and passes, as does 2; 1.25 leaves 0.25 and is refused.
    if (istNull(rest) || istGleich(rest, 0.5)) return std::nullopt;
    return tr("Für diesen Artikel darf die Menge nur in Schritten von 0,5 eingegeben werden!");
  }
  if (formteile && istArtikelInKlasse(artikel, Klasse::Bogen)) {
    // Where pairs are demanded, 4 leaves no remainder and passes, while 3 leaves 1 and is refused.
    // A negative quantity is refused too.
    if (!verlangtBogenpaare(regeln_.anschluesse) || (ganze >= 0.0 && std::fmod(ganze, 2.0) == 0.0))
      return std::nullopt;
    return tr("Für diesen Artikel darf die Menge nur in Schritten von 2 eingegeben werden!");
  }
  // Under the rule for fittings a tiny remainder from rounding is forgiven; under the plain
  // whole-number rule the tolerance is zero.
  if (!istGroesserMitToleranz(rest, 0.0, formteile ? kToleranz : 0.0)) return std::nullopt;
  return tr("Es dürfen nur ganzzahlige Stückzahlen eingegeben werden!");
}

// A maximum of 0 means that there is no upper limit. With limits 1 and 10, an entry of 0 becomes 1
// without a notice, and 12 becomes 10.
double Artikeltabelle::begrenze(const Alternative& artikel, double menge) const {
  if (menge < artikel.minMenge) return artikel.minMenge;
  if (artikel.maxMenge == 0.0 || menge <= artikel.maxMenge) return menge;
  if (regeln_.meldetMaximum) {
    showNotice("Der eingegebene Wert ist zu hoch. Es wurde der maximal erlaubte Wert eingestellt.");
  }
  return artikel.maxMenge;
}

Artikeleingabe Artikeltabelle::pruefeMengeneingabe(const CRAVOArtikel& artikel, double menge) {
  // A refusal leaves before anything is stored; the missing quantity in the result tells the
  // caller so.
  if (const auto einwand = pruefeStueckzahl(artikel.handle, menge)) {
    showNotice(*einwand);
    return {.artikel = artikel.handle};
  }
  // The limits are those of the chosen alternative. From here on the limited value counts: it is
  // both stored and returned.
  menge = begrenze(artikel.getGewaehlte(), menge);
  setzeArtikelmenge(mengen_, artikel.handle, menge, regeln_.ersetztVarianten);
  // Only informs: the new quantity is already stored when the notice appears.
  if (regeln_.meldetBerechnete && artikel.hat(ArtikelFlag::AnzahlBerechnen)) {
    showNotice("Ein berechneter Wert wurde geändert.");
  }
  return {.artikel = artikel.handle, .menge = menge};
}

Artikeleingabe Artikeltabelle::waehleBezeichnung(const CRAVOArtikel& artikel, const std::string& text,
                                                 const AnzeigetextMap& texte) {
  const auto eintrag = texte.find(text);
  // A text without an entry in the map is passed on as handle 0.
  return waehle(artikel, eintrag != texte.end() ? eintrag->second : 0, Artikelspalte::Bezeichnung);
}

Artikeleingabe Artikeltabelle::waehleNummer(const CRAVOArtikel& artikel, std::string_view nummer) {
  return waehle(artikel, MatGetArtikelHandle(nummer), Artikelspalte::Nummer);
}

Artikeleingabe Artikeltabelle::waehle(const CRAVOArtikel& artikel, ArtikelHandle neu, Artikelspalte spalte) {
  // The flag is true only for a choice by key and lets the quantity follow regardless of limits.
  // If nothing was chosen, the result names the column but keeps article 0.
  if (!waehleArtikel(artikel, neu, spalte == Artikelspalte::Nummer, mengen_, auswahl_))
    return {.spalte = spalte};
  return {.spalte = spalte, .artikel = neu};
}

}  // namespace ravo
