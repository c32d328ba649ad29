/*
 * Finds zones, rooms, terminals and units by walking the project tree on each call, and makes
 * small edits to terminals and quantity maps that the caller passes in. The one state kept between
 * calls is the map of element numbers: nummeriereAlleNetzelemente() fills it, getElementNummer()
 * reads it and leereElementNummern() empties it. Nothing here updates the map when the tree
 * changes, so a caller must ask for a new numbering after that.
 */
#include "ravo/network/Netzsuche.h"

#include <algorithm>
#include <limits>
#include <unordered_map>

#include "platform/common/Text.h"
#include "platform/host/CProjekt.h"
#include "ravo/catalog/Klassen.h"
#include "ravo/network/CLAusgang.h"
#include "ravo/network/CLDurchlass.h"
#include "ravo/network/CLVerteiler.h"
#include "ravo/network/CLZentralgeraet.h"
#include "ravo/settings/CRAVOGlobalSettingsElex.h"
#include "ravo/settings/CRAVORaumdatenElex.h"
#include "ravo/settings/CRAVOZentralgeraetSettingsElex.h"
#include "ravo/settings/Zonen.h"

namespace ravo {
namespace {

ElementRange<CLZentralgeraet> alleZentralgeraete() {
  return rkGetAktProjekt()->getAnlagenElement()->children<CLZentralgeraet>();
}

/// The room's data if it is a supply room, or for the other side an extract room.
const CRAVORaumdatenElex* raumdatenDerSeite(const CProElement& raum, Seite seite) {
  const CRAVORaumdatenElex* daten = getRaumdaten(&raum);
  // A room without data, or of another kind than the two compared here, belongs to neither side
  // and gives null.
  return daten && daten->getRaumart() == (seite == Seite::Zuluft ? Raumart::Zuluft : Raumart::Abluft)
             ? daten
             : nullptr;
}

// Keyed by id rather than by pointer, so looking up a number never touches an element that has
// gone.
std::unordered_map<ElementId, int>& elementNummern() {
  static std::unordered_map<ElementId, int> nummern;
  return nummern;
}

/// Central distributors first, then sub-distributors, then terminals.
void nummeriereNetzelemente(const CLAusgang& ausgang, int& zaehler) {
  // Two passes over the same distributors, so that a sub-distributor gets a higher number than
  // each central one even if it comes earlier in the tree.
  for (const bool unterverteiler : {false, true}) {
    for (const CLVerteiler& verteiler : ausgang.descendants<CLVerteiler>()) {
      if (verteiler.istUnterverteiler() == unterverteiler) elementNummern()[verteiler.getId()] = zaehler++;
    }
  }
  for (const CProElement& durchlass : ausgang.descendants(Typ::Durchlass)) {
    elementNummern()[durchlass.getId()] = zaehler++;
  }
}

}  // namespace

std::vector<CProElement*> sammleLueftungszonen() {
  const CRAVOGlobalSettingsElex* global = getGlobalSettings();
  if (!global) return {};
  const Zonenebene ebene = global->getLueftungszonenEbene();
  std::vector<CProElement*> zonen = getZonenElemente(ebene);
  // The filter is left out at project level, where the zone stays listed without a unit, and as
  // long as no unit exists, because it would then empty the list.
  if (ebene != Zonenebene::Projekt && !alleZentralgeraete().empty()) {
    std::erase_if(zonen, [](const CProElement* zone) { return !findeZentralgeraet(zone->getId()); });
  }
  return zonen;
}

void sammleDurchlaesseOderRaeume(const CProElement* element, std::vector<CProElement*>& liste) {
  if (!element) return;
  for (CProElement& raum : element->descendants(ProType::Room)) {
    const std::vector<CLDurchlass*> durchlaesse = sammleDurchlaesseDesRaums(&raum);
    if (durchlaesse.empty()) liste.push_back(&raum);
    // The list can hold rooms and terminals side by side, so a reader has to check the type of
    // each entry. What it held before the call stays.
    liste.insert(liste.end(), durchlaesse.begin(), durchlaesse.end());
  }
}

std::vector<CProElement*> sammleRaeumeDerSeite(const CProElement* element, Seite seite) {
  const CRAVOZentralgeraetSettingsElex* zone = getZentralgeraetSettings(element, Uebernahme::Ausfuehren);
  if (!zone) return {};
  // The rooms come from the owner of the settings, not from the element passed in, so asking with
  // a single room yields those of its whole zone.
  std::vector<CProElement*> raeume = zone->getOwner()->getElementList(ProType::Room);
  std::erase_if(raeume, [seite](const CProElement* raum) { return !raumdatenDerSeite(*raum, seite); });
  return raeume;
}

bool hatTStuecke(const CProElement* element) { return element && element->getNextElement(Typ::TStueck); }

bool hatMehrereAusgangsverteiler(const CProElement* element) {
  if (!element || hatTStuecke(element)) return false;
  int anzahl = 0;
  for (const CProElement& verteiler : element->descendants(Typ::Verteiler)) {
    // Distributors below another distributor do not count. Two at one outlet reach the limit of 2
    // just as one at each of two outlets does.
    if (verteiler.getParent()->getType() == Typ::Ausgang) ++anzahl;
  }
  return anzahl >= 2;
}

int getLaufendeNummer(const CProElement* element) {
  const CLZentralgeraet* geraet = getZentralgeraetDerZone(element);
  const CProElement* zone = geraet ? rkGetElementById(geraet->getOrtId()) : nullptr;
  if (!zone) return 0;
  int nummer = 0;
  for (const CProElement& kandidat : zone->descendants(element->getType())) {
    ++nummer;
    if (&kandidat == element) return nummer;
  }
  // Reached when the walk through the zone does not meet the element, as when it lies outside the
  // zone.
  return 0;
}

CRAVOZentralgeraetSettingsElex* getSettingsZuZentralgeraetName(std::string_view text) {
  if (text.empty()) return nullptr;
  for (const CLZentralgeraet& geraet : alleZentralgeraete()) {
    // Units are tried in tree order, so the earlier one wins when the text contains several names.
    if (contains(text, geraet.getDisplayName()))
      return getZentralgeraetSettings(&geraet, Uebernahme::Ausfuehren);
  }
  return nullptr;
}

KleinsterRaum getKleinsterRaumvolumenstrom(const CProElement* element) {
  const CLZentralgeraet* geraet = getZentralgeraetDerZone(element);
  if (!geraet) return {};
  // `kKeinRaum` is the starting bound for the minimum and is what the caller gets back when no
  // room on that side has a flow. Equal unit flows choose the same side as a larger supply flow.
  KleinsterRaum kleinster{.volumenstrom = KleinsterRaum::kKeinRaum,
                          .seite = seiteAusFlag(geraet->getVolumenstrom(Seite::Zuluft) >=
                                                geraet->getVolumenstrom(Seite::Abluft))};
  for (const CProElement& raum : rkGetAktProjekt()->getRootElement()->descendants(ProType::Room)) {
    const CRAVORaumdatenElex* daten = raumdatenDerSeite(raum, kleinster.seite);
    const double volumenstrom = daten ? daten->getVolumenstrom() : 0.0;
    // Rooms without a flow are passed over, or they would pull the minimum down to 0: flows of 30,
    // 0 and 45 give 30.
    if (volumenstrom != 0.0) kleinster.volumenstrom = std::min(kleinster.volumenstrom, volumenstrom);
  }
  return kleinster;
}

void loescheDrosselnDerDurchlaesse(std::span<CLDurchlass* const> durchlaesse) {
  for (CLDurchlass* durchlass : durchlaesse) {
    durchlass->loescheDrosseln();
    durchlass->leereListen();
  }
}

void aktualisiereDurchlaesse(CProElement* raum, std::span<CLDurchlass* const> durchlaesse) {
  if (!raum) return;
  for (CLDurchlass* durchlass : durchlaesse) durchlass->passeArtikelAn(*raum);
}

int getNaechsteDurchlassNummer(const CProElement* raum) {
  if (!raum) return -1;
  const std::vector<CLDurchlass*> durchlaesse = sammleDurchlaesseDesRaums(raum);
  if (durchlaesse.empty()) return 1;
  // Only the part after the last hyphen counts, so a last terminal named "Bad-2-7" gives 8. It is
  // the last terminal in the collected order that decides, not the highest number.
  const int letzte = toInt(telStrUtil::SubStrRightFromLastOccurence(durchlaesse.back()->getName(), '-'));
  // Adding 1 to the largest int would overflow, so the numbering starts again at 1 there.
  return letzte < std::numeric_limits<int>::max() ? letzte + 1 : 1;
}

void benenneDurchlaesseDesRaumsUm(const CProElement* raum, std::string_view alt, std::string_view neu) {
  for (CLDurchlass* durchlass : sammleDurchlaesseDesRaums(raum)) {
    // Replaces each occurrence of the old text, wherever it stands in the name.
    durchlass->setName(replaceAll(durchlass->getName(), alt, neu));
    durchlass->UpdateAnzeige();
  }
}

void entferneArtikelAusMap(ArtikelHandle artikel, MengenMap& mengen) {
  // Without a catalog no article has a real one, which does not make them all the same.
  const ArtikelHandle echter = getEchterArtikel(artikel);
  std::erase_if(mengen, [&](const auto& eintrag) {
    return eintrag.first == artikel || (echter != 0 && getEchterArtikel(eintrag.first) == echter);
  });
}

bool enthaeltKeinenKanal(const MengenMap& mengen) {
  return findeArtikelDerKlasse(mengen, Klasse::Kanal) == 0;
}

void setzeKanalArtikel(const CRAVOArtikelliste& liste, MengenMap& mengen, const MengenMap& quelle) {
  // Tested once before the loop, so several ducts of the list can go in; a test inside would stop
  // after the first.
  if (!enthaeltKeinenKanal(mengen)) return;
  for (const CRAVOArtikel& artikel : liste) {
    if (!istArtikelInKlasse(artikel.handle, Klasse::Kanal)) continue;
    // `quelle` is searched by the real article, while the new entry goes under the handle of the
    // list. If the list gives a duct the quantity 4 and `quelle` has 12 for its real article, 12
    // is entered; without an entry there it stays 4.
    const auto bekannt = quelle.find(getEchterArtikel(artikel.handle));
    mengen.emplace(artikel.handle, bekannt != quelle.end() ? bekannt->second : artikel.menge);
  }
}

void nummeriereAlleNetzelemente(bool neu) {
  if (neu) leereElementNummern();
  // Numbers that exist are kept as a whole: an element added since then has none until a call with
  // `neu` set.
  if (!elementNummern().empty()) return;
  for (const CLZentralgeraet& geraet : alleZentralgeraete()) {
    // The count starts anew for each unit but runs on from one side to the next. With two central
    // distributors, one sub-distributor and three terminals at the first outlet, these get 1 to 2,
    // 3 and 4 to 6, and the second outlet goes on with 7.
    int zaehler = 1;
    for (const Seite seite : kBeideSeiten) {
      if (const CLAusgang* ausgang = geraet.getAusgang(seite)) nummeriereNetzelemente(*ausgang, zaehler);
    }
  }
}

int getElementNummer(const CProElement* element) {
  if (!element) return 0;
  // Uses find() because operator[] would insert an entry, and a map that is no longer empty keeps
  // nummeriereAlleNetzelemente(false) from numbering.
  const auto eintrag = elementNummern().find(element->getId());
  return eintrag != elementNummern().end() ? eintrag->second : 0;
}

void leereElementNummern() { elementNummern().clear(); }

}  // namespace ravo
