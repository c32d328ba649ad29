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
  /// Counts for the whole process, so that no value kept in one stage is ever taken for one of another.
  std::uint64_t stempel = 0;
};

Stufenstand& stufenstand() {
  static Stufenstand stand;
  return stand;
}

std::string getBenutztText(const CProElement& benutzer) {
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
Rechenstufe::Rechenstufe() {
  ++stufenstand().offen;
  verwirf();
}

Rechenstufe::~Rechenstufe() {
  --stufenstand().offen;
  verwirf();
}

std::uint64_t Rechenstufe::stempel() { return stufenstand().offen > 0 ? stufenstand().stempel : 0; }

void Rechenstufe::verwirf() { ++stufenstand().stempel; }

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
  zaehleFehler();
  rkAddWarnung(this, kModulId, std::string(hostPraefix) + text);
  merkeMeldung(alsWarnung(text));
}

std::string Netzelement::alsFehler(std::string_view text) { return tr("Fehler: ").append(text); }

std::string Netzelement::alsWarnung(std::string_view text) { return tr("Warnung: ").append(text); }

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
  setOrtId(ort);
}

bool Netzelement::darfMitgeloeschtWerden(const CProElement* deletionRoot) const {
  if (deletionRoot && deletionRoot->getType() == getType()) return false;
  const CProElement* benutzer = rkGetBenutzer(*this);
  if (benutzer && !(deletionRoot && deletionRoot->hatUnterelement(benutzer))) {
    showNotice(getBenutztText(*benutzer));
    return false;
  }
  return CProElement::CanDelete(deletionRoot);
}

}  // namespace ravo
