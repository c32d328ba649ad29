/*
 * Offers the devices and control sets that suit a zone and stores the device that has been chosen.
 * The device list comes from one walk through the catalog table, in which each row is tested
 * against the preset, the flow range and, on request, the strand losses of the zone. Control sets
 * are listed for a device and a flow given by the caller, and the default set is then picked from
 * such a list.
 */
#include "ravo/design/Geraetewahl.h"

#include "ravo/catalog/Artikeltexte.h"
#include "ravo/catalog/Druckverluste.h"
#include "ravo/catalog/KatalogWahl.h"
#include "ravo/catalog/Tabellen.h"
#include "ravo/catalog/Zeile.h"
#include "ravo/design/Artikelzuordnung.h"
#include "ravo/settings/CRAVOZentralgeraetSettingsElex.h"

namespace ravo {
namespace {

// The adjustment factor moves both limits alike: with 0.1, a range of 100 to 300 is treated as 110
// to 330. A flow of 0 passes whatever the limits are.
bool deckt(const Zeile& geraet, double volumenstrom, double anpassungsfaktor, Geraetefilter filter) {
  if (filter.grenzenIgnorieren || volumenstrom == 0.0) return true;
  const double minimum = geraet.zahl(SetSpalte::MinVolumenstrom) * (1.0 + anpassungsfaktor);
  const double maximum = geraet.zahl(SetSpalte::MaxVolumenstrom) * (1.0 + anpassungsfaktor);
  const bool unbegrenzt = filter.ohneMaximumUnbegrenzt && maximum == 0.0;
  // The load factor applies to the maximum alone; both limits are inclusive.
  return minimum <= volumenstrom && (unbegrenzt || volumenstrom <= kMaxGeraeteauslastung * maximum);
}

// A permitted value of 0 or less sets no limit. Otherwise each side must keep to it by itself; the
// two losses are not added.
bool schafftDenDruck(ArtikelHandle geraet, double volumenstrom, const CRAVOZentralgeraetSettingsElex& zone) {
  const double zulaessig = getZentralgeraetKennwert(geraet, volumenstrom);
  return zulaessig <= 0.0 || (zone.getMaxStrangdruckverlust(Seite::Zuluft) <= zulaessig &&
                              zone.getMaxStrangdruckverlust(Seite::Abluft) <= zulaessig);
}

}  // namespace

std::vector<Geraeteangebot> passendeGeraete(CRAVOZentralgeraetSettingsElex& zone, Geraetefilter filter) {
  const double volumenstrom = zone.summeRaumdaten();
  std::vector<Geraeteangebot> angebote;
  for (const Zeile geraet : Zeilen(getTabelleSetsZentralgeraete(projektKatalog()))) {
    if (!zone.pruefeGeraetImPreset(geraet.handle())) continue;
    const bool imBereich = deckt(geraet, volumenstrom, zone.getAnpassungsfaktor(), filter);
    const bool passt =
        imBereich && (!filter.externenDruckPruefen || schafftDenDruck(geraet.handle(), volumenstrom, zone));
    // The zone's own device stays in the list even if it fails the tests. The mark stands for the
    // flow range alone, so a device that fails just the pressure test is not marked.
    if (passt || geraet.handle() == zone.getArtikelsetId(Abschnitt::Geraet)) {
      angebote.push_back({geraet.handle(), geraet.text(SetSpalte::Text), !imBereich});
    }
  }
  if (!angebote.empty() || filter.grenzenIgnorieren) return angebote;
  // The second pass drops the flow limits but keeps the pressure test. With the flag set it
  // returns even an empty list, so the recursion ends there.
  filter.grenzenIgnorieren = true;
  return passendeGeraete(zone, filter);
}

std::vector<Bedienelementangebot> passendeBedienelemente(ArtikelHandle geraet, double volumenstrom,
                                                         ArtikelHandle gewaehlt) {
  std::vector<Bedienelementangebot> angebote;
  for (const Zeile set : Zeilen(getTabelleBedienelemente(projektKatalog(), geraet))) {
    // The chosen set is excused from the validity flag alone; the flow limits below still apply to
    // it.
    if (set.setFlags().hat(SetFlag::Ungueltig) && set.handle() != gewaehlt) continue;
    const double maximum = set.zahl(SetSpalte::MaxVolumenstrom);
    // The minimum is exclusive and the maximum inclusive, so of two sets for 100 to 200 and 200 to
    // 300, a flow of 200 gets the first. A flow of 0 passes both tests.
    if (volumenstrom != 0.0 && volumenstrom <= set.zahl(SetSpalte::MinVolumenstrom)) continue;
    if (maximum != 0.0 && volumenstrom > maximum) continue;
    angebote.push_back({.set = set.handle(),
                        .gruppe = getBedienelementBezeichnung(geraet, set.handle()),
                        .text = set.text(SetSpalte::Text),
                        .mitSensoren = set.setFlags().hat(SetFlag::Sensoren)});
  }
  return angebote;
}

ArtikelHandle standardBedienelement(std::span<const Bedienelementangebot> angebote, std::string_view gruppe) {
  ArtikelHandle erstes = 0;
  for (const Bedienelementangebot& angebot : angebote) {
    if (angebot.gruppe != gruppe) continue;
    // A set without sensors ends the search at once; `erstes` matters only if the whole group has
    // sensors.
    if (!angebot.mitSensoren) return angebot.set;
    if (erstes == 0) erstes = angebot.set;
  }
  return erstes;
}

void setzeGeraet(CRAVOZentralgeraetSettingsElex& zone, ArtikelHandle geraet) {
  // The device has to be stored first, as the calls below get no handle and work on the zone as it
  // then stands.
  zone.setArtikelsetId(geraet, Abschnitt::Geraet);
  if (projektPreset() == kManuell) {
    zone.pruefeSetauswahl();
  } else {
    zone.uebernehmeZentralgeraetDaten();
  }
}

}  // namespace ravo
