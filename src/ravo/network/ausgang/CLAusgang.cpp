/*
 * Manages what hangs at one air outlet of the central unit. An inner outlet holds a main duct:
 * T-pieces, each with a distributor as its branch, and one distributor at the end, or else several
 * distributors side by side where the zone's set allows it. An outer outlet holds a single
 * component. One decision, ermittleAnschluss(), serves both the query and the insertion, and its
 * result tells InsertChild() whether a T-piece must be built first. Inserting and removing both
 * drop the cached calculation, refresh the flags and request a new calculation.
 */
#include "ravo/network/CLAusgang.h"

#include "platform/common/Translation.h"
#include "platform/host/CProjekt.h"
#include "platform/host/HostShell.h"
#include "ravo/catalog/Sets.h"
#include "ravo/network/CLTStueck.h"
#include "ravo/network/CLVerteiler.h"
#include "ravo/network/CLZentralgeraet.h"
#include "ravo/settings/CRAVOGlobalSettingsElex.h"
#include "ravo/settings/CRAVOZentralgeraetSettingsElex.h"
#include "ravo/settings/Datensatzfelder.h"
#include "ravo/settings/Zonen.h"

namespace ravo {
namespace {

// The flow is recomputed on request, which is no change to the network.
double volumenstromVon(const CProElement& verteiler) {
  return const_cast<CProElement&>(verteiler).GetValue(CLVerteiler::kWertVolumenstrom);
}

}  // namespace

Ausgangsart CLAusgang::getArt() const {
  if (innen_) return seite_ == Seite::Zuluft ? Ausgangsart::Zuluft : Ausgangsart::Abluft;
  return seite_ == Seite::Zuluft ? Ausgangsart::Aussenluft : Ausgangsart::Fortluft;
}

void CLAusgang::setArt(Ausgangsart art) {
  // The inverse of getArt(): only side and position are stored. Aussenluft becomes Zuluft with
  // innen_ false, which getArt() reads back as Aussenluft.
  seite_ = art == Ausgangsart::Aussenluft || art == Ausgangsart::Zuluft ? Seite::Zuluft : Seite::Abluft;
  innen_ = art == Ausgangsart::Zuluft || art == Ausgangsart::Abluft;
  setName(getArtName(art));
  setzeFlags();
}

std::string CLAusgang::getArtName(Ausgangsart art) {
  switch (art) {
    case Ausgangsart::Aussenluft: return tr("Außenluft");
    case Ausgangsart::Fortluft: return tr("Fortluft");
    case Ausgangsart::Zuluft: return tr("Zuluft");
    case Ausgangsart::Abluft: return tr("Abluft");
  }
  return {};
}

Baumbild CLAusgang::getBaumbild() const {
  if (innen_) return seite_ == Seite::Zuluft ? Baumbild::Zuluft : Baumbild::Abluft;
  return seite_ == Seite::Zuluft ? Baumbild::Aussenluft : Baumbild::Fortluft;
}

void CLAusgang::setzeFlags() {
  // Both flags depend on the present state, so they are cleared first; otherwise Unused would
  // outlast the first child.
  removeFlags(ElementFlag::Copyable | ElementFlag::Unused);
  addFlags(ElementFlag::HasPage);
  if (!innen_) addFlags(ElementFlag::Copyable);
  if (!innen_ && getChildCount() == 0) addFlags(ElementFlag::Unused);
}

// Loading links the component without InsertChild().
void CLAusgang::OnChanged() { setzeFlags(); }

void CLAusgang::writeAttribute(CProAttBase& record) const {
  DatensatzSchreiber satz(record);
  satz.feld(innen_);
  satz.seite(seite_);
}

void CLAusgang::leseDatensatz(CProAttBase& record) {
  DatensatzLeser satz(record);
  // The fields must be read in the order in which writeAttribute() writes them.
  satz.feld(innen_);
  satz.seite(seite_);
  setzeFlags();
}

int CLAusgang::getKindPosition(const CProElement* kind) const {
  // Positions count from 1, so the first child has 1; an element that is no child here gives -1.
  const int index = getChildIndex(kind);
  return index < 0 ? -1 : index + 1;
}

std::vector<CLVerteiler*> CLAusgang::sammleVerteiler() const {
  std::vector<CLVerteiler*> alle;
  // Branches first, then direct children: as the chain ends in its distributor, this is the order
  // along the main duct.
  for (const CLTStueck& tstueck : children<CLTStueck>()) {
    for (CLVerteiler& verteiler : tstueck.children<CLVerteiler>()) alle.push_back(&verteiler);
  }
  for (CLVerteiler& verteiler : children<CLVerteiler>()) alle.push_back(&verteiler);
  return alle;
}

/// The last child once `ohne` has left its present place; null when no child remains.
const CProElement* CLAusgang::getKettenende(const CProElement& ohne) const {
  const int index = getChildCount() - 1;
  // With a chain of T-piece (A) and B, moving B away dissolves the T-piece, so the end to build on
  // is A and not the T-piece.
  if (getChild(index) != &ohne) return getChild(index);
  const CProElement* davor = getChild(index - 1);
  const auto* tstueck = elementCast<CLTStueck>(davor);
  return tstueck && tstueck->getErsterVerteiler() ? tstueck->getErsterVerteiler() : davor;
}

/// The outlet's flow is that of its first T-piece, so one without a branch, or behind a distributor, would
/// hide the air of the distributors. Nor could the user delete it.
bool CLAusgang::passtInKette(const CLTStueck& tstueck) const {
  return tstueck.getErsterVerteiler() && tstueck.getSeite() == seite_ && children<CLVerteiler>().count() == 1;
}

CLAusgang::Anschluss CLAusgang::ermittleAnschluss(const CProElement& child) const {
  if (!innen_) {
    // An outer outlet takes one component, and only while it is empty.
    const bool passt = child.getType() == Typ::AULFOLBauteil && getChildCount() == 0;
    return passt ? Anschluss::Direkt : Anschluss::Verweigert;
  }
  if (const auto* tstueck = elementCast<CLTStueck>(&child)) {
    return passtInKette(*tstueck) ? Anschluss::Direkt : Anschluss::Verweigert;
  }
  if (child.getType() != Typ::Verteiler) return Anschluss::Verweigert;

  const CProElement* letzter = getKettenende(child);
  // The first distributor needs no T-piece, and without a project catalog there is no set to check
  // against.
  if (!letzter || !projektKatalog()) return Anschluss::Direkt;
  const CRAVOZentralgeraetSettingsElex* zone = getZentralgeraetSettings(this, Uebernahme::Ausfuehren);
  if (!zone) return Anschluss::Verweigert;

  if (zone->istSetVerfuegbarFuer(seite_)) {
    const int hoechstens = getGlobalSettings()->getEinstellung1();
    // A distributor that is only being moved within this outlet does not count against itself:
    // with a limit of 3 and three present, 2 others remain and the move is allowed. A limit of 0
    // or less means no limit.
    const int andere = children<CLVerteiler>().count() - (child.getParent() == this ? 1 : 0);
    return hoechstens > 0 && andere >= hoechstens ? Anschluss::Verweigert : Anschluss::Dezentral;
  }

  if (letzter->getType() != Typ::Verteiler) return Anschluss::Verweigert;
  // The T-piece must carry the air of both ends. If the last distributor has 200 and the new one
  // 100, 300 is tested; if the new one already hangs below the last, its 100 is in the 200 and is
  // not added again.
  const double volumenstrom =
      volumenstromVon(*letzter) + (letzter->hatUnterelement(&child) ? 0.0 : volumenstromVon(child));
  const ArtikelHandle anschluss =
      zone->getSetEigenschaft(Abschnitt::Hauptverteilung, projektKatalog(), SetSpalte::Ausgang1);
  return istTStueckFuerVolumenstromGeeignet(volumenstrom, anschluss, 0.0) ? Anschluss::MitTStueck
                                                                          : Anschluss::Verweigert;
}

bool CLAusgang::CanInsertChild(const CProElement& child) const {
  return ermittleAnschluss(child) != Anschluss::Verweigert;
}

int CLAusgang::getSortierPosition(const CProElement& child) const {
  if (child.hasFlag(ElementFlag::KeepsPosition)) return kDefaultPosition;
  // Only children of the same type are compared, and the new one goes before the first that sorts
  // after it. Equal ones therefore stay ahead of it.
  for (const CProElement& kind : children(child.getType())) {
    if (kind.compareForSort(child) > 0) return getChildIndex(&kind);
  }
  return kDefaultPosition;
}

std::unique_ptr<CLTStueck> CLAusgang::erzeugeTStueck() const {
  auto tstueck = std::make_unique<CLTStueck>();
  tstueck->setSeite(seite_);
  tstueck->setName(tr("T-Stück"));
  if (const auto* zone = getZentralgeraetSettings(this, Uebernahme::Ausfuehren)) {
    tstueck->eigenTeil().set = zone->getTStueckSetZeile();
  }
  return tstueck;
}

void CLAusgang::setzeTStueckVor(CProElement& verteiler) {
  // The T-piece takes the distributor's index and pushes it back by one; then the distributor
  // moves in as its branch. The chain has no end distributor until the caller links the new one.
  CProElement* tstueck = linkChild(erzeugeTStueck(), getChildIndex(&verteiler));
  tstueck->linkChild(unlinkChild(verteiler));
}

void CLAusgang::loeseTStueckAuf(CLTStueck& tstueck) {
  CLVerteiler* zweig = tstueck.getErsterVerteiler();
  if (!zweig) return;
  // The branch is linked while the T-piece still has an index, and so takes its place. The T-piece
  // goes last, and dropping the returned pointer destroys it.
  linkChild(tstueck.unlinkChild(*zweig), getChildIndex(&tstueck));
  unlinkChild(tstueck);
}

CProElement* CLAusgang::InsertChild(ElementPtr&& child, int position) {
  const Anschluss anschluss = child ? ermittleAnschluss(*child) : Anschluss::Verweigert;
  // Nothing has been moved out of `child` yet, so after a refusal the caller still owns the
  // element.
  if (anschluss == Anschluss::Verweigert) return nullptr;

  if (anschluss == Anschluss::MitTStueck) {
    setzeTStueckVor(*getChild(getChildCount() - 1));
    position = getChildCount();  // The chain must end in a distributor.
  } else if (child->getType() == Typ::TStueck) {
    // A T-piece may not end up behind the end distributor: a missing or too high position becomes
    // the distributor's index, which puts the T-piece right before it.
    const int kettenende = getChildIndex(firstChild<CLVerteiler>());
    if (position < 0 || position > kettenende) position = kettenende;
  } else if (position < 0) {
    position = getSortierPosition(*child);
  }
  auto& neues = static_cast<Leitungselement&>(*linkChild(std::move(child), position));
  Rechenstufe::verwirf();

  neues.setSeite(seite_);
  if (neues.getType() == Typ::TStueck) neues.setName(tr("T-Stück"));
  if (neues.getType() == Typ::AULFOLBauteil)
    neues.setName(seite_ == Seite::Zuluft ? tr("Einlass") : tr("Auslass"));
  setzeFlags();
  CLZentralgeraet* geraet = ancestor<CLZentralgeraet>();
  if (geraet && anschluss == Anschluss::Dezentral) geraet->aktualisiereVerteiler();
  rkSetModified();
  NeedToCalc();
  return &neues;
}

CProElement* CLAusgang::InsertNewChild(int /*position*/) {
  CChooseChild auswahl;
  for (ChildClass& klasse : getNewChildClasses()) auswahl.addRuntimeClass(std::move(klasse));
  // When the dialog yields no element, InsertChild() refuses the null pointer and returns null.
  return InsertChild(auswahl.DoModal());
}

std::vector<ChildClass> CLAusgang::getNewChildClasses() const {
  std::vector<ChildClass> klassen = Netzelement::getNewChildClasses();
  std::erase_if(klassen, [](const ChildClass& klasse) { return klasse.childType != Typ::Verteiler; });
  return klassen;
}

ElementPtr CLAusgang::RemoveChild(CProElement& child) {
  // Taken before unlinking, since the index is needed afterwards to find the neighbour in front.
  const int index = getChildIndex(&child);
  if (index < 0) return nullptr;
  ElementPtr entferntes = unlinkChild(child);
  Rechenstufe::verwirf();

  auto* davor = elementCast<CLTStueck>(getChild(index - 1));
  // A T-piece in front of the removed end would leave the chain without an end distributor, so its
  // branch takes over: T-piece (A), B becomes A. A removed T-piece takes its own branch with it
  // and needs no such repair.
  if (davor && child.getType() == Typ::Verteiler) loeseTStueckAuf(*davor);
  setzeFlags();
  rkSetModified();
  NeedToCalc();
  return entferntes;
}

double getAusgangVolumenstrom(const CLAusgang* ausgang) {
  if (!ausgang) return 0.0;
  // The first T-piece comes before all other parts of the chain, so its flow stands for the whole
  // outlet; a lone distributor is asked itself.
  if (const CLTStueck* tstueck = ausgang->firstChild<CLTStueck>()) return tstueck->getVolumenstrom();
  CLVerteiler* verteiler = ausgang->firstChild<CLVerteiler>();
  return verteiler ? verteiler->berechneVolumenstrom() : 0.0;
}

}  // namespace ravo
