/*
 * Holds the process-wide state behind the calculation stages and implements what network elements
 * have in common. Opening, closing or invalidating a stage moves stamps on; a `Stufenwert`
 * compares its own stamp with the current one and works its value out again when they differ, so
 * nobody has to visit the elements. The element methods tie the host's record, error count and
 * deletion callbacks to the element's own fields and message list.
 */
#include "ravo/network/Netzelement.h"

#include "platform/common/Format.h"
#include "platform/common/Prompts.h"
#include "platform/common/Translation.h"
#include "platform/host/CProjekt.h"
#include "platform/host/Messages.h"
#include "ravo/module/CRavoApp.h"
#include "ravo/settings/Datensatzfelder.h"

namespace ravo {
namespace {

struct Stufenstand {
  int offen = 0;
  // Counts only while `offen` is above 0; stempel() tests `offen` first.
  Stufenumfang umfang = Stufenumfang::Netz;
  // Drawn from one count for the whole process, so that no value kept in one stage is ever taken for one of
  // another.
  std::uint64_t zaehler = 0;
  std::uint64_t netz = 0;
  std::uint64_t verluste = 0;
  std::vector<const CLDrosselelement*> drosseln;
  std::vector<CLDurchlass*> straenge;
};

Stufenstand& stufenstand() {
  static Stufenstand stand;
  return stand;
}

std::string getBenutztText(const CProElement& benutzer) {
  // The user may have no name of its own, so the nearest named ancestor is shown, with the type of
  // that ancestor and not of the user.
  for (const CProElement* element = &benutzer; element; element = element->getParent()) {
    const std::string name = element->getDisplayName();
    if (name.empty()) continue;
    return formatText(tr("Element wird in '%s %s' benutzt und kann nicht gelöscht werden"),
                      element->getTypBezeichnung(), name);
  }
  return tr("Element wird benutzt und kann nicht gelöscht werden");
}

}  // namespace

// A nested stage starts afresh, and its end drops what the outer one kept: conservative, and never stale.
Rechenstufe::Rechenstufe(Stufenumfang umfang) : vorher_(stufenstand().umfang) {
  ++stufenstand().offen;
  stufenstand().umfang = umfang;
  verwirf();
}

Rechenstufe::~Rechenstufe() {
  --stufenstand().offen;
  stufenstand().umfang = vorher_;
  verwirf();
}

// The count is raised before it is handed out, so a real stamp is at least 1 and 0 is free to mean
// "not kept". From a fresh count, opening a stage gives `netz` 1 and `verluste` 2; a changed
// throttle list then moves `verluste` to 3 and leaves `netz` at 1, so flows and paths stay kept.
std::uint64_t Rechenstufe::stempel(Stufenumfang umfang) {
  const Stufenstand& stand = stufenstand();
  if (stand.offen == 0) return 0;
  if (umfang == Stufenumfang::Netz) return stand.netz;
  return stand.umfang == Stufenumfang::Verluste ? stand.verluste : 0;
}

void Rechenstufe::verwirf() {
  stufenstand().netz = ++stufenstand().zaehler;
  verwirfVerluste();
}

void Rechenstufe::verwirfVerluste() {
  Stufenstand& stand = stufenstand();
  stand.verluste = ++stand.zaehler;
  stand.drosseln.clear();
  stand.straenge.clear();
}

// Reports outside a stage of scope `Verluste` are dropped. The list holds plain pointers without
// ownership and does not filter duplicates: a throttle reported twice stands in it twice.
void Rechenstufe::meldeDrossel(const CLDrosselelement& drossel) {
  if (stempel(Stufenumfang::Verluste) != 0) stufenstand().drosseln.push_back(&drossel);
}

// The span looks straight into the list, so a further report or a drop of the loss values can
// invalidate it.
std::span<const CLDrosselelement* const> Rechenstufe::geaenderteDrosseln() { return stufenstand().drosseln; }

void Rechenstufe::meldeStrang(CLDurchlass& strang) {
  if (stempel(Stufenumfang::Verluste) != 0) stufenstand().straenge.push_back(&strang);
}

std::span<CLDurchlass* const> Rechenstufe::geaenderteStraenge() { return stufenstand().straenge; }

bool Netzelement::readAttribute(std::string_view key, CProAttBase& record) {
  if (key != key_) return false;
  leseDatensatz(record);
  return true;
}

int Netzelement::getImageIndex() const { return ravoApp().getModulFeld() + static_cast<int>(getBaumbild()); }

void Netzelement::meldeFehler(const std::string& text, std::string_view hostPraefix) {
  zaehleFehler();
  rkAddFehler(this, kModulId, std::string(hostPraefix) + text);
  merkeMeldung(alsFehler(text));
}

void Netzelement::meldeWarnung(const std::string& text, std::string_view hostPraefix) {
  // A warning raises the same count as an error, so getErrorCount() covers both.
  zaehleFehler();
  rkAddWarnung(this, kModulId, std::string(hostPraefix) + text);
  merkeMeldung(alsWarnung(text));
}

std::string Netzelement::alsFehler(std::string_view text) { return tr("Fehler: ").append(text); }

std::string Netzelement::alsWarnung(std::string_view text) { return tr("Warnung: ").append(text); }

// Both go together, since hatMeldungen() answers true if either is left.
void Netzelement::loescheMeldungen() {
  meldungen_.clear();
  setErrorCount(0);
}

void Netzelement::namensFeld(DatensatzSchreiber& satz) const { satz.feld(getName()); }

void Netzelement::namensFeld(DatensatzLeser& satz) {
  std::string name = getName();
  satz.feld(name);
  setName(std::move(name));
}

void Netzelement::ortsFeld(DatensatzSchreiber& satz) const { satz.feld(getOrtId()); }

void Netzelement::ortsFeld(DatensatzLeser& satz) {
  ElementId ort = getOrtId();
  satz.feld(ort);
  // The setter also drops the values kept for a stage, which a direct write to the reference would
  // not.
  setOrtId(ort);
}

bool Netzelement::darfMitgeloeschtWerden(const CProElement* deletionRoot) const {
  // Refuses without a notice when the deletion starts at an element of this type, which includes
  // this element itself.
  if (deletionRoot && deletionRoot->getType() == getType()) return false;
  const CProElement* benutzer = rkGetBenutzer(*this);
  // A user that lies below the deletion root goes with it and does not block. Without a root, a
  // user blocks wherever it is.
  if (benutzer && !(deletionRoot && deletionRoot->hatUnterelement(benutzer))) {
    showNotice(getBenutztText(*benutzer));
    return false;
  }
  return CProElement::CanDelete(deletionRoot);
}

}  // namespace ravo
