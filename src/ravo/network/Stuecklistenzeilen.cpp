/*
 * Turns articles and quantities into rows of the parts list, under group headings when the global
 * settings ask for them per element. Shares of an article are first summed in a Sammelartikel, by
 * group and article, and one later call writes the sums, so that rounding follows adding. Single
 * articles become a row at once, resolved to their real article on the way. A duct whose metres
 * convert to another number gets no row here and joins the sum kept by the app.
 */
#include "ravo/network/Stuecklistenzeilen.h"

#include <cmath>

#include "platform/common/Translation.h"
#include "ravo/artikel/CRAVOArtikelliste.h"
#include "ravo/catalog/Klassen.h"
#include "ravo/catalog/Zahlen.h"
#include "ravo/module/CRavoApp.h"
#include "ravo/settings/CRAVOGlobalSettingsElex.h"
#include "ravo/settings/Zonen.h"

namespace ravo {
namespace {

std::string stueck() { return tr("Stck."); }

/// A sum such as 10 x 0.3 can lie a hair above the whole number, which must not order one piece more.
double rundeAuf(double menge) { return std::ceil(menge - kToleranz); }

}  // namespace

void Sammelartikel::addiere(ArtikelHandle artikel, double menge, ArtikelFlags flags,
                            Stuecklistengruppe gruppe) {
  if (artikel == 0 || !istGroesserMitToleranz(menge, 0.0)) return;
  // The group is part of the key, so an article used in both groups keeps two sums and gets two
  // rows.
  Posten& posten = gruppen_[static_cast<std::size_t>(gruppe)][artikel];
  posten.menge += menge;
  posten.alternativ = flags.hat(ArtikelFlag::Alternativartikel);
}

Stuecklistenzeilen::Stuecklistenzeilen(ElementId ort) : ort_(ort) {
  const CRAVOGlobalSettingsElex* global = getGlobalSettings();
  // An empty title doubles as the switch for "no headings"; beginne() tests nothing else.
  if (global && global->getEinstellung2() == Stuecklistenart::UeberschriftenJeGeraet) {
    titel_ = getStuecklistenTitel();
  }
}

void Stuecklistenzeilen::beginne(Stuecklistengruppe gruppe) const {
  if (titel_.empty()) return;
  CStListeManager::BeginLosGewTitel(
      titel_, gruppe == Stuecklistengruppe::Geraete ? tr("Geräte und Zubehör") : tr("Luftverteilsystem"));
}

void Stuecklistenzeilen::schreibe(const CRAVOArtikel& artikel, double menge) const {
  const ArtikelHandle echter = getEchterArtikel(artikel.handle);
  if (!istArtikelInKlasse(echter, Klasse::Kanal)) return schreibe(artikel, menge, stueck());

  const double stueckzahl = getGeschwindigkeit(echter, menge);
  // An unchanged number means metres, written without a unit. If 7.5 m came back as 2.5, the 2.5
  // would go unrounded into the project's sum.
  if (stueckzahl == menge) return schreibe(artikel, menge, {});
  ravoApp().addiereStuecklistenMenge(MatGetArtikelKey(echter), stueckzahl);
}

void Stuecklistenzeilen::schreibe(const CRAVOArtikel& artikel, double menge,
                                  const std::string& einheit) const {
  CStListeManager::AddByHdl(menge, einheit, getEchterArtikel(artikel.handle),
                            artikel.hat(ArtikelFlag::Alternativartikel));
}

void Stuecklistenzeilen::schreibe(const CRAVOArtikelliste& liste, const MengenMap& mengen) const {
  for (const CRAVOArtikel& artikel : liste) schreibe(artikel, artikel.mengeIn(mengen));
}

void Stuecklistenzeilen::schreibe(const Sammelartikel& gesammelt) const {
  for (const auto gruppe : {Stuecklistengruppe::Geraete, Stuecklistengruppe::Luftverteilung}) {
    const auto& artikelDerGruppe = gesammelt.gruppen_[static_cast<std::size_t>(gruppe)];
    if (!artikelDerGruppe.empty()) beginne(gruppe);
    for (const auto& [artikel, posten] : artikelDerGruppe) {
      // The keys are real articles already, so none is resolved here. A duct under Geraete takes
      // the other branch: 2.4 becomes 3 pieces.
      if (gruppe == Stuecklistengruppe::Luftverteilung && istArtikelInKlasse(artikel, Klasse::Kanal)) {
        CStListeManager::AddByHdl(posten.menge, {}, artikel, posten.alternativ);
      } else {
        CStListeManager::AddByHdl(rundeAuf(posten.menge), stueck(), artikel, posten.alternativ);
      }
    }
  }
}

}  // namespace ravo
