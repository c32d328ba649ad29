/*
 * Shows a distributor with its name, place, two sets and articles, and takes edits of them. The
 * supply duct's set is settled before the distributor's own, and both before the place list and
 * the article evaluation. Changes of a set or of the place are written to the distributor and
 * followed by a complete refill; a new name refreshes only its field, and an article edit only the
 * grids. As on filling a set may be chosen anew, showing the page can alter the distributor.
 */
#include "ravo/ui/elements/CRAVOVerteilerPage.h"

#include "platform/common/Format.h"
#include "platform/common/Translation.h"
#include "platform/host/CProjekt.h"
#include "platform/ui/Controls.h"
#include "ravo/catalog/KatalogWahl.h"
#include "ravo/catalog/Klassen.h"
#include "ravo/catalog/Tabellen.h"
#include "ravo/catalog/Zahlen.h"
#include "ravo/design/bearbeitung/Namen.h"
#include "ravo/design/bearbeitung/Setwahl.h"
#include "ravo/design/bearbeitung/Verteilerort.h"
#include "ravo/design/bearbeitung/Verteilersets.h"
#include "ravo/network/CLVerteiler.h"
#include "ravo/network/CLZentralgeraet.h"
#include "ravo/settings/CRAVOZentralgeraetSettingsElex.h"
#include "ravo/settings/Zonen.h"
#include "ravo/ui/elements/Elementseiten.h"
#include "ravo/ui/elements/Setliste.h"

