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
#include "ravo/network/CLDurchlass.h"
#include "ravo/settings/CRAVORaumdatenElex.h"
#include "ravo/ui/menus/Durchlassbefehle.h"
#include "ravo/ui/pages/CPageGeschossRAVO.h"
#include "ravo/ui/pages/raumliste/Zeilen.h"

namespace ravo {
namespace {

namespace Spalte = RaumlistenSpalte;

MatNode getSetinhalt(const CLDurchlass& durchlass) {
  return getArtikelTabelleSetsDurchlaesse(projektKatalog(), durchlass.getDurchlassset());
}

/// An area that is entered takes the place of width and length, and the other way round.
void setzeMass(Raum::Masse& masse, int spalte, double wert) {
  if (!isEntryInRange(wert, 0.0, spalte == Spalte::Flaeche ? Limits::kAreaM2 : Limits::kLengthM)) return;
  if (spalte == Spalte::Flaeche) {
    masse.flaeche = wert;
    masse.breite = masse.laenge = std::nullopt;
  } else {
    (spalte == Spalte::Breite ? masse.breite : masse.laenge) = wert;
    masse.flaeche = 0.0;
  }
}

void setzeZuluftfaktor(Raum& raum, CRAVORaumdatenElex& daten, double faktor) {
  if (daten.setzeLuftRaumWertC8(faktor)) return waehleDurchlaesseNeu(raum);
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
      if (!eingabe.text.empty()) benenneRaumUm(raum, eingabe.text);
      break;
    case Spalte::Breite:
    case Spalte::Laenge:
    case Spalte::Flaeche: setzeMass(raum.masse(), eingabe.column, eingabe.number); break;
    case Spalte::Zuluftfaktor: setzeZuluftfaktor(raum, daten, eingabe.number); break;
    case Spalte::Raumvolumenstrom:
      if (isEntryInRange(eingabe.number, 0.0, Limits::kFlowM3h)) {
        daten.setEigenerVolumenstrom(eingabe.number);
        waehleDurchlaesseNeu(raum);
      }
      break;
    case Spalte::Kanallaenge:
      if (isEntryInRange(eingabe.number, 0.0, Limits::kLengthM)) daten.setKanallaenge(eingabe.number);
      break;
    default: break;
  }
}

std::string getGeltungsbereich(const CProElement& seitenelement) {
  switch (seitenelement.getType()) {
    case ProType::Project: return tr("im gesamten Gebäude");
    case ProType::Section:
      return formatText(
          tr("@Der Begriff wird vom Anwender gewählt, könnte z. B. Bauabschnitt, Gebäudeteil, ... "
             "sein@im aktuellen %s"),
          rkGetBezeichnungFuerBauabschnitt());
    case ProType::Floor: return tr("im aktuellen Geschoss");
    default: return tr("in der aktuellen Wohnung");
  }
}

/// The variant of the valve that takes as many ducts as the terminal has; 0 when its set has none.
ArtikelHandle findeTypMitGleicherAnzahl(const CLDurchlass& durchlass, ArtikelHandle ventil) {
  const ArtikelHandle echter = getEchterArtikel(ventil);
  const auto passt = [&](const Zeile& zeile) {
    return istArtikelInKlasse(zeile.handle(), Klasse::Durchlass) &&
           getEchterArtikel(zeile.handle()) == echter &&
           zeile.anschluesse().value_or(0) == durchlass.getAnzahl();
  };
  return findeZeile(getSetinhalt(durchlass), passt).handle();
}

/// A kitchen keeps its valve, which may be a special one for grease.
bool folgtDemTyp(const CLDurchlass& anderer, const CLDurchlass& vorbild) {
  const Raum* raum = anderer.getRaum();
  return raum && raum->getNutzung() != RoomUse::Kitchen && anderer.istZuluft() == vorbild.istZuluft() &&
         anderer.getDurchlassset() == vorbild.getDurchlassset();
}

}  // namespace

void CPageGeschossRAVO::OnEditEnde(const GridNotification& eingabe) {
  CProElement* element = getElementZuZeile(eingabe.row);
  CLDurchlass* durchlass = getDurchlassZuZeile(eingabe.row);
  Raum* raum = getRaumZuZeile(eingabe.row);
  if (!element || (durchlass && !getSetinhalt(*durchlass))) return;

  if (durchlass && eingabe.column == Spalte::Ventilvolumenstrom) {
    setzeDurchlassVolumenstrom(*durchlass, eingabe.number);
  } else if (durchlass && eingabe.column == Spalte::Bezeichnung) {
    uebernehmeDurchlasstyp(*durchlass, eingabe.text);
  } else if (durchlass && eingabe.column == Spalte::Kanallaenge) {
    setzeDurchlassKanallaenge(*durchlass, eingabe.number);
  } else if (CRAVORaumdatenElex* daten = getRaumdaten(raum)) {
    uebernehmeRaumeingabe(*raum, *daten, eingabe);
  } else if (eingabe.column == Spalte::Ort && !eingabe.text.empty()) {
    element->setName(eingabe.text);
  }
  rkSetModified();
}

void CPageGeschossRAVO::uebernehmeDurchlasstyp(CLDurchlass& durchlass, std::string_view text) {
  const ArtikelHandle ventil = findeDurchlasstyp(durchlass, text);
  if (ventil == 0) return;
  const std::string frage =
      formatText(tr("Soll der ausgewählte Typ für alle weiteren Durchlässe mit gleichem Set %s (%s) "
                    "eingestellt werden?"),
                 getGeltungsbereich(*getElement()), durchlass.istZuluft() ? "Zuluft" : "Abluft");
  if (askYesNo(frage)) {
    for (const ElementId id : zeilen_) {
      auto* anderer = rkGetElementById<CLDurchlass>(id);
      if (!anderer || anderer == &durchlass || !folgtDemTyp(*anderer, durchlass)) continue;
      const bool gleicheAnzahl = anderer->getAnzahl() == durchlass.getAnzahl();
      setzeDurchlasstyp(*anderer, gleicheAnzahl ? ventil : findeTypMitGleicherAnzahl(*anderer, ventil));
    }
  }
  setzeDurchlasstyp(durchlass, ventil);
}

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
