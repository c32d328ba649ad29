/*
 * Gives pages with two sets the common steps for their own and their duct articles. A rebuild
 * calls werteAus() for both parts, then setzeAbhaengigkeiten(), then zeigeListen();
 * uebernimmListen() can replace the first two steps. Grids reach the data through callbacks that
 * look up the current element.
 */
#include "ravo/ui/elements/Leitungsseite.h"

#include "platform/host/CProjekt.h"
#include "ravo/network/Leitungselement.h"
#include "ravo/settings/CRAVOZentralgeraetSettingsElex.h"
#include "ravo/settings/Zonen.h"
#include "ravo/ui/dialogs/CRAVODialogDruckverlustAnzeige.h"

namespace ravo {
namespace {

// Appends the throttles' articles to the components, so that the list matches the loss, which
// includes the throttles.
CRAVODialogDruckverlustAnzeige::Verluste verlusteVon(const SetTeil& teil) {
  Bauteilliste bauteile = teil.bauteile;
  for (CRAVOBautMitDruckverl& drossel : sammleDrosselArtikel(teil.drosseln))
    bauteile.push_back(std::move(drossel));
  return {std::move(bauteile), teil.druckverlustMitDrosseln};
}

}  // namespace

Leitungsseite::Leitungsseite(int formular, enProType typ, std::string_view eigenesLayout,
                             std::string_view kanalLayout)
    : Elementseite(formular, typ),
      eigen_(erzeugeGitter(Teil::Eigen, {.id = kEigeneArtikel, .layout = eigenesLayout})),
      kanal_(erzeugeGitter(Teil::Kanal, {.id = kKanalartikel, .layout = kanalLayout, .mitLaengen = true})) {
  onClicked(kDruckverluste, &Leitungsseite::zeigeDruckverluste);
}

Artikelgitter Leitungsseite::erzeugeGitter(Teil teil, const Artikelgitter::Aufbau& aufbau) {
  // Calls getRegeln() of the derived page, so it must not run before that page is constructed. The
  // check for an element comes first because setTeil() dereferences it.
  const auto tabelle = [this, teil]() -> std::optional<Artikeltabelle> {
    if (!leitung()) return std::nullopt;
    return Artikeltabelle(getRegeln(teil), setTeil(teil).mengen, setTeil(teil).auswahl);
  };
  return {*this, bild_, aufbau, tabelle,
          [this, teil](const Artikeleingabe& eingabe) { nachEingabe(teil, eingabe); }};
}

// The cast is unchecked: it holds because Elementseite admits only elements of the type given to
// the constructor, which must be that of a Leitungselement.
Leitungselement* Leitungsseite::leitung() const { return static_cast<Leitungselement*>(getElement()); }

SetTeil& Leitungsseite::setTeil(Teil teil) const {
  return teil == Teil::Eigen ? leitung()->eigenTeil() : leitung()->kanalTeil();
}

CRAVOArtikelliste& Leitungsseite::werteAus(Teil teil, Setauswertung auswertung,
                                           const Kalkulationsgroessen& groessen) {
  SetTeil& daten = setTeil(teil);
  auswertung.mengenUeberschreiben = true;
  // Changes daten.mengen, which the evaluation below reads; in the other order the list would show
  // the quantities from before the calculation.
  berechneKalkulation(auswertung.inhalt, daten.mengen, groessen);
  gitter(teil).werteAus(auswertung, daten.mengen, daten.auswahl);
  return gitter(teil).liste();
}

// Both lists must be evaluated already. Only the own part's quantities and choices are passed for
// adjustment, not the duct's.
void Leitungsseite::setzeAbhaengigkeiten(MatNode eigenInhalt, MatNode kanalInhalt) {
  SetTeil& daten = setTeil(Teil::Eigen);
  eigen_.liste().setzeSetabhaengigkeiten(MatGetNodeName(eigenInhalt), kanal_.liste(),
                                         MatGetNodeName(kanalInhalt), daten.mengen, daten.auswahl);
}

void Leitungsseite::uebernimmListen(Artikellisten listen, Anzeigetexte texte) {
  eigen_.uebernimm(std::move(listen.eigen), std::move(texte.eigen));
  kanal_.uebernimm(std::move(listen.kanal), std::move(texte.kanal));
}

void Leitungsseite::zeigeListen() {
  eigen_.zeigeZusammengefasst();
  kanal_.zeigeZusammengefasst();
}

void Leitungsseite::leereListen() {
  eigen_.leere();
  kanal_.leere();
  bild_.Load({});
}

// Does nothing for an element without a zone.
void Leitungsseite::berechneZone() const {
  if (auto* zone = getZentralgeraetSettings(getElement(), Uebernahme::Ausfuehren))
    zone->berechneDruckverlusteUndAbgleich(false);
}

void Leitungsseite::zeigeDruckverluste() {
  // Comes before the element is read, so that the dialog shows losses with pending changes
  // included.
  rkFlushUpdates();
  if (!leitung()) return;
  CRAVODialogDruckverlustAnzeige dialog(leitung()->getDisplayName(), verlusteVon(setTeil(Teil::Eigen)),
                                        verlusteVon(setTeil(Teil::Kanal)));
  dialog.DoModal();
}

}  // namespace ravo
