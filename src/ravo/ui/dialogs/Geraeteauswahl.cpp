/*
 * Fills the boxes from which a device and its control set are chosen, each step building on the
 * one before. zeigeZone() supplies the flow, the device box must then have its selection, and only
 * after that can the control sets for both be looked up. These are kept in `angebote_`, from which
 * the group box and the set box are filled. Each refill of the groups or sets ends in
 * zeigeAuswahl().
 */
#include "ravo/ui/dialogs/Geraeteauswahl.h"

#include <algorithm>

#include "platform/common/Format.h"
#include "platform/common/Translation.h"
#include "platform/host/HostShell.h"
#include "platform/ui/Controls.h"
#include "ravo/catalog/Artikeltexte.h"
#include "ravo/catalog/Bilder.h"
#include "ravo/catalog/Klassen.h"
#include "ravo/catalog/Tabellen.h"
#include "ravo/catalog/Zeile.h"
#include "ravo/settings/CRAVOGlobalSettingsElex.h"
#include "ravo/settings/CRAVOZentralgeraetSettingsElex.h"
#include "ravo/settings/Zonen.h"

namespace ravo {
namespace {

// The lower limit is exclusive and the upper one inclusive: with 100 to 300, a flow of 100 fails
// and 300 passes. A maximum of 0 means no upper limit, and a flow of 0 accepts any central unit.
bool istGeraetFuer(const Zeile& artikel, double volumenstrom) {
  if (!istArtikelInKlasse(artikel.handle(), Klasse::Zentralgeraet)) return false;
  const double maximum = artikel.zahl(SetArtikelSpalte::MaxVolumenstrom);
  return volumenstrom == 0.0 || (artikel.zahl(SetArtikelSpalte::MinVolumenstrom) < volumenstrom &&
                                 (maximum == 0.0 || volumenstrom <= maximum));
}

}  // namespace

void Geraeteauswahl::zeigeZone(CRAVOZentralgeraetSettingsElex& zone) {
  CRAVOGlobalSettingsElex& global = *getGlobalSettings();
  if (global.getKatalog() == 0) global.waehleErstenDatensatz();
  if (global.getPreset() != kManuell) zone.uebernehmeZentralgeraetDaten();

  // This sum is what the offers and the picture go by; the value of getAuslegungsVolumenstrom() is
  // only displayed.
  volumenstrom_ = zone.summeRaumdaten();
  setzeControlText(fenster_, kGesamtvolumenstrom, formatText("%.0f", volumenstrom_));
  setzeControlText(fenster_, kIntensivlueftung, formatText("%.0f", zone.getAuslegungsVolumenstrom()));
  setzeControlText(fenster_, kHersteller, global.getDatensatzName());
}

void Geraeteauswahl::zeigeMaxDruckverlust(double pascal) {
  setzeControlText(fenster_, kMaxDruckverlust, formatText("%.1f", pascal));
}

void Geraeteauswahl::fuelleGeraeteAuswahl(std::span<const Geraeteangebot> angebote, ArtikelHandle geraet) {
  geraete_.ResetContent();
  if (geraet == 0) geraete_.AddString(tr("Kein Zentralgerät ausgewählt"));
  for (const Geraeteangebot& angebot : angebote) geraete_.AddString(angebot.text, angebot.geraet);
  // For the device 0 the placeholder was added first, so index 0 leads to it even if the search
  // finds nothing.
  if (!selectItemInComboBoxWithItemData(geraete_, geraet)) geraete_.SetCurSel(0);
}

void Geraeteauswahl::fuelleBedienelementGruppen(ArtikelHandle set) {
  angebote_ = passendeBedienelemente(geraet(), volumenstrom_, set);
  gruppen_.ResetContent();
  for (const Bedienelementangebot& angebot : angebote_) {
    // Several offers can share a group, which is listed once.
    if (gruppen_.FindStringExact(angebot.gruppe) == CComboBox::kNone) gruppen_.AddString(angebot.gruppe);
  }
  const Bedienelementangebot* gewaehlt = findeAngebot(set);
  // A set that is not on offer leads to the first group, whose standard is then selected further
  // down.
  gruppen_.SetCurSel(gewaehlt ? gruppen_.FindStringExact(gewaehlt->gruppe) : 0);
  fenster_.EnableWindows(!angebote_.empty(), {kGruppe, kBedienelement});
  fuelleBedienelementSets(set);
}

void Geraeteauswahl::fuelleBedienelementSets(ArtikelHandle set) {
  const std::string gruppe = gruppen_.GetLBText(gruppen_.GetCurSel());
  sets_.ResetContent();
  for (const Bedienelementangebot& angebot : angebote_) {
    if (angebot.gruppe == gruppe) sets_.AddString(angebot.text, angebot.set);
  }
  // Fails when `set` belongs to another group, as only sets of the selected group were added.
  if (!selectItemInComboBoxWithItemData(sets_, set)) {
    selectItemInComboBoxWithItemData(sets_, standardBedienelement(angebote_, gruppe));
  }
  zeigeAuswahl();
}

void Geraeteauswahl::zeigeAuswahl() {
  const Bedienelementangebot* gewaehlt = findeAngebot(bedienelement());
  fenster_.EnableDlgItem(kBedienelementArtikel, gewaehlt && gewaehlt->mitSensoren);
  // Without a path the picture shown before stays.
  if (const std::string pfad = getBildPfad(); !pfad.empty()) bild_.Load(rkGetBildPfad(pfad));
}

// The pointer leads into `angebote_` and is valid only until fuelleBedienelementGruppen() fills
// that anew.
const Bedienelementangebot* Geraeteauswahl::findeAngebot(ArtikelHandle set) const {
  const auto angebot = std::ranges::find(angebote_, set, &Bedienelementangebot::set);
  return angebot == angebote_.end() ? nullptr : &*angebot;
}

// The picture named for the control set goes first. Without such a name it is that of the first
// article in the device's set that is a central unit and suits the flow.
std::string Geraeteauswahl::getBildPfad() const {
  const std::string name = getBedienelementText(projektKatalog(), geraet(), bedienelement());
  if (!name.empty()) return getBildInOrdner(getKatalogBildordner(), name);

  const Zeile artikel =
      findeZeile(getArtikelTabelleSetsZentralgeraete(projektKatalog(), geraet()),
                 [this](const Zeile& zeile) { return istGeraetFuer(zeile, volumenstrom_); });
  return getArtikelBildPfad(getEchterArtikel(artikel.handle()));
}

}  // namespace ravo
