// The checks of what no calculation and no plan can use as it stands: they take it for missing or limit it.
// a limit.

#include "platform/catalog/Mat.h"
#include "platform/common/Files.h"
#include "platform/common/Format.h"
#include "platform/common/Text.h"
#include "ravo/catalog/Druckverluste.h"
#include "ravo/catalog/Klassen.h"
#include "ravo/catalog/Tabellen.h"
#include "ravo/catalog/Zahlen.h"
#include "ravo/output/check/Befunde.h"
#include "ravo/plan/model/Symboldateien.h"

namespace ravo::pruefung {

void pruefeKennlinien(MatNode katalog, Befunde& befunde) {
  for (const Zeile geraet : Zeilen(getTabelleSetsZentralgeraete(katalog))) {
    for (const Seite seite : kBeideSeiten) {
      const MatNode kurven = getTabelleDruckverlustEmpfohlenSeite(katalog, geraet.handle(), seite);
      for (const Zeile kurve : Zeilen(kurven)) {
        if (istKurveBrauchbar(kurven, kurve.handle())) continue;
        befunde[Pruefpunkt::Kennlinien].eintraege.push_back(
            formatText(kZweiSpalten, kurve.schluessel(), geraet.schluessel()) +
            (seite == Seite::Zuluft ? "Zuluft" : "Abluft"));
      }
    }
  }
}

void pruefeSymbole(MatNode, Befunde& befunde) {
  Symboldateien dateien;
  for (const std::string& pfad : listFiles(joinPath(MatGetCatalogFolder("BMP"), "CustomSVG"))) {
    if (toLower(pfad).ends_with(".svg") && dateien.lade(pfad).empty())
      befunde[Pruefpunkt::Symbole].eintraege.push_back(fileNameOf(pfad));
  }
}

void pruefeGrenzwerte(MatNode katalog, Befunde& befunde) {
  Eintraege& eintraege = befunde[Pruefpunkt::Grenzwerte].eintraege;
  const auto melde = [&](std::string_view tabelle, std::string_view artikel, std::string_view spalte) {
    eintraege.push_back(formatText(kZweiSpalten, tabelle, artikel) + std::string(spalte));
  };

  const std::pair<int, std::string_view> mengen[] = {{SetArtikelSpalte::Standardmenge, "Defaultmenge"},
                                                     {SetArtikelSpalte::MinMenge, "minimale Menge"},
                                                     {SetArtikelSpalte::MaxMenge, "maximale Menge"}};
  for (const SetArtikel& artikel : alleSetArtikel(katalog)) {
    for (const auto& [spalte, name] : mengen) {
      if (std::abs(artikel.zeile.zahl(spalte)) > Limits::kQuantity)
        melde(artikel.setName(), artikel.schluessel(), name);
    }
  }

  namespace Linie = KalkulationslinieSpalte;
  for (const MatNode tabelle : MatGetChildren(getTabelleKalkulation(katalog))) {
    const Zeile regel = Zeile::erste(tabelle);
    for (int i = 0; i < regel.anzahlLinien(); ++i) {
      for (const int spalte : {Linie::Wert, Linie::ZweiterWert}) {
        if (std::abs(regel.linie(i).zahl(spalte)) > Limits::kQuantity)
          melde(MatGetNodeName(tabelle), formatText("Zeile %d", i + 1), formatText("Spalte %d", spalte + 1));
      }
    }
  }

  const std::pair<int, std::string_view> stellungen[] = {
      {DrosselSpalte::MinStellungZuluft, "minimale Stellung Zuluft"},
      {DrosselSpalte::MinStellungAbluft, "minimale Stellung Abluft"},
      {DrosselSpalte::MaxStellungZuluft, "maximale Stellung Zuluft"},
      {DrosselSpalte::MaxStellungAbluft, "maximale Stellung Abluft"}};
  const MatNode drosseln = getKlassifizierungstabelle(katalog, Klasse::Drossel);
  for (const Zeile drossel : Zeilen(drosseln)) {
    for (const auto& [spalte, name] : stellungen) {
      if (std::abs(alsAnzahl(drossel.zahl(spalte))) > kMaxDrosselstellungen)
        melde(MatGetNodeName(drosseln), drossel.schluessel(), name);
    }
  }
}

}  // namespace ravo::pruefung
