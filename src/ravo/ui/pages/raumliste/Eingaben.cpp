/*
 * Turns entries in the room list into changes of rooms and terminals. OnEditEnde resolves the row
 * to an element, a terminal and a room, then takes the first branch that fits: terminal columns,
 * room data, or a plain rename of the element. A new terminal type can spread to the other listed
 * terminals if the user agrees. bearbeiteZelle covers the two cells that trigger an action instead
 * of taking a value.
 */
#include "platform/common/Format.h"
#include "platform/common/Prompts.h"
#include "platform/common/Text.h"
#include "platform/common/Translation.h"
#include "platform/host/Building.h"
#include "platform/host/CProjekt.h"
#include "platform/host/Limits.h"
#include "platform/ui/DataExchange.h"
#include "ravo/catalog/KatalogWahl.h"
#include "ravo/catalog/Klassen.h"
#include "ravo/catalog/Tabellen.h"
#include "ravo/catalog/Zeile.h"
#include "ravo/design/bearbeitung/Kanallaenge.h"
#include "ravo/design/bearbeitung/Raummasse.h"
#include "ravo/design/bearbeitung/Raumvolumenstrom.h"
#include "ravo/network/CLDurchlass.h"
#include "ravo/settings/CRAVORaumdatenElex.h"
#include "ravo/ui/menus/Durchlassbefehle.h"
#include "ravo/ui/pages/CPageGeschossRAVO.h"
#include "ravo/ui/pages/raumliste/Zeilen.h"