namespace ravo {
namespace {

constexpr int kFormular = 9555;
constexpr int kSeite = 1113;
constexpr int kAdresse = 1117;

std::string ortstext(const CProElement& ort) {
  // The project itself has a fixed word; any other place is named by its type and its display
  // name.
  return ort.getType() == ProType::Project ? tr("Gebäude")
                                           : ort.getTypBezeichnung() + " " + ort.getDisplayName();
}

/// The distributor above, or else the central unit.
const Netzelement* getUebergeordnetesElement(const CLVerteiler& verteiler) {
  // A distributor directly above wins; only without one is the central unit searched for among the
  // ancestors. The result is null if there is neither.
  if (const auto* oben = elementCast<CLVerteiler>(verteiler.getParent())) return oben;
  return verteiler.ancestor<CLZentralgeraet>();
}

}  // namespace

CRAVOVerteilerPage::CRAVOVerteilerPage()
    : Leitungsseite(kFormular, CLVerteiler::kType, "RAVOVerteilerpageVerteiler",
                    "RAVOVerteilerpageLuftkanal") {
  // The name is taken over when its field loses the focus, sets and place at each new selection.
  onKillFocus(kName, &CRAVOVerteilerPage::uebernehmeName);
  onSelChange(kVerteilerset, &CRAVOVerteilerPage::aendereVerteilerset);
  onSelChange(kZuleitungsset, &CRAVOVerteilerPage::aendereZuleitungsset);
  onSelChange(kOrt, &CRAVOVerteilerPage::aendereOrt);
  onClicked(kNachOben, &CRAVOVerteilerPage::zeigeUebergeordnetesElement);
}

CLVerteiler* CRAVOVerteilerPage::getVerteiler() const { return elementCast<CLVerteiler>(getElement()); }

void CRAVOVerteilerPage::fuelle() {
  CLVerteiler* verteiler = getVerteiler();
  ShowDlgItem(kNachOben, verteiler && wurdeUebergeben());
  if (!verteiler) return zeigeOhneVerteiler();

  // List and selection belong together in pairs, as each selection picks from the list filled just
  // before. The article lists come after both, because they are evaluated for the sets chosen
  // here.
  fuelleZuleitungssetListe(*verteiler);
  waehleZuleitungsset(*verteiler);
  fuelleVerteilersetListe(*verteiler);
  waehleVerteilerset(*verteiler);
  fuelleOrtListe(*verteiler);
  ermittleArtikellisten(*verteiler);

  // The flow is the sum of the children's flows, so it is shown only and has no handler that takes
  // an entry.
  zeigeVolumenstrom(runden(verteiler->summeVolumenstromKinder(), 0));
  setzeControlText(*this, kAnzahlDurchlaesse, std::to_string(verteiler->summeDurchlassAnschluesse()));
  setzeControlText(*this, kAdresse, verteiler->getTypBezeichnung());
  setzeControlText(*this, kName, verteiler->getDisplayName());
  setzeControlText(*this, kSeite, seitentext(verteiler->getSeite()));
  setzeControlText(*this, kNachOben, verteiler->istUnterverteiler() ? tr("Verteiler") : tr("Zentralgerät"));
}

void CRAVOVerteilerPage::zeigeOhneVerteiler() {
  for (const int id : {kAdresse, kName, kSeite, kVolumenstrom, kAnzahlDurchlaesse})
    setzeControlText(*this, id, "");
  // The boxes are disabled and emptied, so no set or place of the distributor shown before can be
  // selected.
  EnableWindows(false, {kZuleitungsset, kOrt});
  verteilersets_.ResetContent();
  zuleitungssets_.ResetContent();
  orte_.ResetContent();
  leereListen();
}

void CRAVOVerteilerPage::zeigeStartbild() { gitter(Teil::Eigen).zeigeBildDerKlasse(Klasse::Verteiler); }

void CRAVOVerteilerPage::fuelleZuleitungssetListe(const CLVerteiler& verteiler) {
  // Only a distributor below another one has a choice of supply duct sets. For one directly at the
  // central unit the list stays empty, which also disables the box.
  if (verteiler.istUnterverteiler()) {
    fuelleSetliste(zuleitungssets_, getTabelleSetsLuftkanaele(projektKatalog()),
                   einesVon(verteiler.sammleKanalsetKandidaten()),
                   verteiler.getZuleitungsKanalsetId() == 0 ? tr("Kein Verteilleitungsset ausgewählt.") : "");
  } else {
    zuleitungssets_.ResetContent();
  }
  EnableDlgItem(kZuleitungsset, zuleitungssets_.GetCount() > 0);
}

void CRAVOVerteilerPage::waehleZuleitungsset(CLVerteiler& verteiler) {
  // The design chooses among the offered sets and may store its choice in the distributor; the box
  // then selects what it returns. For an empty list it is called as well.
  selectItemInComboBoxWithItemData(zuleitungssets_,
                                   waehleZuleitungssetAus(verteiler, angeboteneSets(zuleitungssets_)));
}

void CRAVOVerteilerPage::fuelleVerteilersetListe(CLVerteiler& verteiler) {
  // The candidates come from the distributor itself, so the offer follows its present state and
  // has to be collected anew at each filling.
  fuelleSetliste(verteilersets_, getTabelleSetsVerteiler(projektKatalog()),
                 einesVon(verteiler.sammleVerteilersetKandidaten()),
                 verteiler.getVerteilersetId() == 0 ? tr("Kein Verteilerset ausgewählt.") : "");
}

void CRAVOVerteilerPage::waehleVerteilerset(CLVerteiler& verteiler) {
  selectItemInComboBoxWithItemData(verteilersets_,
                                   waehleVerteilersetAus(verteiler, angeboteneSets(verteilersets_)));
}

void CRAVOVerteilerPage::fuelleOrtListe(const CLVerteiler& verteiler) {
  orte_.ResetContent();
  const auto* geraet = verteiler.ancestor<CLZentralgeraet>();
  // Places are offered only if the central unit has one that still exists; otherwise the box stays
  // empty and disabled.
  const bool hatZone = geraet && rkGetElementById(geraet->getOrtId());
  EnableDlgItem(kOrt, hatZone);
  if (!hatZone) return;

  if (verteiler.getOrtId() == 0) orte_.AddString(tr("Ort auswählen"));
  // The search for the element above cannot come back empty here, because a central unit was found
  // among the ancestors. Its place is the root, so only that place and those below it are offered.
  if (const CProElement* wurzel = rkGetElementById(getUebergeordnetesElement(verteiler)->getOrtId())) {
    fuegeOrteHinzu(*wurzel);
  }
  // A stored place outside the offered ones, such as one that was deleted, gets an entry of its
  // own that says so, instead of leaving the box without a selection.
  if (!selectItemInComboBoxWithItemData(orte_, verteiler.getOrtId())) {
    orte_.SetCurSel(orte_.AddString(tr("Ort nicht vorhanden!")));
  }
}

void CRAVOVerteilerPage::fuegeOrteHinzu(const CProElement& wurzel) {
  // The root comes first, then the places below it level by level: sections, floors, dwellings. A
  // level not allowed under this type of root is skipped.
  orte_.AddString(ortstext(wurzel), wurzel.getId());
  for (const enProType ebene : {ProType::Section, ProType::Floor, ProType::Dwelling}) {
    if (!CLVerteiler::istErlaubterOrt(ebene, wurzel.getType())) continue;
    for (const CProElement& ort : wurzel.descendants(ebene)) orte_.AddString(ortstext(ort), ort.getId());
  }
}

void CRAVOVerteilerPage::ermittleArtikellisten(CLVerteiler& verteiler) {
  auto* zone = getZentralgeraetSettings(&verteiler, Uebernahme::Ausfuehren);
  if (!zone) return leereListen();
  // Evaluates the whole network first, as the distributor's own evaluation below follows on it.
  // Without a zone this point is not reached.
  zone->ermittleArtikelDesNetzes();
  const MatNode eigenInhalt = getArtikelTabelleSetsVerteiler(projektKatalog(), verteiler.getVerteilersetId());
  const MatNode kanalInhalt =
      getArtikelTabelleSetsLuftkanaele(projektKatalog(), verteiler.getZuleitungsKanalsetId());
  // Tests only that both sets have contents; the distributor evaluates them itself.
  if (!eigenInhalt || !kanalInhalt) return leereListen();

  Anzeigetexte texte;
  // Fills the texts along with the lists. Both are moved to the page, so the local ones must not
  // be used afterwards.
  Artikellisten listen =
      verteiler.ermittleArtikel(/*mitKanallaenge=*/true, CLVerteiler::Auswertung::Seite, &texte);
  uebernimmListen(std::move(listen), std::move(texte));
  zeigeListen();
}

Artikelregeln CRAVOVerteilerPage::getRegeln(Teil teil) {
  const CLVerteiler* verteiler = getVerteiler();
  // Requires a distributor on the page. Descriptions carry the number of supply ducts only below
  // another distributor, and overwriting a computed quantity is reported to the user.
  Artikelregeln regeln{.stueckregel = Stueckregel::Formteile,
                       .anschluesse = verteiler->getAnzahlZuleitungen(),
                       .zeigtAnschluesse = verteiler->istUnterverteiler(),
                       .meldetBerechnete = true};
  // Only the supply duct's grid computes missing lengths, separately for each duct article. In the
  // distributor's own grid a duct without an entry shows the quantity of the set. The function
  // keeps a pointer to the distributor, which must outlive the rules.
  if (teil == Teil::Kanal) {
    regeln.kanallaenge = [verteiler](const CRAVOArtikel& kanal) {
      return verteiler->getZuleitungslaenge(kanal.handle);
    };
  }
  return regeln;
}

void CRAVOVerteilerPage::nachEingabe(Teil teil, const Artikeleingabe& eingabe) {
  CLVerteiler& verteiler = *getVerteiler();
  // Translates the grid's result for the design. Entering 12.5 for a duct gives 12.5 as quantity
  // and as duct length, with the choice flag off; for another article the length is missing.
  // Choosing an article sets the flag and leaves both numbers out.
  uebernehmeVerteilereingabe(verteiler, setTeil(teil),
                             {.artikel = eingabe.artikel,
                              .menge = eingabe.menge,
                              .kanallaenge = eingabe.kanallaenge(),
                              .gewaehlt = eingabe.spalte != Artikelspalte::Menge});
  ermittleArtikellisten(verteiler);
}

void CRAVOVerteilerPage::uebernehmeName() {
  CLVerteiler* verteiler = getVerteiler();
  const std::string name = getControlText(*this, kName);
  // An untouched field or an unchanged name ends here, so merely leaving the field renames
  // nothing.
  if (!verteiler || !IsEdited(kName) || name == verteiler->getDisplayName()) return;
  benenneVerteilerUm(*verteiler, name);
  // Reads the name back from the distributor, so the field shows what was really stored.
  setzeControlText(*this, kName, verteiler->getDisplayName());
}

void CRAVOVerteilerPage::aendereOrt() {
  CLVerteiler* verteiler = getVerteiler();
  if (!verteiler) return;
  setzeVerteilerort(*verteiler, orte_.GetCurData<ElementId>());
  // The whole page is filled again, not just the place list, since other texts and lists may
  // depend on the place.
  fuelle();
}

void CRAVOVerteilerPage::aendereVerteilerset() {
  CLVerteiler* verteiler = getVerteiler();
  const auto set = verteilersets_.GetCurData<ArtikelHandle>();
  // Selecting the present set again has no effect.
  if (!verteiler || set == verteiler->eigenTeil().set) return;
  wechsleVerteilerset(*verteiler, set);
  schliesseSetwechselAb();
}

void CRAVOVerteilerPage::aendereZuleitungsset() {
  CLVerteiler* verteiler = getVerteiler();
  const auto set = zuleitungssets_.GetCurData<ArtikelHandle>();
  if (!verteiler || set == verteiler->getZuleitungsKanalsetId()) return;
  wechsleZuleitungsset(*verteiler, set);
  schliesseSetwechselAb();
}

void CRAVOVerteilerPage::schliesseSetwechselAb() {
  // A change of one set may alter what is offered for the other, so everything is filled again
  // before the grid returns to its start picture.
  fuelle();
  zeigeStartbild();
}

void CRAVOVerteilerPage::zeigeUebergeordnetesElement() {
  const CLVerteiler* verteiler = getVerteiler();
  const Netzelement* oben = verteiler ? getUebergeordnetesElement(*verteiler) : nullptr;
  // Covers both a page without a distributor and a distributor with nothing above it.
  if (!oben) return;
  const CProElement* ort = verteiler->getName().empty() ? rkGetElementById(verteiler->getOrtId()) : nullptr;
  zeigeElementseite(
      *oben, ort ? formatText(tr("Verteiler in %s, %s"), ort->getName(), ort->getTypBezeichnung()) : "");
}

}  // namespace ravo
