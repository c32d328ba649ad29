/*
 * Keeps a zone's network in step with its settings and reports what does not fit. Calc sorts the
 * work by mode: Reset takes over the unit's data and adapts the distribution levels, Refresh deals
 * with the article lists, and Check tests connection dimensions, nominal flow, balancing and
 * external pressure. The other methods carry changed settings into the network, by renewing the
 * outdoor and exhaust air components, resetting duct data or testing the rooms of terminals. They
 * reach the network through the zone's central unit and do nothing there without one.
 */
#include "platform/common/Format.h"
#include "platform/common/Translation.h"
#include "platform/host/CProjekt.h"
#include "platform/host/Messages.h"
#include "ravo/module/CRavoApp.h"
#include "ravo/network/CLAULFOLBauteil.h"
#include "ravo/network/CLAusgang.h"
#include "ravo/network/CLDurchlass.h"
#include "ravo/network/CLVerteiler.h"
#include "ravo/network/CLZentralgeraet.h"
#include "ravo/network/Elementdienste.h"
#include "ravo/settings/Auslegungsschritte.h"
#include "ravo/settings/CRAVOZentralgeraetSettingsElex.h"
#include "ravo/settings/Nennlueftung.h"
#include "ravo/settings/Zonen.h"

namespace ravo {
namespace {

/// The host's list names the unit in the text instead of linking to it.
void meldeZonenfehler(CLZentralgeraet* geraet, const std::string& text) {
  // The module text serves as a format that takes the unit's name. Without a unit the message goes
  // out with no prefix, and only to the host.
  const std::string praefix = geraet ? formatText(GetModulText(kModulId), geraet->getDisplayName()) : "";
  rkAddFehler(nullptr, kModulId, praefix + text);
  if (!geraet) return;
  // The unit keeps the text without the prefix, since the message already hangs on the unit it
  // concerns.
  geraet->merkeMeldung(Netzelement::alsFehler(text));
  geraet->zaehleFehler();
}

std::string zeileDerStelle(Abschnitt stelle) {
  switch (stelle) {
    case Abschnitt::Aussenluft: return tr("Außenluft\r\n");
    case Abschnitt::Fortluft: return tr("Fortluft\r\n");
    case Abschnitt::Hauptverteilung: return tr("Hauptverteilung\r\n");
    case Abschnitt::Zentralverteiler: return tr("Zentralverteiler\r\n");
    case Abschnitt::Unterverteilung: return tr("Unterverteilung\r\n");
    case Abschnitt::Unterverteiler: return tr("Unterverteiler\r\n");
    // Every section without a case of its own is reported as Raumversorgung, so a further section
    // that the dimension check can return needs a case here.
    default: return tr("Raumversorgung\r\n");
  }
}

// Lists the places in the order given, one to a line. The caller makes sure that there is at least
// one, or the text would end after its heading.
std::string dimensionsfehler(const std::vector<Abschnitt>& stellen) {
  std::string text =
      tr("Die Einstellungen für das Lüftungssystem sind nicht konsistent, es gibt Unstimmigkeiten bei den "
         "Anschlussdimensionen an folgenden Stellen:\r\n");
  for (const Abschnitt stelle : stellen) text += zeileDerStelle(stelle);
  return text;
}

// Both translations must keep two number placeholders in the same order: first the available
// pressure, then the required one.
std::string druckfehler(Seite seite, double verfuegbar, double benoetigt) {
  const std::string format =
      seite == Seite::Zuluft
          ? tr("Der max. externe Druckverlust (%.1f Pa) für das Lüftungsgerät wurde auf der Zuluftseite "
               "\r\n  überschritten (max. Strangdruckverlust: %.1f)!\r\n")
          : tr("Der max. externe Druckverlust (%.1f Pa) für das Lüftungsgerät wurde auf der Abluftseite "
               "\r\n  überschritten (max. Strangdruckverlust: %.1f)!\r\n");
  return formatText(format, verfuegbar, benoetigt) + tr("Bitte wählen Sie ein anderes Lüftungsgerät aus!") +
         "\r\n";
}

// An empty text means that the flow raises no warning. Unlike the zone errors, the warning is
// linked to the unit in the host's list.
void pruefeNennlueftung(CLZentralgeraet& geraet, double gefordert) {
  const std::string warnung = getNennlueftungWarnung(gefordert, geraet.getZuluftVolumenstrom());
  if (warnung.empty()) return;
  rkAddWarnung(&geraet, kModulId, warnung);
  geraet.merkeMeldung(Netzelement::alsWarnung(warnung));
}

void berechneVerteilerMengen(CLVerteiler& verteiler) { verteiler.pruefeManuelleSets(); }

void aktualisiereDurchlassSets(CLDurchlass& durchlass) { durchlass.aktualisiereSets(); }

}  // namespace

// An inactive module, or an owner that is not of the zone level's type, makes every mode a no-op.
void CRAVOZentralgeraetSettingsElex::Calc(CalcMode mode) {
  if (!ravoApp().istAktiv() || !gehoertZurLueftungszonenebene()) return;
  switch (mode) {
    case CalcMode::Reset:
      uebernehmeZentralgeraetDaten();
      passeEbenenAn();
      // Runs once for each request: the flag is cleared right after, so the next Reset leaves the
      // terminals alone unless the flag has been set again.
      if (daten_.neuberechnungNoetig) entferneDurchlaesseOhneArtikel();
      daten_.neuberechnungNoetig = false;
      break;
    case CalcMode::Refresh:
      schreibeVerteilerArtikellisten();
      ermittleArtikelDesNetzes();
      break;
    case CalcMode::Calculate: break;  // The central unit runs it.
    case CalcMode::Check: pruefeZone(); break;
  }
}

void CRAVOZentralgeraetSettingsElex::passeEbenenAn() {
  passeDezentraleEbeneAn();
  passeUnterverteilungsEbeneAn();
}

// Neither level is ever lowered here, only raised to the host's zones.

void CRAVOZentralgeraetSettingsElex::passeDezentraleEbeneAn() {
  // The distributors are checked only if the level really changes. The new level is stored before
  // that, so whatever reads it during the check already gets the new value.
  const Zonenebene zone = getZonenebene(rkGetAktProjekt()->getAllgProdaten().getLueftungszonenEinstellung());
  const Zonenebene ebene = passeZonenwertAn(zone, daten_.dezentraleEbene);
  if (ebene == daten_.dezentraleEbene) return;
  daten_.dezentraleEbene = ebene;
  pruefeVerteilerLagen(/*unterverteiler=*/false);
}

// Works like the decentral level, but this level is kept as an element type and so needs its own
// conversion. The flag passed on picks the sub-distributors.
void CRAVOZentralgeraetSettingsElex::passeUnterverteilungsEbeneAn() {
  const Zonenebene zone = getZonenebene(rkGetAktProjekt()->getAllgProdaten().getLueftungszonenEinstellung());
  const enProType typ = passeZonenwertAn2(zone, daten_.unterverteilungsEbene);
  if (typ == daten_.unterverteilungsEbene) return;
  daten_.unterverteilungsEbene = typ;
  pruefeVerteilerLagen(/*unterverteiler=*/true);
}

void CRAVOZentralgeraetSettingsElex::pruefeVerteilerLagen(bool unterverteiler) {
  const CLZentralgeraet* geraet = getZentralgeraet();
  if (!geraet) return;
  for (CLVerteiler& verteiler : geraet->descendants<CLVerteiler>()) {
    // The order matters: the room assignment is tested only for distributors of the wanted kind,
    // and the position is worked out again only where that test returns true.
    if (verteiler.istUnterverteiler() == unterverteiler && verteiler.pruefeRaumzuordnung()) {
      ermittleVerteilerLage(verteiler);
    }
  }
}

void CRAVOZentralgeraetSettingsElex::pruefeZone() {
  // A unit element counts only if hatGeraet agrees. Otherwise the pointer stays null, and a
  // dimension error reaches the host's list alone.
  CLZentralgeraet* geraet = hatGeraet() ? getZentralgeraet() : nullptr;
  if (const std::vector<Abschnitt> stellen = pruefeAnschlussdimensionen(); !stellen.empty()) {
    meldeZonenfehler(geraet, dimensionsfehler(stellen));
  }
  // The sum is taken anew from the rooms, which also renews the stored target flow.
  if (geraet) pruefeNennlueftung(*geraet, summeRaumdaten());
  auslegung().pruefeAbgleich(*this);

  for (const Seite seite : kBeideSeiten) {
    Druckergebnis& druck = ergebnis(seite);
    // Has to run before the message is built, because it enters the available pressure in the same
    // result. It also returns true if no available pressure can be found, so that case gives no
    // error.
    druck.externerDruckOk = pruefeExternenDruck(seite);
    if (druck.externerDruckOk) continue;
    // The reported need is the loss outside the unit plus that of the worst strand: 40 Pa and 95
    // Pa make 135 Pa, which is an error if the unit offers 120 Pa.
    const double aussen = geraet ? geraet->getDruckverlustAussenFortluft(seite) : 0.0;
    meldeZonenfehler(
        geraet, druckfehler(seite, druck.verfuegbarerExternerDruck, aussen + druck.maxStrangdruckverlust));
  }
}

// Distributors check their manual sets first, then terminals update their sets. Each list is
// complete before its loop starts, and that of the terminals is gathered only after the
// distributors are done, so it reflects what they changed.
void CRAVOZentralgeraetSettingsElex::aktualisiereNetzNachAenderung() {
  const CLZentralgeraet* geraet = hatGeraet() ? getZentralgeraet() : nullptr;
  if (!geraet) return;
  for (CLVerteiler* verteiler : geraet->descendants<CLVerteiler>().toVector())
    berechneVerteilerMengen(*verteiler);
  for (CLDurchlass* durchlass : geraet->descendants<CLDurchlass>().toVector())
    aktualisiereDurchlassSets(*durchlass);
}

void CRAVOZentralgeraetSettingsElex::aktualisiereAussenFortluftBauteile() {
  CLZentralgeraet* geraet = getZentralgeraet();
  if (!geraet) return;
  // Must come first, as the loop compares the existing components with the sets found here.
  ermittleBauteilsets();
  for (const Seite seite : kBeideSeiten) {
    const bool gefordert = istBauteilAnSeiteGefordert(seite);
    const CLAusgang* ausgang = geraet->getAusgang(seite, /*innen=*/false);
    const CLAULFOLBauteil* bauteil = ausgang ? ausgang->firstChild<CLAULFOLBauteil>() : nullptr;
    const ArtikelHandle set =
        system_.set(seite == Seite::Zuluft ? Abschnitt::AussenluftBauteil : Abschnitt::FortluftBauteil);
    // The cast needs the flag values to match those of Bauteilart.
    const auto art = static_cast<Bauteilart>(getDurchfuehrungsFlag(seite));
    // A component that still fits stays, with what the user has entered for it.
    if (bauteil && (!gefordert || bauteil->eigenTeil().set != set || bauteil->getBauteilart() != art)) {
      // A component goes if the side no longer asks for one, or if its set or kind differs. The
      // pointer must not be used after this.
      geraet->entferneAULFOLBauteil(seite);
    }
    // Runs for a component that has stayed, too, and for a side that had none.
    if (gefordert) geraet->aktualisiereSeite(seite);
  }
}

void CRAVOZentralgeraetSettingsElex::uebernehmeDialogEinstellungen(Elementarten geaendert) {
  const CLZentralgeraet* geraet = getZentralgeraet();
  if (!geraet || (!geaendert.verteiler && !geaendert.durchlaesse)) return;
  setzeKanalsetsZurueck(*geraet, Seite::Zuluft, geaendert);
  setzeKanalsetsZurueck(*geraet, Seite::Abluft, geaendert);
}

// Only duct data that was worked out is reset. Distributors with a manual duct set and terminals
// with a duct set of their own keep theirs.
void CRAVOZentralgeraetSettingsElex::setzeKanalsetsZurueck(const CLZentralgeraet& geraet, Seite seite,
                                                           Elementarten geaendert) {
  const CLAusgang* ausgang = geraet.getAusgang(seite);
  if (!ausgang) return;
  // Their owners work the duct data out again when next asked.
  if (geaendert.verteiler) {
    for (CLVerteiler& verteiler : ausgang->descendants<CLVerteiler>()) {
      if (!verteiler.hatManuellesKanalset()) verteiler.setzeKanalStatusZurueck();
    }
  }
  if (geaendert.durchlaesse) {
    for (CLDurchlass& durchlass : ausgang->descendants<CLDurchlass>()) {
      if (!durchlass.hatKanalset()) durchlass.setzeKanalfaktorZurueck();
    }
  }
}

void CRAVOZentralgeraetSettingsElex::pruefeDurchlassRaeume() {
  const CLZentralgeraet* geraet = getZentralgeraet();
  if (!geraet) return;
  // A snapshot: a terminal that chooses anew may let go of the one chained to it.
  for (CLDurchlass* durchlass : geraet->descendants<CLDurchlass>().toVector()) {
    // A terminal whose room id finds no element is passed over.
    if (const CProElement* raum = rkGetElementById(durchlass->getRaumId()))
      durchlass->pruefePlatzierung(*raum);
  }
}

}  // namespace ravo
