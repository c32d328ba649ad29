/*
 * Copies the sets and penetrations of both outer ducts from a zone into a dialog's working copy
 * and back, so that edits reach the zone only through schreibeIn().
 */
#include "ravo/ui/dialogs/Aussenleitungen.h"

#include "ravo/settings/CRAVOZentralgeraetSettingsElex.h"

namespace ravo {

Aussenleitungen Aussenleitungen::von(const CRAVOZentralgeraetSettingsElex& zone) {
  return {
      .aussenluft = {zone.getArtikelsetId(Abschnitt::Aussenluft), zone.getDurchfuehrungsart(Seite::Zuluft)},
      .fortluft = {zone.getArtikelsetId(Abschnitt::Fortluft), zone.getDurchfuehrungsart(Seite::Abluft)}};
}

void Aussenleitungen::schreibeIn(CRAVOZentralgeraetSettingsElex& zone) const {
  zone.setArtikelsetId(aussenluft.set, Abschnitt::Aussenluft);
  zone.setArtikelsetId(fortluft.set, Abschnitt::Fortluft);
  zone.setDurchfuehrungsart(Seite::Zuluft, aussenluft.durchfuehrung);
  zone.setDurchfuehrungsart(Seite::Abluft, fortluft.durchfuehrung);
}

}  // namespace ravo
