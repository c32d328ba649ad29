#pragma once

#include "ravo/network/CLDurchlass.h"
#include "ravo/ui/pages/CPageGeschossRAVO.h"
#include "ravo/ui/pages/raumliste/Zeilen.h"
#include "support/ui/ModuleWindowTest.h"

namespace ravo {

/// Works the room list of a project, with all the module's windows behind it.
class RaumlistenTest : public ModuleWindowTest {
 protected:
  using Liste = CPageGeschossRAVO;
  using Texte = std::vector<std::string>;

  /// Loads and designs an example, and shows the list of the whole building.
  void oeffne(std::string_view beispiel = "einfamilienhaus.json") {
    designExample(beispiel);
    rkGetAktProjekt()->setModified(false);
    zeige(root());
  }

  void zeige(const CProElement& element) { host.showPage<Liste>(&element); }
  Driver seite() const { return Driver(host.page()); }
  GridDriver grid() const { return seite().grid(Liste::kGrid); }

  Texte orte() const { return grid().column(RaumlistenSpalte::Ort); }
  int zeile(std::string_view ort) const { return grid().findRow(RaumlistenSpalte::Ort, ort); }
  static std::vector<CLDurchlass*> durchlaesse(std::string_view raum) {
    return sammleDurchlaesseDesRaums(&elementNamed(raum));
  }

  /// Picks an item of the row's context menu.
  void waehle(int zeile, std::string punkt) {
    host.expectMenu(std::move(punkt));
    grid().rightClick(zeile);
  }
};

}  // namespace ravo
