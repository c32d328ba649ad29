/*
 * Keeps a form of lists, check boxes and texts in step with the settings of one ventilation zone.
 * The constructor binds each control to a handler that receives the zone. Loading, a change of
 * device and the two check boxes lead to aktualisiereSeite, which settles the device, then the
 * control set, and writes the texts last. That refresh does more than display: it can put a
 * replacement device or another control set into the zone.
 */
#include "ravo/ui/pages/CPageZentralgeraetRAVO.h"

#include "platform/common/Prompts.h"
#include "platform/common/Text.h"
#include "platform/common/Translation.h"
#include "platform/host/CProjekt.h"
#include "platform/ui/Controls.h"
#include "ravo/catalog/Druckverluste.h"
#include "ravo/catalog/KatalogWahl.h"
#include "ravo/catalog/Presets.h"
#include "ravo/catalog/Sets.h"
#include "ravo/catalog/Tabellen.h"
#include "ravo/design/bearbeitung/Zentralgeraetwahl.h"
#include "ravo/settings/CRAVOZentralgeraetSettingsElex.h"
#include "ravo/settings/Zonen.h"
#include "ravo/ui/dialogs/CRAVODialogEinstellungenZentralgeraet.h"
#include "ravo/ui/dialogs/Geraeteartikel.h"

