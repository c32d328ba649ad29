/*
 * Shows an air terminal with its flow and two dependent sets, and takes edits of them. The room
 * distribution set is settled first, because its outlet decides which terminal sets are offered;
 * only then are the article lists evaluated. Each change made by the user goes to the terminal
 * first, and the page is then filled again from it, so the controls show what the terminal really
 * holds. Filling can itself change the terminal, since the selection steps may choose other sets.
 */
#include "ravo/ui/elements/CRAVODurchlassPage.h"

#include <cmath>
#include <functional>

#include "platform/common/Translation.h"
#include "platform/host/Building.h"
#include "platform/host/CProjekt.h"
#include "platform/host/Limits.h"
#include "platform/ui/Controls.h"
#include "ravo/catalog/KatalogWahl.h"
#include "ravo/catalog/Tabellen.h"
#include "ravo/catalog/Zahlen.h"
#include "ravo/design/bearbeitung/Durchlasssets.h"
#include "ravo/design/bearbeitung/Durchlassvolumenstrom.h"
#include "ravo/design/bearbeitung/Setwahl.h"
#include "ravo/network/CLDurchlass.h"
#include "ravo/network/Netzsuche.h"
#include "ravo/settings/CRAVORaumdatenElex.h"
#include "ravo/settings/CRAVOZentralgeraetSettingsElex.h"
#include "ravo/settings/Zonen.h"
#include "ravo/ui/elements/Elementseiten.h"
#include "ravo/ui/elements/Setliste.h"

