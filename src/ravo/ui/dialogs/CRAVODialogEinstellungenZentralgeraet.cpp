#include "ravo/ui/dialogs/CRAVODialogEinstellungenZentralgeraet.h"

#include <array>
#include <string_view>

#include "platform/common/Prompts.h"
#include "platform/common/Translation.h"
#include "platform/host/CProjekt.h"
#include "platform/ui/Controls.h"
#include "ravo/catalog/Presets.h"
#include "ravo/catalog/Tabellen.h"
#include "ravo/settings/CRAVOGlobalSettingsElex.h"
#include "ravo/settings/CRAVOZentralgeraetSettingsElex.h"
#include "ravo/settings/Zonen.h"
#include "ravo/ui/dialogs/CRAVODialogHilfebild.h"

namespace ravo {
namespace {

using Dialog = CRAVODialogEinstellungenZentralgeraet;

struct Hilfe {
  int knopf;
  /// Not yet translated.
  std::string_view titel;
  std::string_view bild;
};

constexpr std::array<Hilfe, 7> kHilfen{{
    {Dialog::kHilfeAussenluft, "Außenluft", "Aufteilung_Lueftungssystem_Aussenluft.png"},
    {Dialog::kHilfeFortluft, "Fortluft", "Aufteilung_Lueftungssystem_Fortluft.png"},
    {Dialog::kHilfeSammelleitung, "Sammelleitung", "Aufteilung_Lueftungssystem_Sammelleitung.png"},
    {Dialog::kHilfeZentralverteiler, "Zentralverteiler", "Aufteilung_Lueftungssystem_Zentralverteiler.png"},
    {Dialog::kHilfeUnterverteilleitung, "Unterverteilleitung",
     "Aufteilung_Lueftungssystem_Unterverteilung.png"},
    {Dialog::kHilfeUnterverteiler, "Unterverteiler", "Aufteilung_Lueftungssystem_Unterverteiler.png"},
    {Dialog::kHilfeRaumverteilung, "Raumverteilung", "Aufteilung_Lueftungssystem_Raumverteilung.png"},
}};

Zeile kanalset(ArtikelHandle set) { return {getTabelleSetsLuftkanaele(projektKatalog()), set}; }
Zeile verteilerset(ArtikelHandle set) { return {getTabelleSetsVerteiler(projektKatalog()), set}; }

Anschluesse beideAusgaenge(const Zeile& set) {
  return {set.artikel(SetSpalte::Ausgang1), set.artikel(SetSpalte::Ausgang2)};
}

/// Offers the levels from `oberste` down to the dwelling. Selects `ebene`, or else the first, and gives it.
Zonenebene bieteEbenenAn(CComboBox& box, Zonenebene oberste, Zonenebene ebene) {
  using enum Zonenebene;
  box.ResetContent();
  for (const Zonenebene angebot : {Projekt, Bauabschnitt, Geschoss, Wohnung}) {
    if (angebot >= oberste)
      box.AddString(getBauelementText(getZonenElementTyp(angebot)), static_cast<int>(angebot));
  }
  if (!selectItemInComboBoxWithItemData(box, static_cast<int>(ebene))) box.SetCurSel(0);
  return box.GetCurData<Zonenebene>();
}

}  // namespace

CRAVODialogEinstellungenZentralgeraet::CRAVODialogEinstellungenZentralgeraet(
    CRAVOZentralgeraetSettingsElex& zone)
    : CDialogExt(kFormular), zone_(zone) {
  onSetGewaehlt(kSammelleitung, sammelleitung_);
  onSetGewaehlt(kUnterverteilleitung, unterverteilleitung_);
  onSetGewaehlt(kUnterverteiler, unterverteiler_);
  onSetGewaehlt(kRaumversorgung, raumversorgung_);
  onSelChange(kZentralverteiler, &Dialog::OnZentralverteiler);
  onClicked(kUnterverteilungen, &Dialog::OnUnterverteilungen);

  onSelChange(kZentralverteilerEbene, [this] {
    werte_.zentralverteilerEbene = zentralverteilerEbene_.GetCurData<Zonenebene>();
    fuelleEbenen();
  });
  onSelChange(kUnterverteilerEbene, [this] {
    werte_.unterverteilerEbene = getZonenElementTyp(unterverteilerEbene_.GetCurData<Zonenebene>());
  });
  for (const int id : {kWandFussboden, kWandDecke}) {
    onClicked(id, [this, id] {
      werte_.auslassWandFussboden = id == kWandFussboden;
      OnAenderung();
    });
  }
  onClicked(kExperte, [this] { EnableDlgItem(kGeschwindigkeit, istGecheckt(*this, kExperte)); });
  for (const Hilfe& hilfe : kHilfen) {
    onClicked(hilfe.knopf, [&hilfe] { CRAVODialogHilfebild(tr(hilfe.titel), hilfe.bild).DoModal(); });
  }
}

void CRAVODialogEinstellungenZentralgeraet::OnInitDialog() {
  werte_ = anfangs_ = Systemeinstellungen::von(zone_);
  preset_ = projektPreset();
  CDialogExt::OnInitDialog();
  setzeCheck(*this, werte_.auslassWandFussboden ? kWandFussboden : kWandDecke, true);
  EnableDlgItem(kGeschwindigkeit, werte_.experte);
  aktualisiereAbhaengigkeiten();
}

void CRAVODialogEinstellungenZentralgeraet::DoDataExchange(CDataExchange& dx) {
  DDX_Check(dx, kExperte, werte_.experte);
  DDX_BFText(dx, kGeschwindigkeit, werte_.geschwindigkeit);
}

void CRAVODialogEinstellungenZentralgeraet::OnOK() {
  CDialogExt::OnOK();
  if (hasEnded() &&
      askYesNo(
          tr("Durch Ändern der Einstellungen gehen eventuell manuell im Lüftungssystem getätigte Änderungen "
             "verloren.\r\n\r\nÄnderungen trotzdem übernehmen?"))) {
    werte_.uebernehmeIn(zone_);
  }
}

void CRAVODialogEinstellungenZentralgeraet::onSetGewaehlt(int id, Abschnittsliste& liste) {
  onSelChange(id, [this, &liste] {
    liste.waehleSet(liste.auswahl());
    OnAenderung();
  });
}

void CRAVODialogEinstellungenZentralgeraet::OnZentralverteiler() {
  zentralverteiler_.waehleSet(zentralverteiler_.auswahl());
  if (!istUnterverteilungMoeglich()) werte_.verteilung.unterverteilung = false;
  OnAenderung();
}

void CRAVODialogEinstellungenZentralgeraet::OnUnterverteilungen() {
  werte_.verteilung.unterverteilung = istGecheckt(*this, kUnterverteilungen);
  werte_.verteilung.unterverteilleitung = 0;
  werte_.verteilung.unterverteiler = 0;
  OnAenderung();
}

void CRAVODialogEinstellungenZentralgeraet::OnAenderung() {
  aktualisiereAbhaengigkeiten();
  rkSetModified();
}

void CRAVODialogEinstellungenZentralgeraet::aktualisiereAbhaengigkeiten() {
  fuelleSetlisten();
  zeigeUnterverteilung();
  fuelleEbenen();

  if (werte_.verteilung != anfangs_.verteilung ||
      werte_.leitungen.aussenluft.set != anfangs_.leitungen.aussenluft.set ||
      werte_.leitungen.fortluft.set != anfangs_.leitungen.fortluft.set) {
    preset_ = kManuell;
  }
  setzeControlText(*this, kPreset, getPresetName(preset_));
}

void CRAVODialogEinstellungenZentralgeraet::fuelleSetlisten() {
  const auto anschluss = [this](Anschluesse anschluesse) {
    return zone_.hatGeraet() ? std::optional(anschluesse) : std::nullopt;
  };
  Systemeinstellungen::Verteilung& sets = werte_.verteilung;

  leitungen_.zeige(anschluss({zone_.getGeraeteEigenschaft(SetSpalte::Eingang)}));
  sammelleitung_.fuelle(SetFlag::Sammelleitung,
                        anschluss({zone_.getGeraeteEigenschaft(SetSpalte::Ausgang1)}));
  zentralverteiler_.fuelle(SetFlag::Zentralverteiler,
                           anschluss({kanalset(sets.sammelleitung).artikel(SetSpalte::Ausgang1)}));
  const bool luecke = leitungen_.zeigtPlatzhalter() || sammelleitung_.zeigtPlatzhalter() ||
                      zentralverteiler_.zeigtPlatzhalter();

  if (sets.unterverteilung) {
    unterverteilleitung_.fuelle(SetFlag::Unterverteilung,
                                anschluss(beideAusgaenge(verteilerset(sets.zentralverteiler))));
    unterverteiler_.fuelle(SetFlag::Unterverteiler,
                           anschluss(beideAusgaenge(kanalset(sets.unterverteilleitung))));
    sets.unterverteilung =
        !luecke && !unterverteilleitung_.zeigtPlatzhalter() && !unterverteiler_.zeigtPlatzhalter();
  } else {
    unterverteilleitung_.leere();
    unterverteiler_.leere();
  }

  const ArtikelHandle letzterVerteiler = sets.unterverteilung ? sets.unterverteiler : sets.zentralverteiler;
  raumversorgung_.fuelle(SetFlag::Raumverteilung, anschluss(beideAusgaenge(verteilerset(letzterVerteiler))));
  EnableDlgItem(kOkButton, !luecke && !raumversorgung_.zeigtPlatzhalter());
}

bool CRAVODialogEinstellungenZentralgeraet::istUnterverteilungMoeglich() const {
  const ArtikelHandle ausgang = verteilerset(werte_.verteilung.zentralverteiler).artikel(SetSpalte::Ausgang2);
  return CRAVOZentralgeraetSettingsElex::findeSetZeile(ausgang, Abschnitt::Unterverteilung,
                                                       SetFlag::Unterverteilung, SetSpalte::Eingang) != 0;
}

void CRAVODialogEinstellungenZentralgeraet::zeigeUnterverteilung() {
  const bool an = werte_.verteilung.unterverteilung;
  setzeCheck(*this, kUnterverteilungen, an);
  EnableWindows(istUnterverteilungMoeglich(),
                {kUnterverteilungen, kHilfeUnterverteilleitung, kHilfeUnterverteiler});
  EnableWindows(an, {kTitelUnterverteilleitung, kUnterverteilleitung, kTitelUnterverteiler, kUnterverteiler,
                     kTitelUnterverteilerEbene, kUnterverteilerEbene});
}

void CRAVODialogEinstellungenZentralgeraet::fuelleEbenen() {
  const Zonenebene zone = getGlobalSettings()->getLueftungszonenEbene();
  const bool jeEbene =
      verteilerset(werte_.verteilung.zentralverteiler).setFlags().hat(SetFlag::DezentraleVerteilung);
  EnableWindows(jeEbene && zone_.getDezentraleVerteilungErlaubt(),
                {kTitelZentralverteilerEbene, kZentralverteilerEbene});
  werte_.zentralverteilerEbene = bieteEbenenAn(zentralverteilerEbene_, zone, werte_.zentralverteilerEbene);

  const Zonenebene oberste = jeEbene ? werte_.zentralverteilerEbene : zone;
  werte_.unterverteilerEbene = getZonenElementTyp(
      bieteEbenenAn(unterverteilerEbene_, oberste, getZonenebene(werte_.unterverteilerEbene)));
}

}  // namespace ravo
