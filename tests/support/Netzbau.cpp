/*
 * Puts single elements into the plant's network and prints the result as one line of text for
 * comparison. A test first chooses a zone's device or sets, then builds the device, then hangs
 * distributors and terminals below one of its outlets. The builders prepare an object, hand it to
 * its parent through one shared insertion step and go on working with it there, so a returned
 * reference points at an element that the network owns.
 */
#include "support/Netzbau.h"

#include <stdexcept>

namespace ravo {
namespace {

template <class Element>
Element& fuegeEin(CProElement& eltern, std::unique_ptr<Element> element) {
  // Ownership passes to the parent here. A null result means refusal, and the exception stops the
  // test before it works on a missing element.
  CProElement* eingefuegt = eltern.InsertChild(std::move(element));
  if (!eingefuegt) throw std::runtime_error("Refused by \"" + eltern.getDisplayName() + '"');
  return static_cast<Element&>(*eingefuegt);
}

Seite seiteVon(const CProElement& element) {
  const auto* ausgang = elementCast<CLAusgang>(&element);
  // A parent that is neither an outlet nor a Leitungselement ends in std::bad_cast.
  return ausgang ? ausgang->getSeite() : dynamic_cast<const Leitungselement&>(element).getSeite();
}

std::string gestaltOhne(const CProElement& element, enProType ohne) {
  std::string text;
  for (const CProElement& kind : element.children()) {
    // Skips the element with all that hangs below it. Without terminals, "T(A(Bad)) B" becomes
    // "T(A) B": A has nothing left to print, so its brackets go too.
    if (kind.getType() == ohne) continue;
    if (!text.empty()) text += ' ';
    text += kind.getType() == Typ::TStueck ? "T" : kind.getDisplayName();
    if (const std::string darunter = gestaltOhne(kind, ohne); !darunter.empty()) text += '(' + darunter + ')';
  }
  return text;
}

}  // namespace

void waehleGeraet(std::string_view preset, std::string_view geraet, const CProElement& zone) {
  getGlobalSettings()->setPreset(handleVon(preset));
  CRAVOZentralgeraetSettingsElex& settings = zoneSettings(zone);
  settings.setArtikelsetId(handleVon(geraet), Abschnitt::Geraet);
  settings.uebernehmeZentralgeraetDaten();
}

void waehleSets(std::initializer_list<std::pair<Abschnitt, std::string_view>> sets, const CProElement& zone) {
  getGlobalSettings()->setPreset(kManuell);
  CRAVOZentralgeraetSettingsElex& settings = zoneSettings(zone);
  for (const auto& [abschnitt, set] : sets) settings.setArtikelsetId(handleVon(set), abschnitt);
}

CLZentralgeraet& baueZentralgeraet(const CProElement& zone) {
  CLZentralgeraet& geraet = fuegeEin(plant(), std::make_unique<CLZentralgeraet>());
  geraet.setOrtId(zone.getId());
  geraet.erzeugeAusgaenge();
  geraet.aktualisiereBeideSeiten();
  return geraet;
}

CLVerteiler& baueVerteiler(CProElement& eltern, std::string name) {
  auto neuer = std::make_unique<CLVerteiler>();
  neuer->setName(std::move(name));
  neuer->setSeite(seiteVon(eltern));
  // The parent must lie below a CLZentralgeraet, whose place the distributor takes over.
  neuer->setOrtId(eltern.ancestor<CLZentralgeraet>()->getOrtId());
  CLVerteiler& verteiler = fuegeEin(eltern, std::move(neuer));
  verteiler.leseVerteilersetDaten();
  return verteiler;
}

CLDurchlass& baueDurchlass(CProElement& eltern, const CProElement& raum, double volumenstrom) {
  auto neuer = std::make_unique<CLDurchlass>();
  neuer->setName(raum.getName());
  neuer->setSeite(seiteVon(eltern));
  neuer->setRaumId(raum.getId());
  neuer->setVolumenstrom(volumenstrom);
  CLDurchlass& durchlass = fuegeEin(eltern, std::move(neuer));
  durchlass.waehleArtikel(raum);
  return durchlass;
}

CLDurchlass& baueBlinddeckel(CLVerteiler& verteiler) {
  return fuegeEin(verteiler, std::make_unique<CLDurchlass>());
}

std::string gestalt(const CProElement& element) { return gestaltOhne(element, ProType::Any); }

std::string verteilerGestalt(const CProElement& element) { return gestaltOhne(element, Typ::Durchlass); }

}  // namespace ravo
