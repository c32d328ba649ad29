/*
 * Reads a zone's duct and distributor settings into a plain value and writes a changed value back.
 * uebernehmeIn() reads the zone once more through von() and decides by comparing with that old
 * state what has to follow. A change of structure designs the network anew, while a lesser one
 * only updates the distributors' outlets.
 */
#include "ravo/ui/dialogs/Systemeinstellungen.h"

#include "platform/host/CProjekt.h"
#include "ravo/catalog/Zahlen.h"
#include "ravo/design/Auslegung.h"
#include "ravo/design/Netzdienste.h"
#include "ravo/network/CLZentralgeraet.h"
#include "ravo/settings/CRAVOGlobalSettingsElex.h"
#include "ravo/settings/CRAVOZentralgeraetSettingsElex.h"
#include "ravo/settings/Zonen.h"

namespace ravo {
namespace {

using Zone = CRAVOZentralgeraetSettingsElex;

/// In m/s.
constexpr double kGeschwindigkeitstoleranz = 0.001;

/// Whether the terminals must be shared out among the distributors anew.
bool aendertAufbau(const Systemeinstellungen& alt, const Systemeinstellungen& neu) {
  // The velocity is calculated from a preset and a factor, so rounding must not count as a change:
  // 3.0001 equals 3.0, but 3.1 does not. A different set alone is no change of structure.
  return neu.verteilung.unterverteilung != alt.verteilung.unterverteilung ||
         neu.zentralverteilerEbene != alt.zentralverteilerEbene ||
         neu.unterverteilerEbene != alt.unterverteilerEbene || neu.experte != alt.experte ||
         !istGleich(neu.geschwindigkeit, alt.geschwindigkeit, kGeschwindigkeitstoleranz);
}

void schreibeSets(Zone& zone, const Systemeinstellungen& alt, const Systemeinstellungen& neu) {
  // The chosen alternatives belong to the old set, so they go when the set changes.
  if (neu.leitungen.aussenluft.set != alt.leitungen.aussenluft.set)
    zone.auswahl(Geraeteteil::Aussenluft).clear();
  if (neu.leitungen.fortluft.set != alt.leitungen.fortluft.set) zone.auswahl(Geraeteteil::Fortluft).clear();
  neu.leitungen.schreibeIn(zone);

  const Systemeinstellungen::Verteilung& sets = neu.verteilung;
  zone.setArtikelsetId(sets.sammelleitung, Abschnitt::Hauptverteilung);
  zone.setArtikelsetId(sets.zentralverteiler, Abschnitt::Zentralverteiler);
  zone.setArtikelsetId(sets.unterverteilleitung, Abschnitt::Unterverteilung);
  zone.setArtikelsetId(sets.unterverteiler, Abschnitt::Unterverteiler);
  zone.setArtikelsetId(sets.raumversorgung, Abschnitt::Raumversorgung);
  zone.setUnterverteilung(sets.unterverteilung);
  if (getGlobalSettings()->getEinstellung6()) {
    // Only what hangs on a changed set is flagged: the two duct sets concern the distributors, the
    // room supply set the outlets.
    zone.uebernehmeDialogEinstellungen(
        {.verteiler = sets.sammelleitung != alt.verteilung.sammelleitung ||
                      sets.unterverteilleitung != alt.verteilung.unterverteilleitung,
         .durchlaesse = sets.raumversorgung != alt.verteilung.raumversorgung});
  }
}

// Stores the velocity as its relative deviation from the preset: 3.6 with a preset of 3.0 gives
// 0.2, and von() turns that back into 3.0 * 1.2 = 3.6. A preset of 0 gives the factor 0 and avoids
// the division.
void schreibeGeschwindigkeit(Zone& zone, const Systemeinstellungen& neu) {
  const double basis = zone.getPresetWertDerZone();
  zone.setAnpassungsfaktor(basis != 0.0 ? neu.geschwindigkeit / basis - 1.0 : 0.0);
  zone.setAnpassungsfaktorGueltig(neu.experte);
}

}  // namespace

// The velocity includes the stored factor even when `experte` is false.
Systemeinstellungen Systemeinstellungen::von(Zone& zone) {
  return {.leitungen = Aussenleitungen::von(zone),
          .verteilung = {.sammelleitung = zone.getArtikelsetId(Abschnitt::Hauptverteilung),
                         .zentralverteiler = zone.getArtikelsetId(Abschnitt::Zentralverteiler),
                         .unterverteilung = zone.ermittleUnterverteilung(),
                         .unterverteilleitung = zone.getArtikelsetId(Abschnitt::Unterverteilung),
                         .unterverteiler = zone.getArtikelsetId(Abschnitt::Unterverteiler),
                         .raumversorgung = zone.getArtikelsetId(Abschnitt::Raumversorgung)},
          .zentralverteilerEbene = zone.getLueftungszonenModus(),
          .unterverteilerEbene = zone.getUnterverteilungsEbene(),
          .auslassWandFussboden = zone.getZuluftFussbodenWanddurchlass(),
          .experte = zone.istAnpassungsfaktorGueltig(),
          .geschwindigkeit = zone.getPresetWertDerZone() * (1.0 + zone.getAnpassungsfaktor())};
}

void Systemeinstellungen::uebernehmeIn(Zone& zone) const {
  // Must be read before the first setter, since the comparisons further down still need the old
  // values.
  const Systemeinstellungen alt = von(zone);
  const bool platzierungGeaendert = auslassWandFussboden != alt.auslassWandFussboden;
  // Without a difference the project keeps its preset and is not marked as changed.
  if (!aendertAufbau(alt, *this) && !platzierungGeaendert && leitungen == alt.leitungen &&
      verteilung == alt.verteilung) {
    return;
  }
  CLZentralgeraet* geraet = zone.getZentralgeraet();
  // Read before setDezentral() below overwrites it.
  const bool warDezentral = geraet && geraet->warDezentral();

  if (platzierungGeaendert) {
    zone.setZuluftFussbodenWanddurchlass(auslassWandFussboden);
    // The rooms are checked after the new placement is stored in the zone.
    zone.pruefeDurchlassRaeume();
  }
  CRAVOGlobalSettingsElex& global = *getGlobalSettings();
  global.setPreset(kManuell);
  schreibeSets(zone, alt, *this);
  schreibeGeschwindigkeit(zone, *this);
  if (geraet) geraet->setDezentral(zone.istSetVerfuegbar());
  zone.aktualisiereAussenFortluftBauteile();
  zone.setLueftungszonenModus(zentralverteilerEbene);
  zone.setUnterverteilungsEbene(unterverteilerEbene);

  // A device that was decentral and no longer has its set available also needs a new design, even
  // if the structure settings are the same.
  if (aendertAufbau(alt, *this) || (warDezentral && !zone.istSetVerfuegbar())) {
    const Zonenebene ebene = global.getLueftungszonenEbene();
    // Both arguments are the current level, as the zoning itself does not change here.
    netzAuslegen(ebene, ebene, Auslegungsanlass::SetsGeaendert);
  } else if (geraet) {
    aktualisiereVerteilerAusgaenge(*geraet);
  }
  // Reached on both paths. The outlets are included only when their placement has changed.
  zone.loescheDrosseln({.durchlaesse = platzierungGeaendert});
  rkSetModified();
}

}  // namespace ravo
