#include "ravo/output/print/Druckliste.h"

#include <array>

#include "platform/common/Translation.h"
#include "ravo/module/CRavoApp.h"
#include "ravo/module/Kennungen.h"

namespace ravo {
namespace {

constexpr int kRangDerGruppe = 13;

struct Druck {
  /// Not yet translated.
  std::string_view titel;
  Druckfunktion funktion;
  bool inVentilationEdition = true;
};

constexpr std::array kDrucke{
    Druck{"Luftmengenpläne", druckeLuftmengenplaene},
    Druck{"Luftmengenplan Symbollegende", druckeSymbollegende},
    Druck{.titel = "Übersicht Stränge", .funktion = druckeStrangzuordnungen, .inVentilationEdition = false},
    Druck{"Drosseleinstellungen Durchlässe", druckeDrosseleinstellungenDurchlaesse},
    Druck{"Drosseleinstellungen Verteiler", druckeDrosseleinstellungenVerteiler},
    Druck{"Legende Drosseleinstellungen", druckeDrossellegende},
};

}  // namespace

void definiereDruckausgaben() {
  static CAusgabeItem gruppe;
  const bool ventilation = istPelmarisVentilation();
  ravoApp().interfaceName = tr("Wohnungslüftung - Auslegung & Angebot");

  gruppe.caption = ventilation ? tr("Auslegung") : ravoApp().interfaceName;
  gruppe.moduleId = kModulId;
  gruppe.editionFlag = ventilation;
  gruppe.expanded = true;
  gruppe.rank = kRangDerGruppe;
  gruppe.items.resize(kDrucke.size());
  for (std::size_t i = 0; i < kDrucke.size(); ++i) {
    CAusgabeItem& eintrag = gruppe.items[i];
    eintrag.caption = tr(kDrucke[i].titel);
    eintrag.moduleId = kModulId;
    eintrag.editionFlag = ventilation && kDrucke[i].inVentilationEdition;
    eintrag.function = kDrucke[i].funktion;
    if (!eintrag.engine) eintrag.engine = CPrintEngine::newInstance(CTranslationModule::instance());
  }
  rkRegisterAusgabe(gruppe);
}

}  // namespace ravo
