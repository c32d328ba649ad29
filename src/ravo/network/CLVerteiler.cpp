// The distributor's record and its place in the tree.

#include "ravo/network/CLVerteiler.h"

#include "platform/common/ScopedValue.h"
#include "platform/common/Translation.h"
#include "platform/host/Building.h"
#include "platform/host/CProjekt.h"
#include "ravo/network/CLAusgang.h"
#include "ravo/network/CLDurchlass.h"
#include "ravo/network/CLZentralgeraet.h"
#include "ravo/settings/CRAVOGlobalSettingsElex.h"
#include "ravo/settings/CRAVOZentralgeraetSettingsElex.h"
#include "ravo/settings/Datensatzfelder.h"
#include "ravo/settings/Zonen.h"

namespace ravo {
namespace {

/// Fields of the record, between the set and the maximum flow, that carry nothing.
constexpr int kLeereFelder = 4;

// An absent article still takes up its field, as a plain 0, so that the positions of the following
// fields hold.
void schreibeArtikelOderNull(DatensatzSchreiber& satz, ArtikelHandle artikel) {
  if (artikel != 0) {
    satz.artikel(artikel);
  } else {
    satz.feld(0);
  }
}

// The zone is switched over only by the first sub-distributor. The set check comes before the
// connections are read, because it may change the set that they are read from.
void richteUnterverteilerEin(CLVerteiler& unterverteiler, CRAVOZentralgeraetSettingsElex& zone) {
  if (!zone.ermittleUnterverteilung()) {
    // A preset without sub-distribution no longer describes this network.
    getGlobalSettings()->setPreset(kManuell);
    zone.setUnterverteilung(true);
    zone.pruefeSetauswahl();
  }
  unterverteiler.leseVerteilersetDaten();
}

}  // namespace

CLVerteiler::CLVerteiler() : Leitungselement(kType, kKey) { addFlags(ElementFlag::HasPage); }

// The record is purely positional, and leseDatensatz() mirrors it. The constant zeros are read
// into a dummy there, so dropping one here would shift all that follows.
void CLVerteiler::writeAttribute(CProAttBase& record) const {
  DatensatzSchreiber satz(record);
  satz.feld(volumenstrom_);
  satz.feld(eigenTeil().druckverlustMitDrosseln);
  satz.feld(0.0);
  satz.feld(getOrtId());
  satz.feld(getName());
  seitenFeld(satz);
  schreibeArtikelOderNull(satz, eigenTeil().set);
  for (int i = 0; i < kLeereFelder; ++i) satz.feld(0);
  satz.feld(maxVolumenstrom_);
  setFelder(*this, satz);
  satz.artikel(kettenKanalset_);
  satz.liste(zuleitung_.artikel(), [&](ArtikelHandle kanal) { satz.artikel(kanal); });
  satz.mengen(zuleitung_.laengen(), Limits::kLengthM);
  satz.artikel(kanalTeil().set);
  satz.feld(manuellGeaendert_);
  for (const ArtikelHandle anschluss : {eingang_, ausgang2_, ausgang4_}) {
    schreibeArtikelOderNull(satz, anschluss);
  }
  satz.artikel(kettenAnschluss_);
}

void CLVerteiler::leseDatensatz(CProAttBase& record) {
  DatensatzLeser satz(record);
  double leer = 0.0;
  ElementId ort = getOrtId();
  std::string name = getName();
  ArtikelHandle set = 0;
  std::vector<ArtikelHandle> kanaele;
  MengenMap laengen;

  satz.feld(volumenstrom_);
  satz.feld(eigenTeil().druckverlustMitDrosseln);
  satz.feld(leer);
  satz.feld(ort);
  satz.feld(name);
  seitenFeld(satz);
  satz.artikel(set);
  for (int i = 0; i < kLeereFelder; ++i) satz.feld(leer);
  satz.feld(maxVolumenstrom_);
  setFelder(*this, satz);
  satz.artikel(kettenKanalset_);
  satz.liste(kanaele, [&](ArtikelHandle& kanal) { satz.artikel(kanal); });
  satz.mengen(laengen, Limits::kLengthM);
  satz.artikel(kanalTeil().set);
  satz.feld(manuellGeaendert_);
  // One loop reads all four handles, although the writer puts the chain connection after its own
  // loop. The order in the record is the same.
  for (ArtikelHandle* anschluss : {&eingang_, &ausgang2_, &ausgang4_, &kettenAnschluss_}) {
    satz.artikel(*anschluss);
  }

  setOrtId(ort);
  setName(std::move(name));
  // A stored 0 means that no set was chosen, and it leaves the present one alone. Ducts and
  // lengths arrive as separate fields and are joined only when both are complete.
  if (set != 0) eigenTeil().set = set;
  zuleitung_ = Kanallaengen(std::move(kanaele), std::move(laengen));
}

std::string CLVerteiler::getDisplayName() const {
  if (!getName().empty()) return getName();
  const CProElement* ort = rkGetElementById(getOrtId());
  // A file may name another element, even this one, which would take its name from this one in turn.
  if (!getParent() || !ort || !isBuildingLevel(ort->getType())) return tr("Verteiler");
  const std::string art = istUnterverteiler() ? tr("@Unterverteiler@UVT") : tr("@Zentralverteiler@ZVT");
  return art + " (" + (ort->getType() == ProType::Project ? tr("Geb.") : ort->getOrtsname()) + ")";
}

double CLVerteiler::GetValue(int index) {
  // Reading computes the flow from the tree, while SetValue() writes the stored field. A flow that
  // was set is therefore not necessarily the one read back.
  if (index == kWertVolumenstrom) return berechneVolumenstrom();
  return index == kWertDruckverlust ? eigenTeil().druckverlustMitDrosseln : 0.0;
}

bool CLVerteiler::SetValue(int index, double value) {
  if (index != kWertVolumenstrom && index != kWertDruckverlust) return false;
  (index == kWertVolumenstrom ? volumenstrom_ : eigenTeil().druckverlustMitDrosseln) = value;
  return true;
}

bool CLVerteiler::istUnterverteiler() const { return elementCast<CLVerteiler>(getParent()) != nullptr; }

CLVerteiler* CLVerteiler::getVorherigerVerteiler() const {
  if (!getParent() || istUnterverteiler()) return nullptr;
  // Siblings of other types are skipped, so the neighbour need not be adjacent. For the first
  // child the index starts at -1 and the loop does not run.
  for (int index = getParent()->getChildIndex(this) - 1; index >= 0; --index) {
    if (auto* verteiler = elementCast<CLVerteiler>(getParent()->getChild(index))) return verteiler;
  }
  return nullptr;
}

CLVerteiler* CLVerteiler::getNaechsterVerteiler() const {
  if (!getParent() || istUnterverteiler()) return nullptr;
  return elementCast<CLVerteiler>(getParent()->getNextChild(kType, this));
}

CLVerteiler* CLVerteiler::getVerteilerGleicherLage() {
  if (!istUnterverteiler()) return nullptr;
  const auto naechster = [this](const CLVerteiler* nach) {
    return elementCast<CLVerteiler>(getParent()->getNextChild(kType, nach));
  };
  CLVerteiler* letzter = this;
  for (CLVerteiler* nachbar = naechster(this); nachbar; nachbar = naechster(nachbar)) {
    // Other locations are skipped until the first match, and after it they end the run. With
    // siblings at A (this one), B, A, A, B, A the walk passes the first B, moves on to the fourth
    // and stops at the second B, so the fourth is returned.
    if (nachbar->getOrtId() == getOrtId()) {
      letzter = nachbar;
    } else if (letzter != this) {
      break;
    }
  }
  return letzter;
}

bool CLVerteiler::istErlaubterOrt(enProType typ, enProType bezug) {
  // This relies on the numeric order of enProType: a type that does not rank above the reference
  // is allowed only if it equals it. Of the higher ones, sections and dwellings also depend on the
  // project's settings.
  if (typ <= bezug) return typ == bezug;
  const CProjekt& projekt = *rkGetAktProjekt();
  return typ == ProType::Floor || (typ == ProType::Section && projekt.mitBauabschnitten()) ||
         (typ == ProType::Dwelling && projekt.mitNutzungseinheiten());
}

bool CLVerteiler::pruefeRaumzuordnung() const {
  const CProElement* ort = rkGetElementById(getOrtId());
  if (!ort) return true;

  const Netzelement* oben = ancestor<CLVerteiler>();
  // The distributor above serves as reference only if its own location is valid; otherwise the
  // central unit does. The recursion climbs one distributor at a time and ends at the topmost,
  // which has none above it.
  if (!oben || ancestor<CLVerteiler>()->pruefeRaumzuordnung()) oben = ancestor<CLZentralgeraet>();
  const CProElement* bezug = oben ? rkGetElementById(oben->getOrtId()) : nullptr;
  // Without a reference location there is nothing to contradict, so the location passes.
  return bezug && !istErlaubterOrt(ort->getType(), bezug->getType());
}

bool CLVerteiler::CanConnectTo(const CProElement& target) const {
  if (!istUnterverteiler()) return false;
  if (const auto* verteiler = elementCast<CLVerteiler>(&target)) {
    // A distributor below this one is no target, since the move would close a loop in the tree.
    return verteiler != this && verteiler->istZuluft() == istZuluft() && !hatUnterelement(verteiler);
  }
  const auto* ausgang = elementCast<CLAusgang>(&target);
  return ausgang && ausgang->istZuluft() == istZuluft();
}

bool CLVerteiler::CanInsertChild(const CProElement& child) const {
  // Both tests keep the tree free of loops: neither this distributor nor one of its ancestors may
  // become its child.
  if (&child == this || child.hatUnterelement(this)) return false;
  const Zone* zone = getZentralgeraetSettings(this, Uebernahme::Ausfuehren);
  if (!zone) return false;
  if (child.getType() != kType) return child.getType() == Typ::Durchlass;
  // There is only one level of sub-distributors.
  return zone->pruefeZentralverteilerSet() && !istUnterverteiler() && !child.firstChild<CLVerteiler>();
}

CProElement* CLVerteiler::InsertNewChild(int position) {
  // InsertChild() looks for room only while this flag is set. A terminal that reaches it by
  // another way is linked without that test. The flag falls back to its old value on every exit.
  const ScopedValue fragt(fragt_, true);
  return Leitungselement::InsertNewChild(position);
}

CProElement* CLVerteiler::InsertChild(ElementPtr&& child, int /*position*/) {
  if (!child || !CanInsertChild(*child)) return nullptr;
  // The pointer can be dereferenced because CanInsertChild() has just refused the case without a
  // zone.
  Zone& zone = *getZentralgeraetSettings(this, Uebernahme::Ausfuehren);
  // Comes before the linking, so that a refusal leaves the tree as it was and the child with the
  // caller.
  if (fragt_ && child->getType() == Typ::Durchlass && !findePlatzFuerDurchlass()) return nullptr;

  const int position = positionByNummer(*child);
  auto* kind = static_cast<Leitungselement*>(linkChild(std::move(child), position));
  // Has to follow the linking and precede the setup: the steps below may ask for flows, which must
  // already include the child.
  Rechenstufe::verwirf();
  kind->setSeite(getSeite());
  if (auto* unterverteiler = elementCast<CLVerteiler>(kind)) richteUnterverteilerEin(*unterverteiler, zone);
  if (auto* durchlass = elementCast<CLDurchlass>(kind)) richteDurchlassEin(*durchlass);
  // Comes after the setup, because the connection counts depend on the articles that the child has
  // just received.
  aktualisiereAbgeleiteteDaten();
  rkSetModified();
  NeedToCalc();
  return kind;
}

void CLVerteiler::richteDurchlassEin(CLDurchlass& durchlass) const {
  if (durchlass.hatRaum()) {
    durchlass.leseArtikelEigenschaften();
    return;
  }
  durchlass.setName(tr("Blinddeckel") + (durchlass.istZuluft() ? tr(" (Zuluft)") : tr(" (Abluft)")));
  durchlass.setAnzahl(1);
  // A cover has no room to take its connection from, so it gets the distributor's room duct
  // connection and occupies one outlet.
  durchlass.setEingangsartikel(getRaumkanalAnschluss());
}

bool CLVerteiler::findePlatzFuerDurchlass() {
  // The search may replace the computed set even when it fails, hence the copy. On success the new
  // set stays, ready for the terminal about to be linked.
  const ArtikelHandle bisher = berechnetesSet_;
  if (ermittleVerteilerset(getRaumkanalAnschluss())) return true;
  berechnetesSet_ = bisher;
  return false;
}

ElementPtr CLVerteiler::RemoveChild(CProElement& child) {
  if (child.getParent() != this) return nullptr;
  ElementPtr entfernt = unlinkChild(child);
  Rechenstufe::verwirf();
  // The throttles were set for strands that no longer exist in that form. A smaller set is not
  // looked for here; that is left to pruefeSetWechsel().
  loescheDrosseln();
  rkSetModified();
  NeedToCalc();
  return entfernt;
}

}  // namespace ravo
