#include "ravo/ui/dialogs/CRAVODialogAuswahlZentralgeraet.h"

#include <algorithm>

#include "platform/common/Translation.h"
#include "platform/host/CProjekt.h"
#include "platform/host/Messages.h"
#include "platform/ui/Controls.h"
#include "ravo/catalog/Druckverluste.h"
#include "ravo/catalog/Spalten.h"
#include "ravo/design/Artikelzuordnung.h"
#include "ravo/module/Kennungen.h"
#include "ravo/settings/CRAVOGlobalSettingsElex.h"
#include "ravo/settings/CRAVOZentralgeraetSettingsElex.h"
#include "ravo/settings/Zonen.h"
#include "ravo/ui/dialogs/CRAVODialogEinstellungenAULFOL.h"
#include "ravo/ui/dialogs/Geraeteartikel.h"

namespace ravo {

CRAVODialogAuswahlZentralgeraet::CRAVODialogAuswahlZentralgeraet(CRAVOZentralgeraetSettingsElex& zone,
                                                                 std::string_view titel)
    : CDialogExt(kFormular), zone_(zone) {
  SetWindowText(titel);
  onSelChange(Geraeteauswahl::kGeraet, &CRAVODialogAuswahlZentralgeraet::geraetGewaehlt);
  onSelChange(Geraeteauswahl::kGruppe, [this] {
    auswahl_.fuelleBedienelementSets();
    uebernehmeBedienelement();
  });
  onSelChange(Geraeteauswahl::kBedienelement, [this] {
    auswahl_.zeigeAuswahl();
    uebernehmeBedienelement();
  });
  onClicked(kGrenzenIgnorieren, &CRAVODialogAuswahlZentralgeraet::aktualisiereDialog);
  onClicked(Geraeteauswahl::kBedienelementArtikel,
            &CRAVODialogAuswahlZentralgeraet::bearbeiteBedienelementSet);
  onClicked(kAussenFortluft, &CRAVODialogAuswahlZentralgeraet::stelleAussenFortluftEin);
}

void CRAVODialogAuswahlZentralgeraet::OnInitDialog() {
  auswahl_.zeigeZone(zone_);
  geraet_ = zone_.getArtikelsetId(Abschnitt::Geraet);
  bedienelement_ = zone_.getArtikelsetId(Abschnitt::Bedienelement);
  leitungen_ = {.aussenluft = {.set = zone_.getArtikelsetId(Abschnitt::Aussenluft)},
                .fortluft = {.set = zone_.getArtikelsetId(Abschnitt::Fortluft)}};
  manuell_ = projektPreset() == kManuell;
  aktualisiereDialog();
}

void CRAVODialogAuswahlZentralgeraet::aktualisiereDialog() {
  const std::vector<Geraeteangebot> angebote =
      passendeGeraete(zone_, {.grenzenIgnorieren = istGecheckt(*this, kGrenzenIgnorieren)});
  if (std::ranges::any_of(angebote, &Geraeteangebot::ausserhalbDerGrenzen)) {
    rkAddFehler(nullptr, kModulId,
                tr("Für das ausgewählte Zentralgerät ist der Gesamtsollvolumenstrom zu groß!"));
  }
  auswahl_.fuelleGeraeteAuswahl(angebote, geraet_);
  if (auswahl_.geraet() != geraet_) {
    geraet_ = auswahl_.geraet();
    bedienelement_ = 0;
  }
  auswahl_.fuelleBedienelementGruppen(bedienelement_);
  uebernehmeBedienelement();
  auswahl_.zeigeMaxDruckverlust(getZentralgeraetKennwert(geraet_, auswahl_.volumenstrom()));
  EnableWindows(geraet_ != 0, {kAussenFortluft, kOkButton});
}

void CRAVODialogAuswahlZentralgeraet::geraetGewaehlt() {
  geraet_ = auswahl_.geraet();
  bedienelement_ = 0;
  aktualisiereDialog();
}

void CRAVODialogAuswahlZentralgeraet::uebernehmeBedienelement() {
  if (bedienelement_ != 0 && auswahl_.bedienelement() == bedienelement_) return;
  bedienelement_ = auswahl_.bedienelement();
  bedienelementMengen_.clear();
  bedienelementAuswahl_.clear();
}

void CRAVODialogAuswahlZentralgeraet::bearbeiteBedienelementSet() {
  CRAVOZentralgeraetSettingsElex probe;
  probe.setArtikelsetId(geraet_, Abschnitt::Geraet);
  probe.setArtikelsetId(bedienelement_, Abschnitt::Bedienelement);
  probe.setAnpassungsfaktor(zone_.getAnpassungsfaktor());
  probe.setAnpassungsfaktorGueltig(zone_.istAnpassungsfaktorGueltig());
  probe.mengen(Geraeteteil::Bedienelement) = bedienelementMengen_;
  probe.auswahl(Geraeteteil::Bedienelement) = bedienelementAuswahl_;

  bearbeiteBedienelementArtikel(probe, auswahl_.volumenstrom());
  bedienelementMengen_ = probe.mengen(Geraeteteil::Bedienelement);
  bedienelementAuswahl_ = probe.auswahl(Geraeteteil::Bedienelement);
}

void CRAVODialogAuswahlZentralgeraet::stelleAussenFortluftEin() {
  CRAVOZentralgeraetSettingsElex probe;
  probe.setArtikelsetId(geraet_, Abschnitt::Geraet);
  probe.uebernehmeZentralgeraetDaten();
  // Until the user has chosen ducts, they are those that the preset has for the device on show.
  if (!manuell_) leitungen_ = Aussenleitungen::von(probe);
  if (leitungen_.aussenluft.set == 0)
    leitungen_.aussenluft.set = probe.getArtikelsetId(Abschnitt::Aussenluft);
  if (leitungen_.fortluft.set == 0) leitungen_.fortluft.set = probe.getArtikelsetId(Abschnitt::Fortluft);

  CRAVODialogEinstellungenAULFOL dialog(leitungen_, probe.getGeraeteEigenschaft(SetSpalte::Eingang));
  if (dialog.DoModal() != DialogResult::Ok || dialog.getWerte() == leitungen_) return;
  leitungen_ = dialog.getWerte();
  manuell_ = true;
}

void CRAVODialogAuswahlZentralgeraet::OnOK() {
  CDialogExt::OnOK();
  if (geraet_ != zone_.getArtikelsetId(Abschnitt::Geraet)) schreibeInZone();
  if (istGecheckt(*this, kFuerAlleZonen)) uebernehmeSettingsFuerZentralgeraet(zone_);
}

void CRAVODialogAuswahlZentralgeraet::schreibeInZone() {
  setzeGeraet(zone_, geraet_);
  zone_.auswahl(Geraeteteil::Geraet).clear();
  for (const Geraeteteil teil : {Geraeteteil::Geraet, Geraeteteil::Aussenluft, Geraeteteil::Fortluft}) {
    zone_.mengen(teil).clear();
  }
  zone_.setArtikelsetId(bedienelement_, Abschnitt::Bedienelement);
  zone_.mengen(Geraeteteil::Bedienelement) = bedienelementMengen_;
  zone_.auswahl(Geraeteteil::Bedienelement) = bedienelementAuswahl_;
  if (manuell_) {
    getGlobalSettings()->setPreset(kManuell);
    leitungen_.schreibeIn(zone_);
  }
  rkSetModified();
}

}  // namespace ravo