namespace ravo {
namespace {

constexpr int kFormular = 9554;
constexpr int kAdresse = 1109;
constexpr int kSeite = 1143;

/// In m³/h. An entry this close to the shown flow changes nothing.
constexpr double kVolumenstromToleranz = 0.1;

/// While the flows come from the ventilation concept, none is entered here.
bool istVolumenstromAenderbar(const CLDurchlass& durchlass) {
  // Both are needed: the room must have ventilation data, and the project must use its own room
  // data.
  return getRaumdaten(durchlass.getRaum()) && CRAVORaumdatenElex::istEigeneRaumdaten();
}

std::string getStrangText(const CLDurchlass& durchlass) {
  const auto* zone = getZentralgeraetSettings(&durchlass, Uebernahme::Ausfuehren);
  const Seite seite = durchlass.getSeite();
  // The text appears only if this run's loss equals the side's maximum exactly. Several runs with
  // the same highest loss would each show it.
  if (!zone || durchlass.getStrangdruckverlust() != zone->getMaxStrangdruckverlust(seite)) return {};
  // Decides between the plain remark and the one that also warns of the exceeded external
  // pressure.
  if (zone->istExternerDruckOk(seite)) return tr("Strang mit maximalem Strangdruckverlust.");
  return tr(
      "Strang mit maximalem Strangdruckverlust. Der empfohlene max. externer Druckverlust wurde mit diesem "
      "Strang überschritten!");
}

ArtikelHandle kanalanschluss(ArtikelHandle kanalset, int spalte) {
  return CRAVOZentralgeraetSettingsElex::leseSetEigenschaft(kanalset, projektKatalog(), spalte);
}

}  // namespace

CRAVODurchlassPage::CRAVODurchlassPage()
    : Leitungsseite(kFormular, CLDurchlass::kType, "RAVODurchlasspage_Durchlass",
                    "RAVODurchlasspage_Luftkanal") {
  // The flow is taken over when its field loses the focus, the sets as soon as another entry is
  // selected.
  onKillFocus(kVolumenstrom, &CRAVODurchlassPage::uebernehmeVolumenstrom);
  onSelChange(kDurchlassset, &CRAVODurchlassPage::aendereDurchlassset);
  onSelChange(kRaumverteilungsset, &CRAVODurchlassPage::aendereRaumverteilungsset);
  onClicked(kNachOben, &CRAVODurchlassPage::zeigeUebergeordnetesElement);
}

CLDurchlass* CRAVODurchlassPage::getDurchlass() const { return elementCast<CLDurchlass>(getElement()); }

void CRAVODurchlassPage::fuelle() {
  CLDurchlass* durchlass = getDurchlass();
  ShowDlgItem(kNachOben, durchlass && wurdeUebergeben());
  if (!durchlass) return zeigeOhneDurchlass();

  // These four steps must keep their order. The list of terminal sets is filtered by the room
  // distribution set, so that one must be chosen first; each selection in turn works on the list
  // filled just before it.
  fuelleRaumverteilungssetListe(*durchlass);
  waehleRaumverteilungsset(*durchlass);
  fuelleDurchlasssetListe(*durchlass);
  waehleDurchlassset(*durchlass);
  // Asked after the selection, which may have given the terminal a set or found none. Without one,
  // the set list and the pressure losses are disabled.
  EnableWindows(durchlass->getDurchlassset() != 0, {kDurchlassset, kDruckverluste});
  ermittleArtikellisten(*durchlass);

  // Rounded to whole m³/h, exactly as the takeover of an entry rounds it for its comparison. Both
  // must stay alike, or leaving the field could count as a change.
  zeigeVolumenstrom(runden(durchlass->getVolumenstrom(), 0));
  // A fixed flow is shown in bold, any other in the standard font.
  setzeControlFont(*this, kVolumenstrom,
                   durchlass->istVolumenstromFest() ? rkGetFettFont() : rkGetStandardFont());
  EnableDlgItem(kVolumenstrom, istVolumenstromAenderbar(*durchlass));
  setzeControlText(*this, kAdresse, durchlass->getTypBezeichnung());
  setzeControlText(*this, kName, durchlass->getName());
  setzeControlText(*this, kSeite, seitentext(durchlass->getSeite()));
  setzeControlText(*this, kNachOben, durchlass->istUntergeordnet() ? tr("Durchlass") : tr("Verteiler"));
  setzeControlText(*this, kStrangtext, getStrangText(*durchlass));
}

void CRAVODurchlassPage::zeigeOhneDurchlass() {
  for (const int id : {kAdresse, kName, kSeite, kStrangtext}) setzeControlText(*this, id, "");
  zeigeVolumenstrom(0.0);
  // Disabled as well as zeroed, because without a terminal there is nothing that could take an
  // entry.
  EnableDlgItem(kVolumenstrom, false);
  durchlasssets_.ResetContent();
  raumverteilungssets_.ResetContent();
  leereListen();
}

void CRAVODurchlassPage::zeigeStartbild() { gitter(Teil::Eigen).zeigeBildDerKlasse(Klasse::Durchlass); }

void CRAVODurchlassPage::fuelleRaumverteilungssetListe(const CLDurchlass& durchlass) {
  // The inlet that an offered set must have. A terminal below another one has to fit its parent's
  // set; any other has to fit the inlet of the preset duct set.
  const ArtikelHandle eingang = durchlass.istUntergeordnet()
                                    ? durchlass.getSetDesElternDurchlasses()
                                    : kanalanschluss(durchlass.getKanalsetVorgabe(), SetSpalte::Eingang);
  fuelleSetliste(raumverteilungssets_, getTabelleSetsLuftkanaele(projektKatalog()),
                 mitEingang(SetFlag::Raumverteilung, eingang),
                 durchlass.getSet() == 0 ? tr("Kein Raumverteilungsset ausgewählt.") : "");
}

void CRAVODurchlassPage::waehleRaumverteilungsset(CLDurchlass& durchlass) {
  // Chooses among the sets just offered, so the list must be filled before. The terminal may be
  // changed here, and the result is what the box selects.
  selectItemInComboBoxWithItemData(
      raumverteilungssets_, waehleRaumverteilungssetAus(durchlass, angeboteneSets(raumverteilungssets_)));
}

void CRAVODurchlassPage::fuelleDurchlasssetListe(const CLDurchlass& durchlass) {
  // Offered are sets for the terminal's side whose inlet matches the first outlet of the current
  // room distribution set.
  fuelleSetliste(durchlasssets_, getTabelleSetsDurchlaesse(projektKatalog()),
                 mitEingang(setFlagDerSeite(durchlass.getSeite()),
                            kanalanschluss(durchlass.getSet(), SetSpalte::Ausgang1)),
                 durchlass.getDurchlassset() == 0 ? tr("Kein Durchlassset ausgewählt.") : "");
}

void CRAVODurchlassPage::waehleDurchlassset(CLDurchlass& durchlass) {
  const ArtikelHandle bisher = durchlass.getDurchlassset();
  // Ends here if there is nothing to choose from, or if the present set is among the offered ones
  // and has just been selected. Only a set that does not fit is replaced.
  if (durchlasssets_.GetCount() == 0 || selectItemInComboBoxWithItemData(durchlasssets_, bisher)) return;
  waehleDurchlasssetAus(durchlass, angeboteneSets(durchlasssets_));
  // The design chooses for itself, and may find nothing.
  fuelleDurchlasssetListe(durchlass);
  // The refill has discarded the earlier selection. The set is read from the terminal again, since
  // the former one may have been replaced.
  selectItemInComboBoxWithItemData(durchlasssets_, durchlass.getDurchlassset());
}

void CRAVODurchlassPage::ermittleArtikellisten(CLDurchlass& durchlass) {
  const auto* zone = getZentralgeraetSettings(&durchlass, Uebernahme::Ausfuehren);
  const MatNode eigenInhalt = getArtikelTabelleSetsDurchlaesse(projektKatalog(), durchlass.getDurchlassset());
  const MatNode kanalInhalt = getArtikelTabelleSetsLuftkanaele(projektKatalog(), durchlass.getSet());
  // The contents are looked up only to see that both sets exist; the evaluation itself is left to
  // the terminal. If either or the zone is missing, both grids are emptied.
  if (!zone || !eigenInhalt || !kanalInhalt) return leereListen();

  Anzeigetexte texte;
  // One evaluation gives the lists and the display texts that belong to them. They are handed over
  // together, so that a text chosen later finds its article.
  Artikellisten listen =
      durchlass.werteSetsAus(CLDurchlass::Auswertung::Seite, durchlass.getKanallaenge(), &texte);
  uebernimmListen(std::move(listen), std::move(texte));
  zeigeListen();
}

// Needs a terminal on the page. The length function keeps a pointer to it, so the rules must not
// outlive it. With two ducts a description starts with "2x".
Artikelregeln CRAVODurchlassPage::getRegeln(Teil /*teil*/) {
  const CLDurchlass* durchlass = getDurchlass();
  return {.stueckregel = Stueckregel::Formteile,
          .anschluesse = durchlass->getAnzahl(),
          .zeigtAnschluesse = true,
          .kanallaenge = std::bind_front(&CLDurchlass::getArtikelMenge, durchlass)};
}

void CRAVODurchlassPage::nachEingabe(Teil teil, const Artikeleingabe& eingabe) {
  CLDurchlass& durchlass = *getDurchlass();
  // The edit has to reach the terminal before the lists are rebuilt, and the valve is then looked
  // up in the new list, since the edit may have exchanged it.
  uebernehmeDurchlasseingabe(durchlass, setTeil(teil), eingabe.artikel, eingabe.menge);
  ermittleArtikellisten(durchlass);
  const ArtikelHandle ventil = gitter(Teil::Eigen).liste().findeArtikelIdDerGruppe(Klasse::Durchlass);
  // The middle argument tells a choice of an article from a mere quantity. The valve is passed
  // only for an edit in the terminal's own grid; one in the duct's grid passes 0.
  schliesseDurchlasswahlAb(durchlass, eingabe.spalte != Artikelspalte::Menge,
                           teil == Teil::Eigen ? ventil : 0);
}

void CRAVODurchlassPage::uebernehmeVolumenstrom() {
  CLDurchlass* durchlass = getDurchlass();
  // Losing the focus alone changes nothing: the field must have been edited and the flow must be
  // open to entry.
  if (!durchlass || !IsEdited(kVolumenstrom) || !istVolumenstromAenderbar(*durchlass)) return;
  const double gezeigt = runden(durchlass->getVolumenstrom(), 0);
  double eingabe = gezeigt;
  CDataExchange dx(*this, Exchange::Save);
  DDX_BFText(dx, kVolumenstrom, eingabe, 0.0, Limits::kFlowM3h);

  // Compares with the shown value, not the stored one. A stored 47.6 is shown as 48; entering 48
  // gives a difference of 0 and keeps 47.6, while 49 differs by 1 and is taken over.
  if (std::abs(eingabe - gezeigt) > kVolumenstromToleranz) aendereDurchlassVolumenstrom(*durchlass, eingabe);
  // Also runs if nothing was taken over, which puts the terminal's rounded flow back into the
  // field.
  fuelle();
}

void CRAVODurchlassPage::aendereDurchlassset() {
  CLDurchlass* durchlass = getDurchlass();
  const auto set = durchlasssets_.GetCurData<ArtikelHandle>();
  // Selecting the present set again ends here, so it triggers no change and no refill.
  if (!durchlass || set == durchlass->getDurchlassset()) return;
  wechsleDurchlassset(*durchlass, set);
  schliesseSetwechselAb();
}

void CRAVODurchlassPage::aendereRaumverteilungsset() {
  CLDurchlass* durchlass = getDurchlass();
  const auto set = raumverteilungssets_.GetCurData<ArtikelHandle>();
  if (!durchlass || set == durchlass->getSet()) return;
  wechsleRaumverteilungsset(*durchlass, set);
  schliesseSetwechselAb();
}

// Common end of both set changes. The whole page is filled because a new room distribution set can
// make the terminal set unfit, which the filling then replaces.
void CRAVODurchlassPage::schliesseSetwechselAb() {
  fuelle();
  zeigeStartbild();
}

void CRAVODurchlassPage::zeigeUebergeordnetesElement() {
  const CLDurchlass* durchlass = getDurchlass();
  // Without a terminal or a parent the click does nothing.
  if (const CProElement* eltern = durchlass ? durchlass->getParent() : nullptr) {
    zeigeElementseite(*eltern, eltern->getDisplayName());
  }
}

}  // namespace ravo
