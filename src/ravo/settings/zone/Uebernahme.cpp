/*
 * Keeps a zone's sets in step with its device, the project's preset and the catalog. A comparison
 * of states decides whether there is anything to do. With a preset, the sets are copied from the
 * device's row. With manual settings, a set is replaced where its connection article no longer
 * meets its neighbour's, working from the device outwards to the rooms, so that each step reads
 * what the step before has written. The component sets of the outer sides come last in both cases,
 * because they depend on the ducts chosen by then.
 */
#include <algorithm>

#include "platform/common/Translation.h"
#include "platform/host/Messages.h"
#include "ravo/catalog/Presets.h"
#include "ravo/catalog/Sets.h"
#include "ravo/catalog/Tabellen.h"
#include "ravo/network/CLZentralgeraet.h"
#include "ravo/settings/CRAVOGlobalSettingsElex.h"
#include "ravo/settings/CRAVOZentralgeraetSettingsElex.h"
#include "ravo/settings/Zonen.h"

namespace ravo {
namespace {

/// In PresetSpalte::Dezentral.
constexpr int kDezentralErlaubt = 0x1;

/// One row per device of the project's preset; node 0 with manual settings.
MatNode geraeteDesPresets() {
  const ArtikelHandle preset = projektPreset();
  return preset == kManuell ? 0 : findeArtikelTabelle(projektKatalog(), Tabelle::kPresets, preset);
}

Abschnitt aussenkanal(Seite seite) {
  return seite == Seite::Zuluft ? Abschnitt::Aussenluft : Abschnitt::Fortluft;
}

ArtikelHandle eingang(const Zeile& set) { return set.artikel(SetSpalte::Eingang); }
ArtikelHandle ausgang1(const Zeile& set) { return set.artikel(SetSpalte::Ausgang1); }
ArtikelHandle ausgang2(const Zeile& set) { return set.artikel(SetSpalte::Ausgang2); }

bool passtAnEinenAusgang(const Zeile& set, const Zeile& davor) {
  return eingang(set) == ausgang1(davor) || eingang(set) == ausgang2(davor);
}

ArtikelHandle erstesSetMit(MatNode tabelle, SetFlags flags) {
  return findeZeile(tabelle, [flags](const Zeile& set) { return set.setFlags().hat(flags); }).handle();
}

}  // namespace

void CRAVOZentralgeraetSettingsElex::uebernehmeZentralgeraetDaten() {
  if (!hatGeraet()) return;
  // Nearly every read of a set comes through here. A state that the takeover has once left as it was,
  // it would leave as it is again.
  const Uebernahmestand stand = uebernahmestand();
  // Without a catalog nothing is taken over and nothing is remembered, so the next read tries
  // again.
  if (stand.katalog == 0 || stand == uebernommen_) return;
  uebernehmeGeraet();
  // The takeover may itself change the state: it can switch the preset to manual, replace sets or
  // drop the subdistribution. If the first pass replaces a duct, the two states differ and nothing
  // is stored. The second pass finds nothing left to change and stores the state, and the third
  // read returns early.
  if (uebernahmestand() == stand) uebernommen_ = stand;
}

// Whatever the takeover depends on has to be part of this state, or a change to it would go
// unnoticed. The message round is included so that a new round runs the checks again and can
// report their errors again.
CRAVOZentralgeraetSettingsElex::Uebernahmestand CRAVOZentralgeraetSettingsElex::uebernahmestand() const {
  const CRAVOGlobalSettingsElex* global = getGlobalSettings();
  if (!global) return {};
  const CLZentralgeraet* geraet = getZentralgeraet();
  return {.system = system_,
          .katalogRevision = MatGetRevision(),
          .katalog = global->getKatalog(),
          .preset = global->getPreset(),
          .meldungsrunde = rkGetMessageRound(),
          .zentralgeraet = geraet,
          .zentralgeraetDezentral = geraet && geraet->warDezentral()};
}

void CRAVOZentralgeraetSettingsElex::uebernehmeGeraet() {
  CRAVOGlobalSettingsElex& global = *getGlobalSettings();
  // Must come before the preset is read below: a device that the preset does not contain turns the
  // global settings to manual, and the same pass then goes on with the manual check.
  if (!pruefeGeraetImPreset(system_.set(Abschnitt::Geraet))) global.setPreset(kManuell);
  if (global.getPreset() == kManuell) {
    pruefeSetauswahl();
  } else {
    uebernehmePreset();
  }
  ermittleBauteilsets();
}

// With a preset only its own devices count, whatever their state of sale. With manual settings the
// catalog's device table decides, and without that table no device passes.
bool CRAVOZentralgeraetSettingsElex::pruefeGeraetImPreset(ArtikelHandle geraet) const {
  if (projektPreset() != kManuell) return MatHasRow(geraeteDesPresets(), geraet);
  // A device that is no longer sold may stay where it is, but is not offered.
  const MatNode geraete = getTabelleSetsZentralgeraete(projektKatalog());
  return geraete != 0 && (!istSetUngueltig(geraete, geraet) || geraet == system_.set(Abschnitt::Geraet));
}

bool CRAVOZentralgeraetSettingsElex::ermittleUnterverteilung() {
  if (!hatGeraet()) {
    // Before a device is chosen, the preset's first device supplies the value, which is also
    // stored. If there is no such row, the stored value stands.
    if (const Zeile erstesGeraet = Zeile::erste(geraeteDesPresets())) {
      system_.unterverteilung = erstesGeraet.artikel(PresetSetSpalte::Unterverteilung) != 0;
    }
  }
  return system_.unterverteilung;
}

void CRAVOZentralgeraetSettingsElex::uebernehmePreset() {
  // The columns of a preset's row are the codes of the sections.
  const Zeile sets(geraeteDesPresets(), system_.set(Abschnitt::Geraet));
  // This relies on the section codes running without a gap from the first column to the last. A
  // section inserted in only one of the two enumerations would shift the sets. Sets chosen by hand
  // earlier are overwritten.
  for (int spalte = PresetSetSpalte::Aussenluft; spalte <= PresetSetSpalte::Unterverteiler; ++spalte) {
    system_.set(Abschnitt{spalte}) = sets.artikel(spalte);
  }
  // The option follows from the set: a row without a set for the subdistribution switches it off.
  system_.unterverteilung = system_.set(Abschnitt::Unterverteilung) != 0;

  uebernehmeAussenluftDurchfuehrung();
  uebernehmeFortluftDurchfuehrung();
  uebernehmeDezentraleVerteilungAusPreset();
  merkeDezentraleVerteilung();

  system_.presetWert = getPresetWert();
  // A factor that is already valid survives a new preset value. A result of 0.0 counts as none, so
  // the factor stays invalid and is worked out again in the next takeover.
  if (!system_.faktorGueltig) {
    system_.anpassungsfaktor = getVerhaeltnisZuSettingswert(system_.presetWert).value_or(0.0);
    system_.faktorGueltig = system_.anpassungsfaktor != 0.0;
  }
}

// Reads the flags of the duct set, so that set must be in place before.
void CRAVOZentralgeraetSettingsElex::uebernehmeDurchfuehrung(Seite seite) {
  // A duct set tells wall or roof; the ground heat exchanger stays as the user chose it.
  const Zeile set = setZeile(aussenkanal(seite));
  if (set.tabelle() == 0) return;
  const SetFlags flags = set.setFlags();
  Durchfuehrung& durchfuehrung = seite == Seite::Zuluft ? system_.aussenluft : system_.fortluft;
  durchfuehrung.wand = flags.hat(SetFlag::Wanddurchfuehrung);
  // With a wall set the flat roof flag keeps its old value, so readers have to test the wall
  // first. A set with neither flag leaves both false, which stands for the pitched roof.
  if (!durchfuehrung.wand) durchfuehrung.flachdach = flags.hat(SetFlag::Flachdachdurchfuehrung);
}

void CRAVOZentralgeraetSettingsElex::uebernehmeDezentraleVerteilungAusPreset() {
  if (const Zeile preset(getTabellePresets(projektKatalog()), projektPreset()); preset) {
    // Only the lowest bit counts: 3 & 1 is 1 and allows it, 2 & 1 is 0 and does not. Without a
    // preset row the earlier value stays.
    system_.dezentralErlaubt = (preset.ganzzahl(PresetSpalte::Dezentral) & kDezentralErlaubt) != 0;
  }
}

void CRAVOZentralgeraetSettingsElex::merkeDezentraleVerteilung() const {
  if (CLZentralgeraet* geraet = getZentralgeraet()) geraet->setDezentral(istSetVerfuegbar());
}

void CRAVOZentralgeraetSettingsElex::pruefeSetauswahl() {
  const MatNode katalog = projektKatalog();
  // All three tables must be there. Otherwise the searches below would find nothing and overwrite
  // existing sets with 0.
  if (getTabelleSetsLuftkanaele(katalog) == 0 || getTabelleSetsZentralgeraete(katalog) == 0 ||
      getTabelleSetsVerteiler(katalog) == 0) {
    return;
  }
  passeAussenkanalAn(Seite::Zuluft);
  passeAussenkanalAn(Seite::Abluft);
  passeVerteilungAn();
  merkeDezentraleVerteilung();
}

void CRAVOZentralgeraetSettingsElex::passeAussenkanalAn(Seite seite) {
  // For the duct, unlike for the component, wall and roof go before the ground heat exchanger.
  const Durchfuehrung& durchfuehrung = seite == Seite::Zuluft ? system_.aussenluft : system_.fortluft;
  // With wall and ground heat exchanger both set, the duct is sought for the wall, while
  // getDurchfuehrungsFlag() gives the ground heat exchanger for the component. The fallback is
  // therefore reached only for the ground heat exchanger or the pitched roof.
  const SetFlag art = durchfuehrung.wand        ? SetFlag::Wanddurchfuehrung
                      : durchfuehrung.flachdach ? SetFlag::Flachdachdurchfuehrung
                                                : getDurchfuehrungsFlag(seite);
  const ArtikelHandle anschluss = getGeraeteEigenschaft(SetSpalte::Eingang);
  const Zeile bisher = setZeile(aussenkanal(seite));
  // A set that still fits is kept, even if another one comes earlier in the table.
  if (ausgang1(bisher) == anschluss && bisher.setFlags().hat(art)) return;

  const auto passt = [&](const Zeile& set) {
    // A device without a connection article must not match sets whose outlet is 0 as well. The
    // section then gets set 0.
    return anschluss != 0 && ausgang1(set) == anschluss && set.setFlags().hat(SetFlag::AussenFortluft | art);
  };
  system_.set(aussenkanal(seite)) = findeZeile(bisher.tabelle(), passt).handle();
}

// Each section is compared with the one before it. If the device's outlet changes from article 7
// to 9, a main duct with inlet 7 gives way to one with inlet 9, and the outlet of that new duct is
// then what the central distributor is measured against. Changing the order would compare against
// sets that are about to be replaced.
void CRAVOZentralgeraetSettingsElex::passeVerteilungAn() {
  using enum Abschnitt;
  const auto ersetze = [this](Abschnitt abschnitt, ArtikelHandle anschluss, SetFlag verwendung) {
    system_.set(abschnitt) = findeSetZeile(anschluss, abschnitt, verwendung, SetSpalte::Eingang);
  };

  if (const ArtikelHandle anschluss = ausgang1(setZeile(Geraet));
      eingang(setZeile(Hauptverteilung)) != anschluss) {
    ersetze(Hauptverteilung, anschluss, SetFlag::Sammelleitung);
  }
  if (eingang(setZeile(Zentralverteiler)) != ausgang1(setZeile(Hauptverteilung))) waehleZentralverteilerset();

  // Read only now, because waehleZentralverteilerset() may just have switched the option off.
  if (system_.unterverteilung) {
    if (const ArtikelHandle anschluss = ausgang2(setZeile(Zentralverteiler));
        eingang(setZeile(Unterverteilung)) != anschluss) {
      ersetze(Unterverteilung, anschluss, SetFlag::Unterverteilung);
    }
    if (!passtAnEinenAusgang(setZeile(Unterverteiler), setZeile(Unterverteilung))) {
      ersetze(Unterverteiler, ausgang1(setZeile(Unterverteilung)), SetFlag::Unterverteiler);
    }
  }
  const Zeile letzterVerteiler = setZeile(system_.unterverteilung ? Unterverteiler : Zentralverteiler);
  // The present set may sit on either outlet, but a replacement is looked up for the second one
  // only.
  if (!passtAnEinenAusgang(setZeile(Raumversorgung), letzterVerteiler)) {
    ersetze(Raumversorgung, ausgang2(letzterVerteiler), SetFlag::Raumverteilung);
  }
}

// First looks for a distributor that joins the main duct to the section already chosen behind it,
// so that this section can stay. If there is none, the subdistribution is given up and the inlet
// alone decides. passeVerteilungAn() then fits the room supply to the new outlet.
void CRAVOZentralgeraetSettingsElex::waehleZentralverteilerset() {
  using enum Abschnitt;
  const ArtikelHandle zuleitung = ausgang1(setZeile(Hauptverteilung));
  const ArtikelHandle abgang = eingang(setZeile(system_.unterverteilung ? Unterverteilung : Raumversorgung));
  const auto passtBeidseitig = [&](const Zeile& set) {
    return zuleitung != 0 && abgang != 0 && eingang(set) == zuleitung && ausgang2(set) == abgang &&
           set.setFlags().hat(SetFlag::Zentralverteiler);
  };
  // A reference into the zone's data: each assignment below takes effect at once.
  ArtikelHandle& set = system_.set(Zentralverteiler);
  set = findeZeile(getTabelleSetsVerteiler(projektKatalog()), passtBeidseitig).handle();
  if (set != 0) return;

  if (system_.unterverteilung) {
    system_.unterverteilung = false;
    meldeSetfehler(
        tr("Es konnte kein passendes Set für den Zentralverteiler mit Unterverteilung gefunden werden!") +
        "\n" + tr("Die Option \"Unterverteilung\" wird deaktiviert!"));
  }
  set = findeSetZeile(zuleitung, Zentralverteiler, SetFlag::Zentralverteiler, SetSpalte::Eingang);
  if (set == 0) meldeSetfehler(tr("Es konnte kein passendes Set für den Zentralverteiler gefunden werden!"));
}

// Reports a text once per message round. Dropping the subdistribution changes the state, so the
// next read runs the takeover again; the list keeps the same text from being reported twice.
void CRAVOZentralgeraetSettingsElex::meldeSetfehler(const std::string& text) {
  if (meldungsrunde_ != rkGetMessageRound()) {
    meldungsrunde_ = rkGetMessageRound();
    gemeldet_.clear();
  }
  if (std::ranges::find(gemeldet_, text) != gemeldet_.end()) return;
  gemeldet_.push_back(text);
  CProElement* geraet = getZentralgeraet();
  rkAddFehler(geraet ? geraet : getOwner(), kModulId, text);
}

// The order is the rule: ground heat exchanger before wall before flat roof. No flag at all means
// the pitched roof.
SetFlag CRAVOZentralgeraetSettingsElex::getDurchfuehrungsFlag(Seite seite) const {
  const Durchfuehrung& durchfuehrung = seite == Seite::Zuluft ? system_.aussenluft : system_.fortluft;
  if (durchfuehrung.erdwaerme) return SetFlag::Erdwaerme;
  if (durchfuehrung.wand) return SetFlag::Wanddurchfuehrung;
  return durchfuehrung.flachdach ? SetFlag::Flachdachdurchfuehrung : SetFlag::Schraegdachdurchfuehrung;
}

bool CRAVOZentralgeraetSettingsElex::istBauteilAnSeiteGefordert(Seite seite) const {
  return getTabelleSetsBauteilAULFOL(projektKatalog()) != 0 &&
         setZeile(aussenkanal(seite)).setFlags().hat(SetFlag::ErzeugeBauteil);
}

void CRAVOZentralgeraetSettingsElex::ermittleBauteilsets() {
  ermittleBauteilsetsSeite(Seite::Zuluft);
  ermittleBauteilsetsSeite(Seite::Abluft);
}

void CRAVOZentralgeraetSettingsElex::ermittleBauteilsetsSeite(Seite seite) {
  using enum Abschnitt;
  const MatNode kanalsets = getTabelleSetsLuftkanaele(projektKatalog());
  if (kanalsets == 0) return;
  const MatNode bauteilsets = getTabelleSetsBauteilAULFOL(projektKatalog());

  const bool gefordert = istBauteilAnSeiteGefordert(seite);
  // The component and its duct are sought with the same flags in two tables, so they match in side
  // and penetration. A component that is no longer required resets both to 0.
  const SetFlags flags =
      SetFlag::Bauteilset | SetFlag::AussenFortluft | setFlagDerSeite(seite) | getDurchfuehrungsFlag(seite);
  system_.set(seite == Seite::Zuluft ? AussenluftBauteil : FortluftBauteil) =
      gefordert ? erstesSetMit(bauteilsets, flags) : 0;
  system_.set(seite == Seite::Zuluft ? AussenluftBauteilKanal : FortluftBauteilKanal) =
      gefordert ? erstesSetMit(kanalsets, flags) : 0;
}

// Lists the sections that do not fit, in the order of the checks, and replaces nothing. The list
// is also empty when there is no device or no distributor table, so empty does not prove a match.
std::vector<Abschnitt> CRAVOZentralgeraetSettingsElex::pruefeAnschlussdimensionen() {
  using enum Abschnitt;
  std::vector<Abschnitt> unstimmig;
  if (!hatGeraet() || getTabelleSetsVerteiler(projektKatalog()) == 0) return unstimmig;
  const auto pruefe = [&](Abschnitt abschnitt, bool passt) {
    if (!passt) unstimmig.push_back(abschnitt);
  };

  const Zeile geraet = setZeile(Geraet);
  // Both outer ducts meet the device with their first outlet, and both are compared with the same
  // inlet article of the device.
  pruefe(Aussenluft, ausgang1(setZeile(Aussenluft)) == eingang(geraet));
  pruefe(Fortluft, ausgang1(setZeile(Fortluft)) == eingang(geraet));
  pruefe(Hauptverteilung, eingang(setZeile(Hauptverteilung)) == ausgang1(geraet));
  pruefe(Zentralverteiler, eingang(setZeile(Zentralverteiler)) == ausgang1(setZeile(Hauptverteilung)));
  if (system_.unterverteilung) {
    pruefe(Unterverteilung, passtAnEinenAusgang(setZeile(Unterverteilung), setZeile(Zentralverteiler)));
    pruefe(Unterverteiler, eingang(setZeile(Unterverteiler)) == ausgang1(setZeile(Unterverteilung)));
  }
  const Zeile letzterVerteiler = setZeile(system_.unterverteilung ? Unterverteiler : Zentralverteiler);
  pruefe(Raumversorgung, passtAnEinenAusgang(setZeile(Raumversorgung), letzterVerteiler));
  return unstimmig;
}

}  // namespace ravo