namespace ravo {
namespace {

using Zone = CRAVOZentralgeraetSettingsElex;

// Schraegdach leaves the switch for the final return, so a value outside the enumerators gets the
// pitched-roof text as well.
std::string getDurchfuehrungsText(Durchfuehrungsart art) {
  switch (art) {
    case Durchfuehrungsart::Wand: return tr("Wanddurchführung");
    case Durchfuehrungsart::Flachdach: return tr("Dachdurchführung Flachdach");
    case Durchfuehrungsart::Erdwaerme: return tr("Durchführung Erdwärme");
    case Durchfuehrungsart::Schraegdach: break;
  }
  return tr("Dachdurchführung Schrägdach");
}

// True means the change may go ahead. The user is asked only if a device was set before and the
// catalog gives the two devices different entries under Ausgang1. With bisher == 0 the chain ends
// at once, without a catalog lookup.
bool bestaetigeGeraetewechsel(ArtikelHandle bisher, ArtikelHandle neu) {
  const auto anschluss = [](ArtikelHandle geraet) {
    return getArtikelZelleNachKlasse(projektKatalog(), geraet, SetSpalte::Ausgang1, Klasse::Zentralgeraet);
  };
  return bisher == 0 || anschluss(bisher) == anschluss(neu) ||
         askYesNo(
             tr("Durch die Änderung des Lüftungsgeräts ändern sich die Anschlussdimensionen. Es kann nicht "
                "garantiert werden, dass die manuellen Änderungen übernommen werden können!") +
             "\n" + tr("Möchten Sie das Lüftungsgerät wirklich ändern?"));
}

// The zone takes over its device data first, because the dialog then works on the same zone
// object. The project is marked as modified whatever DoModal returns.
void aendereEinstellungen(Zone& zone) {
  zone.uebernehmeZentralgeraetDaten();
  CRAVODialogEinstellungenZentralgeraet(zone).DoModal();
  rkSetModified();
}

}  // namespace

CPageZentralgeraetRAVO::CPageZentralgeraetRAVO() : CTelformView(kFormular) {
  using Geraeteseite = CPageZentralgeraetRAVO;
  onSelChange(Geraeteauswahl::kGeraet,
              mitZone(std::bind_front(&Geraeteseite::uebernehmeGeraeteAuswahl, this)));
  onSelChange(Geraeteauswahl::kGruppe,
              mitZone(std::bind_front(&Geraeteseite::uebernehmeGruppenAuswahl, this)));
  onSelChange(Geraeteauswahl::kBedienelement,
              mitZone(std::bind_front(&Geraeteseite::uebernehmeSetAuswahl, this)));
  for (const int id : {kGrenzenIgnorieren, kDruckIgnorieren}) {
    onClicked(id, mitZone(std::bind_front(&Geraeteseite::aktualisiereSeite, this)));
  }
  onClicked(kEinstellungen, mitZone(aendereEinstellungen));

  // The flow is read from auswahl_ at the click, not when the button is bound, so the editor
  // receives the value valid at that moment.
  const auto onArtikelknopf = [this](int id, void (*bearbeite)(Zone&, double)) {
    onClicked(id, mitZone([this, bearbeite](Zone& zone) { bearbeite(zone, auswahl_.volumenstrom()); }));
  };
  onArtikelknopf(kGeraeteArtikel, bearbeiteGeraeteArtikel);
  onArtikelknopf(Geraeteauswahl::kBedienelementArtikel, bearbeiteBedienelementArtikel);
  onArtikelknopf(kAussenluftArtikel, bearbeiteAussenFortluftArtikel);
  onArtikelknopf(kFortluftArtikel, bearbeiteAussenFortluftArtikel);
}

// Without global settings there is no zone at all. Next, a zone handed over by
// oeffneLueftungssystem takes precedence over the page's element, and the project's root element
// steps in when the page has none.
Zone* CPageZentralgeraetRAVO::getZone() const {
  if (!getGlobalSettings()) return nullptr;
  if (seitenUebergabeZentralgeraetSettings) return seitenUebergabeZentralgeraetSettings;
  const CProElement* element = getElement() ? getElement() : rkGetAktProjekt()->getRootElement();
  return element->getElex<Zone>();
}

// The closure captures the page, not a zone: getZone runs at every event, so a zone handed over
// after construction still takes effect. Without a zone the event is dropped.
CWnd::Handler CPageZentralgeraetRAVO::mitZone(std::function<void(Zone&)> handler) {
  return [this, handler = std::move(handler)] {
    if (Zone* zone = getZone()) handler(*zone);
  };
}

// Only loading needs work here, since the handlers write each choice to the zone themselves.
void CPageZentralgeraetRAVO::DoDataExchange(CDataExchange& dx) {
  if (Zone* zone = getZone(); zone && dx.loading()) aktualisiereSeite(*zone);
}

// The order matters. The control set and the catalog pressure are looked up for the device
// selected in auswahl_, so waehleGeraetAus has to come before both. The enabled state and the
// texts read the zone, so they follow once replacements have been written to it.
void CPageZentralgeraetRAVO::aktualisiereSeite(Zone& zone) {
  auswahl_.zeigeZone(zone);
  waehleGeraetAus(zone);
  waehleBedienelementSetAus(zone);
  // Until the zone has a network, only the catalog can tell.
  auswahl_.zeigeMaxDruckverlust(
      zone.getMaxExternerDruck(Seite::Zuluft)
          .value_or(getZentralgeraetKennwert(auswahl_.geraet(), auswahl_.volumenstrom())));
  EnableWindows(zone.hatGeraet(), {kEinstellungen, kGeraeteArtikel, kAussenluftArtikel, kFortluftArtikel});
  setzeControlText(*this, kPreset, getPresetName(projektPreset()));
  zeigeSetTexte(zone);
}

void CPageZentralgeraetRAVO::waehleGeraetAus(Zone& zone) {
  // A ticked kGrenzenIgnorieren is passed on as it is, while a ticked kDruckIgnorieren switches
  // the pressure test off, hence the negation.
  const Geraetefilter filter{.grenzenIgnorieren = istGecheckt(*this, kGrenzenIgnorieren),
                             .ohneMaximumUnbegrenzt = true,
                             .externenDruckPruefen = !istGecheckt(*this, kDruckIgnorieren)};
  const ArtikelHandle bisher = zone.getArtikelsetId(Abschnitt::Geraet);
  auswahl_.fuelleGeraeteAuswahl(passendeGeraete(zone, filter), bisher);
  // A zone without a device keeps no control set either, and there is nothing to replace or to
  // check.
  if (bisher == 0) return setzeBedienelementset(zone, 0);

  // The zone follows the list when the list has settled on another device. If the zone holds 12
  // and the list stands on 15, the zone gets 15; if the list has no selection (0), 12 stays.
  if (const ArtikelHandle ersatz = auswahl_.geraet(); ersatz != 0 && ersatz != bisher) {
    ersetzeZentralgeraet(zone, ersatz);
  }
  // The test uses bisher, the device from before any replacement, so the notice can also appear
  // when a substitute has just been set.
  if (istSetUngueltig(getTabelleSetsZentralgeraete(projektKatalog()), bisher)) {
    showNotice(tr("Das ausgewählte Lüftungsgerät ist nicht mehr verfügbar. Bitte wählen Sie ein anderes!"));
  }
}

void CPageZentralgeraetRAVO::waehleBedienelementSetAus(Zone& zone) {
  auswahl_.fuelleBedienelementGruppen(zone.getArtikelsetId(Abschnitt::Bedienelement));
  const ArtikelHandle set = auswahl_.bedienelement();
  // With no set selected, the zone's entry stays untouched and no notice appears.
  if (set == 0) return;
  behalteBedienelementset(zone, set);
  if (istSetUngueltig(getTabelleBedienelemente(projektKatalog(), auswahl_.geraet()), set)) {
    showNotice(tr("Das ausgewählte Bedienteilset ist nicht mehr verfügbar. Bitte wählen Sie ein anderes!"));
  }
}

void CPageZentralgeraetRAVO::zeigeSetTexte(Zone& zone) {
  // Without a device these fields are blanked, so no texts of an earlier device remain.
  // kDurchlassart is written directly and shows its text in either case.
  const auto zeige = [&](int id, const std::string& text) {
    setzeControlText(*this, id, zone.hatGeraet() ? text : "");
  };
  const auto name = [&](MatNode tabelle, Abschnitt abschnitt) {
    return bereinigeSetname(Zeile(tabelle, zone.getArtikelsetId(abschnitt)).text(SetSpalte::Text));
  };
  // The set's name appears only if the section has a set and the zone determines a
  // sub-distribution; with handle 0 the second question is not asked.
  const auto nameMitUnterverteilung = [&](MatNode tabelle, Abschnitt abschnitt) {
    const bool verwendet = zone.getArtikelsetId(abschnitt) != 0 && zone.ermittleUnterverteilung();
    return verwendet ? name(tabelle, abschnitt) : tr("Einstellungen ohne Unterverteilung");
  };
  const MatNode kanaele = getTabelleSetsLuftkanaele(projektKatalog());
  const MatNode verteiler = getTabelleSetsVerteiler(projektKatalog());

  zeige(kAussenluft, name(kanaele, Abschnitt::Aussenluft));
  zeige(kAussenluftDurchfuehrung, getDurchfuehrungsText(zone.getDurchfuehrungsart(Seite::Zuluft)));
  zeige(kFortluft, name(kanaele, Abschnitt::Fortluft));
  zeige(kFortluftDurchfuehrung, getDurchfuehrungsText(zone.getDurchfuehrungsart(Seite::Abluft)));
  zeige(kSammelleitung, name(kanaele, Abschnitt::Hauptverteilung));
  zeige(kZentralverteiler, name(verteiler, Abschnitt::Zentralverteiler));
  zeige(kUnterverteilleitung, nameMitUnterverteilung(kanaele, Abschnitt::Unterverteilung));
  zeige(kUnterverteiler, nameMitUnterverteilung(verteiler, Abschnitt::Unterverteiler));
  zeige(kRaumversorgung, name(kanaele, Abschnitt::Raumversorgung));
  setzeControlText(*this, kDurchlassart,
                   zone.getZuluftFussbodenWanddurchlass() ? "Fußboden-/Wanddurchlass" : "Ventil/Blende");
}

// Line breaks become "@", so an "@" already in the text also counts as a break. "Set A,
// \r\nDetails" turns into "Set A, @Details", is cut at index 7 to "Set A, ", and then loses the
// comma and the space, which leaves "Set A".
std::string CPageZentralgeraetRAVO::bereinigeSetname(std::string_view text) {
  std::string name = replaceAll(text, "\r\n", "@");
  // Only the first break counts. At position 0 it cuts nothing, because the name would end up
  // empty.
  if (const std::size_t umbruch = name.find('@'); umbruch != 0 && umbruch != std::string::npos) {
    name.resize(umbruch);
  }
  // The count includes the comma, so it is removed with at most one character after it: "Set A,
  // 12" has four characters from the comma on and stays whole.
  if (const std::size_t komma = name.rfind(',');
      komma != std::string::npos && characterCount(std::string_view(name).substr(komma)) <= 2) {
    name.resize(komma);
  }
  return name;
}

void CPageZentralgeraetRAVO::uebernehmeGeraeteAuswahl(Zone& zone) {
  const ArtikelHandle geraet = auswahl_.geraet();
  // After a refusal the refresh fills the list from the zone again, which takes back the user's
  // selection.
  if (!bestaetigeGeraetewechsel(zone.getArtikelsetId(Abschnitt::Geraet), geraet))
    return aktualisiereSeite(zone);

  setzeGeraet(zone, geraet);
  // The control set is cleared before the refresh, so the one of the former device is not carried
  // over to the new one. The device parts come after the refresh, because it may still change
  // device and set.
  setzeBedienelementset(zone, 0);
  aktualisiereSeite(zone);
  aktualisiereGeraeteteile(zone);
  rkSetModified();
}

void CPageZentralgeraetRAVO::uebernehmeSetAuswahl(Zone& zone) {
  waehleBedienelementset(zone, auswahl_.bedienelement());
}

void CPageZentralgeraetRAVO::uebernehmeGruppenAuswahl(Zone& zone) {
  // The sets of the new group have to be in the list first, because the next line stores whichever
  // set is then selected.
  auswahl_.fuelleBedienelementSets();
  setzeBedienelementset(zone, auswahl_.bedienelement());
}

}  // namespace ravo
