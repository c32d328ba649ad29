#include "ravo/ui/dialogs/Aussenleitungen.h"

#include "ravo/settings/CRAVOZentralgeraetSettingsElex.h"

namespace ravo {

Aussenleitungen Aussenleitungen::von(const CRAVOZentralgeraetSettingsElex& zone) {
  return {.aussenluft = {zone.getArtikelsetId(Abschnitt::Aussenluft), zone.getDurchfuehrungsart(true)},
          .fortluft = {zone.getArtikelsetId(Abschnitt::Fortluft), zone.getDurchfuehrungsart(false)}};
}

void Aussenleitungen::schreibeIn(CRAVOZentralgeraetSettingsElex& zone) const {
  zone.setArtikelsetId(aussenluft.set, Abschnitt::Aussenluft);
  zone.setArtikelsetId(fortluft.set, Abschnitt::Fortluft);
  zone.setDurchfuehrungsart(true, aussenluft.durchfuehrung);
  zone.setDurchfuehrungsart(false, fortluft.durchfuehrung);
}

}  // namespace ravo
