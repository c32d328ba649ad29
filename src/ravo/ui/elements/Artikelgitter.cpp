/*
 * Shows an evaluated article list in a grid and passes edits on to the owner's table. werteAus()
 * or uebernimm() fills `liste_` and `texte_`, zeige() turns the list into `zeilen_`, and the grid
 * then fetches each cell from there through a callback. An edit goes the other way: the article is
 * taken from `liste_`, the table from `quelle_` judges the entry, and `nacharbeit_` gets the
 * result. The table is fetched anew each time, because its owner may be gone.
 */
#include "ravo/ui/elements/Artikelgitter.h"

#include <utility>

#include "platform/common/Translation.h"
#include "platform/host/CProjekt.h"
#include "platform/host/HostShell.h"
#include "platform/ui/CtelImageWnd.h"
#include "ravo/catalog/Bilder.h"

namespace ravo {

// The grid's handlers keep `this`, so the object must stay at the address where it was built.
Artikelgitter::Artikelgitter(CWnd& fenster, CtelImageWnd& bild, const Aufbau& aufbau, Quelle quelle,
                             Nacharbeit nacharbeit)
    : grid_(fenster, aufbau.id), bild_(bild), quelle_(std::move(quelle)), nacharbeit_(std::move(nacharbeit)) {
  initialisiereArtikelGrid(aufbau);
  grid_.onCellValue(this, &Artikelgitter::liefereArtikelZellText);
  grid_.on(GridEvent::EditEnd, this, &Artikelgitter::uebernehmeZellEingabe);
  grid_.on(GridEvent::RowSelected, [this](const GridNotification& wahl) { zeigeArtikelBild(wahl.row); });
}

void Artikelgitter::initialisiereArtikelGrid(const Aufbau& aufbau) {
  const auto spalte = [this](Artikelspalte inhalt, std::string_view titel, int breite) {
    // Grows in step with the grid's columns, so a column number finds its content here. Without
    // units, column 1 is the description instead of the unit.
    spalten_.push_back(inhalt);
    grid_.AddColumn(inhalt == Artikelspalte::Menge ? ColumnKind::Number : ColumnKind::Text, titel, breite);
  };
  spalte(Artikelspalte::Menge, aufbau.mitLaengen ? tr("Menge/\r\nAbstand") : tr("Menge"),
         aufbau.mitLaengen ? 5 : 4);
  if (aufbau.mitEinheit) spalte(Artikelspalte::Einheit, tr("Einh."), 3);
  spalte(Artikelspalte::Bezeichnung, tr("Bezeichnung"), 14);
  spalte(Artikelspalte::Nummer, tr("Artikelnummer"), aufbau.mitEinheit ? 7 : 8);
  if (!aufbau.layout.empty()) grid_.SetLayoutKey(aufbau.layout);
}

void Artikelgitter::werteAus(const Setauswertung& auswertung, MengenMap& mengen, AuswahlMap& auswahl) {
  liste_.RemoveAll();
  texte_.clear();
  liste_.werteArtikelsetAus(auswertung, mengen, auswahl, texte_);
}

void Artikelgitter::uebernimm(CRAVOArtikelliste liste, AnzeigetextMap texte) {
  liste_ = std::move(liste);
  texte_ = std::move(texte);
}

void Artikelgitter::zeige() {
  const std::optional<Artikeltabelle> tabelle = quelle_();
  if (!tabelle) return leere();
  // The rows must be ready before Refresh(), as the cell callback reads them.
  zeilen_ = tabelle->liefereZeilen(liste_);
  grid_.Refresh();
}

void Artikelgitter::zeigeZusammengefasst() {
  const std::optional<Artikeltabelle> tabelle = quelle_();
  if (!tabelle) return leere();
  zeilen_ = tabelle->fasseZusammen(liste_);
  grid_.Refresh();
}

void Artikelgitter::leere() {
  liste_.RemoveAll();
  texte_.clear();
  zeilen_.clear();
  grid_.Refresh();
}

void Artikelgitter::zeigeArtikelBild(int zeile) {
  if (!liste_.GetAt(zeile)) return;
  std::string pfad = getElementBildPfad(zeile, liste_);
  // If there is no logo either, the last picture stays.
  if (pfad.empty()) pfad = getBildPfadBMP();
  if (!pfad.empty()) bild_.Load(rkGetBildPfad(pfad));
}

// The result tells whether such an article exists, not whether a picture was found for it.
bool Artikelgitter::zeigeBildDerKlasse(Klasse klasse) {
  const CRAVOArtikel* artikel = liste_.findeArtikelDerGruppe(klasse);
  if (artikel) zeigeArtikelBild(liste_.findeArtikelIndex(artikel->handle));
  return artikel != nullptr;
}

void Artikelgitter::liefereArtikelZellText(CellRequest& zelle) {
  // A request for a row past the last article leaves the cell untouched.
  if (zelle.row >= std::ssize(zeilen_)) return;
  const Artikelzeile& zeile = zeilen_[static_cast<std::size_t>(zelle.row)];
  // Takes the style away as well as setting it, as the same cell may have shown another article
  // before and would otherwise keep that one's style.
  const auto setzeStil = [&](std::uint32_t stil, bool an) {
    if (an) {
      grid_.AddCellStyle(zelle.column, zelle.row, stil);
    } else {
      grid_.RemoveCellStyle(zelle.column, zelle.row, stil);
    }
  };

  switch (spalten_[static_cast<std::size_t>(zelle.column)]) {
    case Artikelspalte::Menge:
      zelle.setNumber(zeile.menge);
      setzeStil(CellStyle::Editable, zeile.mengeAenderbar);
      setzeStil(CellStyle::Computed, zeile.mengeBerechnet);
      break;
    case Artikelspalte::Einheit: zelle.setPlainText(zeile.einheit); break;
    case Artikelspalte::Bezeichnung:
      zelle.setPlainText(zeile.bezeichnung);
      zelle.value.choices = zeile.alternativen;
      setzeStil(CellStyle::Editable, zeile.artikelAenderbar);
      grid_.SetRowLines(zelle.row, 2);
      break;
    case Artikelspalte::Nummer:
      zelle.setPlainText(zeile.nummer);
      // Shares the flag with the description, since either column can be used to pick another
      // article.
      setzeStil(CellStyle::Editable, zeile.artikelAenderbar);
      break;
  }
}

void Artikelgitter::uebernehmeZellEingabe(const GridNotification& eingabe) {
  std::optional<Artikeltabelle> tabelle = quelle_();
  if (!tabelle || !liste_.GetAt(eingabe.row)) return;
  // A copy: the follow-up rebuilds the list.
  const CRAVOArtikel artikel = *liste_.GetAt(eingabe.row);
  switch (spalten_[static_cast<std::size_t>(eingabe.column)]) {
    case Artikelspalte::Menge: nacharbeit_(tabelle->pruefeMengeneingabe(artikel, eingabe.number)); break;
    // Leaves before the project is marked as changed.
    case Artikelspalte::Einheit: return;
    case Artikelspalte::Bezeichnung:
      nacharbeit_(tabelle->waehleBezeichnung(artikel, eingabe.text, texte_));
      break;
    case Artikelspalte::Nummer: nacharbeit_(tabelle->waehleNummer(artikel, eingabe.text)); break;
  }
  // Comes after the follow-up, so the picture is that of the article now in the row. If the
  // rebuilt list is shorter, the call does nothing.
  zeigeArtikelBild(eingabe.row);
  rkSetModified();
}

}  // namespace ravo