namespace ravo {
namespace {

namespace Spalte = RaumlistenSpalte;

// An area is checked against the area limit, the other two against the length limit, and a value
// out of range is not stored. Whatever is neither Flaeche nor Breite counts as Laenge, so the
// caller may pass only these three columns.
void gibMassEin(Raum& raum, int spalte, double wert) {
  const bool flaeche = spalte == Spalte::Flaeche;
  if (!isEntryInRange(wert, 0.0, flaeche ? Limits::kAreaM2 : Limits::kLengthM)) return;
  setzeRaummass(raum,
                flaeche                    ? Raummass::Flaeche
                : spalte == Spalte::Breite ? Raummass::Breite
                                           : Raummass::Laenge,
                wert);
}

// The setter decides whether the factor is accepted; the notice follows only a refusal. If the
// room data give no permitted range, erlaubt stays empty and the notice appears without it.
void uebernehmeZuluftfaktor(Raum& raum, CRAVORaumdatenElex& daten, double faktor) {
  if (setzeZuluftfaktor(raum, daten, faktor)) return;
  std::string erlaubt;
  if (const auto bereich = daten.getLuftRaumWertCA()) {
    erlaubt = formatText(tr("(Erlaubter Bereich: %.1f %c %.1f)"), bereich->nennwert, "±", bereich->toleranz);
  }
  showNotice(
      formatText(tr("Der gewünschte Zuluftfaktor konnte nicht eingestellt \r\nwerden, da er die erlaubten "
                    "Grenzen verletzt.\r\n%s"),
                 erlaubt));
}

void uebernehmeRaumeingabe(Raum& raum, CRAVORaumdatenElex& daten, const GridNotification& eingabe) {
  switch (eingabe.column) {
    case Spalte::Ort:
      // An empty entry keeps the room's present name.
      if (!eingabe.text.empty()) benenneRaumUm(raum, eingabe.text);
      break;
    case Spalte::Breite:
    case Spalte::Laenge:
    case Spalte::Flaeche: gibMassEin(raum, eingabe.column, eingabe.number); break;
    case Spalte::Zuluftfaktor: uebernehmeZuluftfaktor(raum, daten, eingabe.number); break;
    case Spalte::Raumvolumenstrom:
      if (isEntryInRange(eingabe.number, 0.0, Limits::kFlowM3h))
        setzeRaumvolumenstrom(raum, daten, eingabe.number);
      break;
    case Spalte::Kanallaenge:
      if (isEntryInRange(eingabe.number, 0.0, Limits::kLengthM)) setzeRaumKanallaenge(daten, eingabe.number);
      break;
    default: break;
  }
}

std::string getGeltungsbereich(const CProElement& seitenelement) {
  switch (seitenelement.getType()) {
    case ProType::Project: return tr("im gesamten Gebäude");
    case ProType::Section:
      // The words between the "@" signs explain the term to translators; %s takes the host's own
      // word for a building section.
      return formatText(
          tr("@Der Begriff wird vom Anwender gewählt, könnte z. B. Bauabschnitt, Gebäudeteil, ... "
             "sein@im aktuellen %s"),
          rkGetBezeichnungFuerBauabschnitt());
    case ProType::Floor: return tr("im aktuellen Geschoss");
    // Every type other than project, section and floor is worded as a dwelling.
    default: return tr("in der aktuellen Wohnung");
  }
}

}  // namespace

// A terminal whose set has no article table in the project's catalog accepts no entry in any
// column. The early return also keeps the project from being marked as modified.
void CPageGeschossRAVO::OnEditEnde(const GridNotification& eingabe) {
  CProElement* element = getElementZuZeile(eingabe.row);
  CLDurchlass* durchlass = getDurchlassZuZeile(eingabe.row);
  Raum* raum = getRaumZuZeile(eingabe.row);
  if (!element ||
      (durchlass && !getArtikelTabelleSetsDurchlaesse(projektKatalog(), durchlass->getDurchlassset())))
    return;

  // The terminal tests come before the room test because Kanallaenge exists for both. If a
  // terminal's row also yields a room, the length meant for one terminal would otherwise go to
  // setzeRaumKanallaenge.
  if (durchlass && eingabe.column == Spalte::Ventilvolumenstrom) {
    gibDurchlassVolumenstromEin(*durchlass, eingabe.number);
  } else if (durchlass && eingabe.column == Spalte::Bezeichnung) {
    uebernehmeDurchlasstyp(*durchlass, eingabe.text);
  } else if (durchlass && eingabe.column == Spalte::Kanallaenge) {
    gibDurchlassKanallaengeEin(*durchlass, eingabe.number);
  } else if (CRAVORaumdatenElex* daten = getRaumdaten(raum)) {
    // The room is dereferenced only after getRaumdaten has returned data for it.
    uebernehmeRaumeingabe(*raum, *daten, eingabe);
  } else if (eingabe.column == Spalte::Ort && !eingabe.text.empty()) {
    element->setName(eingabe.text);
  }
  rkSetModified();
}

void CPageGeschossRAVO::uebernehmeDurchlasstyp(CLDurchlass& durchlass, std::string_view text) {
  const ArtikelHandle ventil = findeDurchlasstyp(durchlass, text);
  // A text that matches no type gives 0, and the terminal stays as it is without a question.
  if (ventil == 0) return;
  const std::string frage =
      formatText(tr("Soll der ausgewählte Typ für alle weiteren Durchlässe mit gleichem Set %s (%s) "
                    "eingestellt werden?"),
                 getGeltungsbereich(*getElement()), durchlass.istZuluft() ? "Zuluft" : "Abluft");
  if (askYesNo(frage)) {
    // The other terminals are handled while durchlass, passed along as the pattern, still has its
    // former type; its own change comes last. Rows that are not terminals yield null and are
    // skipped.
    for (const ElementId id : zeilen_) {
      if (auto* anderer = rkGetElementById<CLDurchlass>(id))
        uebertrageDurchlasstyp(*anderer, durchlass, ventil);
    }
  }
  setzeDurchlasstyp(durchlass, ventil);
}

// The factor cell needs room data and the set cell needs a terminal; otherwise nothing happens.
// After the material dialog the page is loaded again, so the list shows the terminal's current
// state.
void CPageGeschossRAVO::bearbeiteZelle(int zeile, int spalte) {
  CRAVORaumdatenElex* daten = getRaumdaten(getRaumZuZeile(zeile));
  CLDurchlass* durchlass = getDurchlassZuZeile(zeile);
  if (spalte == Spalte::Zuluftfaktor && daten) {
    daten->setzeLuftRaumWertCC();
    rkSetModified();
  } else if (spalte == Spalte::Set && durchlass) {
    zeigeDurchlassmaterial(*durchlass);
    UpdatePage(Exchange::Load);
  }
}

}  // namespace ravo
