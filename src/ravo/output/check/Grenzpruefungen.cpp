// The checks of what no calculation and no plan can use: they would take it for missing.

#include "platform/catalog/Mat.h"
#include "platform/common/Files.h"
#include "platform/common/Format.h"
#include "platform/common/Text.h"
#include "ravo/catalog/Druckverluste.h"
#include "ravo/catalog/Tabellen.h"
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

}  // namespace ravo::pruefung
