/*
 * Puts the calculated losses and throttle settings into words, as two-column reports for the
 * host's information list and as plain texts for a zone. A report is built from the inside out:
 * each terminal or distributor on a strand yields a block, the blocks of a room's strands are
 * joined, and the rooms' reports are joined in turn. Building one is not a pure read, since the
 * losses of the elements are recalculated for the throttle state that is about to be printed. The
 * plain texts start from the element's zone and stay empty without a central unit.
 */
#include "ravo/design/Berichte.h"

#include <algorithm>
#include <utility>

#include "platform/common/Format.h"
#include "platform/common/Text.h"
#include "platform/common/Translation.h"
#include "platform/host/CProjekt.h"
#include "platform/host/HostShell.h"
#include "ravo/catalog/Artikeltexte.h"
#include "ravo/catalog/Klassen.h"
#include "ravo/network/CLDurchlass.h"
#include "ravo/network/CLVerteiler.h"
#include "ravo/network/CLZentralgeraet.h"
#include "ravo/settings/CRAVOZentralgeraetSettingsElex.h"
#include "ravo/settings/Zonen.h"

namespace ravo {
namespace {

using Spalte = std::vector<std::string>;

/// Fills a column, and stands in for the unit of a value that has none.
constexpr const char* kLeer = " ";

/// Appends both columns of `block`, filled to the same length and by `abstand` lines beyond it.
void haengeAn(Bericht& bericht, Bericht block, std::size_t abstand = 0) {
  // Both columns grow by the same number of lines, so the next block starts level if this one did.
  // With 3 lines on the left, 5 on the right and an abstand of 1, each side is filled up to 6.
  const std::size_t laenge = std::max(block.links.size(), block.rechts.size()) + abstand;
  block.links.resize(laenge, kLeer);
  block.rechts.resize(laenge, kLeer);
  bericht.links.insert(bericht.links.end(), block.links.begin(), block.links.end());
  bericht.rechts.insert(bericht.rechts.end(), block.rechts.begin(), block.rechts.end());
}

void sammleAbhaengigeElemente(const CLDrosselelement& drossel, Spalte& spalte) {
  const std::vector<CProElement*> elemente = drossel.getElemente();
  // A throttle that serves just the element it sits in needs no such line, as the block already
  // names that element as its place.
  if (elemente.empty() || elemente == std::vector{drossel.element}) return;
  std::vector<std::string> namen;
  namen.reserve(elemente.size());
  for (const CProElement* element : elemente) namen.push_back(element->getDisplayName());
  spalte.push_back(formatText(tr("Abhängige Elemente:\t %s $ %s"), join(namen, ", "), kLeer));
}

void sammleDrosselInfo(const Drosselliste& drosseln, Spalte& spalte) {
  if (drosseln.empty()) return;
  for (const auto& drossel : drosseln) {
    // Throttles not in use are left out. Each one printed ends with an empty line, and one more
    // closes the list.
    if (!drossel->istAktiv()) continue;
    spalte.insert(
        spalte.end(),
        {formatText(tr("Artikelnummer:\t  %s $ %s"), MatGetArtikelKey(getEchterArtikel(drossel->artikel)),
                    kLeer),
         formatText(tr("Beschreibung:\t  %s $ %s"), getArtikelText(drossel->artikel), kLeer),
         formatText(tr("Volumenstrom:\t %.2f $ m³/h"), drossel->volumenstrom),
         formatText(tr("Druckverlust vor Abgleich:\t %.2f $ Pa"), drossel->getDruckverlust(kVorAbgleich)),
         formatText(tr("Einstellung:\t  %s $ %s"), drossel->getStellungText(), kLeer),
         formatText(tr("Druckverlust nach Abgleich:\t %.2f $ Pa"), drossel->getDruckverlust(kNachAbgleich)),
         formatText(tr("Strömungsrauschen:\t <%.2f $ dB(A)"), drossel->stroemungsrauschen)});
    sammleAbhaengigeElemente(*drossel, spalte);
    spalte.emplace_back();
  }
  spalte.emplace_back();
}

/// Empty for an element without a throttle in use.
Spalte sammleOrtUndDrosselInfo(const Leitungselement& element) {
  const Drosselliste& eigene = element.eigenTeil().drosseln;
  const Drosselliste& imKanal = element.kanalTeil().drosseln;
  // Counted over both parts first, so that the place is not printed without a throttle below it.
  if (zaehleMarkierte(eigene) + zaehleMarkierte(imKanal) == 0) return {};

  Spalte spalte{formatText(tr("Ort:\t  %s $ %s"), element.getDisplayName(), kLeer)};
  sammleDrosselInfo(eigene, spalte);
  sammleDrosselInfo(imKanal, spalte);
  return spalte;
}

// Reads the stored losses, which hold one throttle state at a time. The caller must have
// calculated them for the state that `drosseln` names, or the label and the value disagree.
void sammleVerluste(const Leitungselement& element, std::string_view art, std::string_view drosseln,
                    Spalte& spalte) {
  constexpr std::string_view kZeile = "Druckverlust %s, Drosseln %s:\t%.2f $ Pa";
  spalte.push_back(formatText(kZeile, art, drosseln, element.eigenTeil().druckverlustMitDrosseln));
  spalte.push_back(formatText(kZeile, "Zuleitung", drosseln, element.kanalTeil().druckverlustMitDrosseln));
}

std::string anschlusszeile(const CProElement& eltern) {
  if (eltern.getType() == Typ::Verteiler) return "angeschlossen an Verteiler\t" + eltern.getDisplayName();
  if (eltern.getType() == Typ::Durchlass) return "angeschlossen an Durchlass\t" + eltern.getDisplayName();
  // Any other parent is taken for an outlet of the central unit, whose name is found one level
  // higher; such a parent must therefore have a parent of its own.
  return "angeschlossen an Zentralgerät\t" + eltern.getParent()->getDisplayName();
}

Bericht sammleElementBericht(CLDurchlass& durchlass) {
  Spalte links{
      "Durchlass:\t" + durchlass.getName(),
      formatText("Druckverlust, offen:\t%.2f $ Pa", durchlass.getDrosselDruckverlust(kVorAbgleich)),
      formatText("Druckverlust, eingestellt:\t%.2f $ Pa", durchlass.getDrosselDruckverlust(kNachAbgleich))};
  // Each calculation has to come directly before its output, because the second overwrites the
  // results of the first. The settings after balancing come last, so those are the losses that
  // remain stored in the element.
  durchlass.berechneDrosselDruckverluste(kVorAbgleich);
  sammleVerluste(durchlass, "Durchlass", "offen", links);
  durchlass.berechneDrosselDruckverluste(kNachAbgleich);
  sammleVerluste(durchlass, "Durchlass", "eingestellt", links);
  links.push_back(anschlusszeile(*durchlass.getParent()));
  // The left column has 8 lines here. One throttle in use without dependent elements gives 10 on
  // the right: the place, seven values and two empty lines. haengeAn then adds two lines on the
  // left.
  return {std::move(links), sammleOrtUndDrosselInfo(durchlass)};
}

Bericht sammleElementBericht(CLVerteiler& verteiler) {
  Spalte links{"Verteiler:\t" + verteiler.getDisplayName()};
  // The same order as for a terminal: the state after balancing is calculated last and stays
  // stored.
  verteiler.berechneDruckverlusteMitDrosseln(kVorAbgleich);
  sammleVerluste(verteiler, "Verteiler", "offen", links);
  verteiler.berechneDruckverlusteMitDrosseln(kNachAbgleich);
  sammleVerluste(verteiler, "Verteiler", "eingestellt", links);
  links.push_back(anschlusszeile(*verteiler.getParent()));
  return {std::move(links), sammleOrtUndDrosselInfo(verteiler)};
}

/// The host builds the report again after every recalculation, so that it gives the present losses; once the
/// element is gone, it is empty.
void zeigeBericht(const CProElement& element, Bericht (*sammle)(const CProElement&)) {
  // The function is called long after this one has returned, so it holds the id and looks the
  // element up each time; a captured reference could outlive its element.
  rkShowInfoListe([id = element.getId(), sammle] {
    const CProElement* gezeigt = rkGetElementById(id);
    Bericht bericht = gezeigt ? sammle(*gezeigt) : Bericht();
    return InfoLists{.left = std::move(bericht.links), .right = std::move(bericht.rechts)};
  });
}

}  // namespace

Bericht sammleStrangBericht(const CProElement& raum) {
  const std::vector<CLDurchlass*> durchlaesse = sammleDurchlaesseDesRaums(&raum);
  if (durchlaesse.empty() || !getZentralgeraetSettings(&raum, Uebernahme::Ausfuehren)) return {};

  Bericht bericht{{formatText(tr("Raum:\t%s"), raum.getName())}, {"", tr("Ventil-/Drosseleinstellungen:")}};
  for (const CLDurchlass* ende : durchlaesse) {
    // Other elements on the path, such as T-pieces, match neither cast and are passed over. A
    // distributor shared by several terminals of the room is reported again for each of them.
    for (CProElement* element : ende->getPfad()) {
      if (auto* durchlass = elementCast<CLDurchlass>(element))
        haengeAn(bericht, sammleElementBericht(*durchlass));
      if (auto* verteiler = elementCast<CLVerteiler>(element))
        haengeAn(bericht, sammleElementBericht(*verteiler));
    }
  }
  return bericht;
}

Bericht sammleRaumBerichte(const CProElement& element) {
  Bericht bericht;
  // The extra line separates the rooms. A room without terminals has an empty report but still
  // adds this one line to both columns.
  for (const CProElement& raum : element.descendants(ProType::Room))
    haengeAn(bericht, sammleStrangBericht(raum), 1);
  return bericht;
}

void zeigeDruckverlustBericht(const CProElement& raum) { zeigeBericht(raum, sammleStrangBericht); }

void zeigeDruckverlustBerichtGeschoss(const CProElement& element) {
  // A room is reported directly, while any other element gathers the rooms among its descendants.
  if (element.getType() == ProType::Room) return zeigeDruckverlustBericht(element);
  zeigeBericht(element, sammleRaumBerichte);
}

int zaehleMarkierte(const Drosselliste& drosseln) {
  return static_cast<int>(
      std::ranges::count_if(drosseln, [](const auto& drossel) { return drossel->istAktiv(); }));
}

std::string getLueftungsgeraetText(const CProElement* element) {
  CRAVOZentralgeraetSettingsElex* zone = getZentralgeraetSettings(element, Uebernahme::Ausfuehren);
  CLZentralgeraet* geraet = zone ? zone->getZentralgeraet() : nullptr;
  if (!geraet) return {};
  const Geraetelisten listen = geraet->ermittleArtikel();
  // The article found belongs to a list inside `listen`, which must therefore live until the text
  // has been read.
  const CRAVOArtikel* artikel = listen.geraet.findeArtikelDerGruppe(Klasse::Zentralgeraet);
  return artikel ? getArtikelText(artikel->handle) : std::string();
}

std::string getDruckverlustZusammenfassung(const CProElement* element) {
  CRAVOZentralgeraetSettingsElex* zone = getZentralgeraetSettings(element, Uebernahme::Ausfuehren);
  CLZentralgeraet* geraet = zone ? zone->getZentralgeraet() : nullptr;
  if (!geraet) return {};

  std::string text;
  // A unit without a device article still gets its figures; just this line is left out.
  if (const std::string name = getLueftungsgeraetText(element); !name.empty()) {
    text += formatText(tr("Lüftungsgerät: %s\r\n"), name);
  }
  text += formatText(tr("Volumenstrom: %.1f m³/h\r\n"), geraet->getZuluftVolumenstrom());
  text += formatText(tr("max. externer Druckverlust: %.1f Pa\r\n"),
                     zone->getVerfuegbarerExternerDruck(Seite::Zuluft));
  text += formatText(tr("erforderlicher externer Druckverlust: %.1f Pa\r\n"),
                     zone->getErforderlicherExternerDruck());
  // The ducts to the outside are asked for by the side they serve: the supply side stands for
  // outdoor air here, and the extract side for exhaust air further down.
  text += formatText(tr("Strangdruckverlust Außenluft: %.1f Pa\r\n"),
                     geraet->getDruckverlustAussenFortluft(Seite::Zuluft));
  text += formatText(tr("max. Strangdruckverlust Zuluft: %.1f Pa\r\n"),
                     zone->getMaxStrangdruckverlust(Seite::Zuluft));
  text += formatText(tr("max. Strangdruckverlust Abluft: %.1f Pa\r\n"),
                     zone->getMaxStrangdruckverlust(Seite::Abluft));
  text += formatText(tr("Strangdruckverlust Fortluft: %.1f Pa\r\n"),
                     geraet->getDruckverlustAussenFortluft(Seite::Abluft));
  return text;
}

std::string getDruckverlustFehlertext(const CProElement* element) {
  const CRAVOZentralgeraetSettingsElex* zone = getZentralgeraetSettings(element, Uebernahme::Ausfuehren);
  if (!zone || !zone->getZentralgeraet()) return {};

  std::string text;
  // The sides are checked independently, so both messages can appear. An empty text means that
  // both are within the limit or that there is no central unit.
  if (!zone->istExternerDruckOk(Seite::Zuluft)) {
    text +=
        tr("Fehler: Der empfohlene max. externe Druckverlust für das Lüftungsgerät wurde auf der "
           "Zuluftseite überschritten!\r\n");
  }
  if (!zone->istExternerDruckOk(Seite::Abluft)) {
    text +=
        tr("Fehler: Der empfohlene max. externe Druckverlust für das Lüftungsgerät wurde auf der "
           "Abluftseite überschritten!\r\n");
  }
  return text;
}

}  // namespace ravo
