/*
 * Finds network elements by type and location through one hash index that all instances share.
 * setze() keeps an element's entry in step with its location, the destructor takes it out, and the
 * static lookups narrow the hits down to those below a given root. The position in the tree is
 * read only during a lookup, so moving an element needs no update here.
 */
#include "ravo/settings/Ortsverweis.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>

#include "platform/host/CProElement.h"

namespace ravo {
namespace {

std::uint64_t schluessel(enProType typ, ElementId ort) {
  // The inner cast keeps a negative id from spilling into the type's half. Type 5 with id 7 gives
  // 5 * 2^32 + 7 = 21474836487.
  return static_cast<std::uint64_t>(typ) << 32U | static_cast<std::uint32_t>(ort);
}

int tiefe(const CProElement* element) {
  int tiefe = 0;
  while ((element = element->getParent())) ++tiefe;
  return tiefe;
}

/// Whether a walk meets `a` before `b`. Both belong to one tree.
bool kommtVor(const CProElement* a, const CProElement* b) {
  const int tiefeA = tiefe(a);
  const int tiefeB = tiefe(b);
  // Lifts the deeper one to the depth of the other. If both then coincide, one contains the other
  // and the container comes first; an element compared with itself gives false, as std::sort
  // demands.
  for (int i = tiefeA; i > tiefeB; --i) a = a->getParent();
  for (int i = tiefeB; i > tiefeA; --i) b = b->getParent();
  if (a == b) return tiefeA < tiefeB;
  while (a->getParent() != b->getParent()) {
    a = a->getParent();
    b = b->getParent();
  }
  return a->getParent()->getChildIndex(a) < a->getParent()->getChildIndex(b);
}

}  // namespace

/// Holds every living element with a location, also those that are detached or belong to another project;
/// the lookups sort these out. So no change of the tree can make it stale.
struct Ortsverweis::Index {
  std::unordered_multimap<std::uint64_t, CProElement*> elemente;
  std::uint64_t stand = 0;
};

const std::shared_ptr<Ortsverweis::Index>& Ortsverweis::index() {
  static const auto index = std::make_shared<Index>();
  return index;
}

Ortsverweis::Ortsverweis(CProElement& element) : element_(element), index_(index()) {}

Ortsverweis::~Ortsverweis() { setze(0); }

void Ortsverweis::setze(ElementId ort) {
  if (ort == ort_) return;
  auto& elemente = index_->elemente;
  if (ort_ != 0) {
    // The search has no end check: the entry exists under the old location, so this must run
    // before ort_ changes, and the element's type must stay the same while a location is set.
    auto eintrag = elemente.equal_range(schluessel(element_.getType(), ort_)).first;
    while (eintrag->second != &element_) ++eintrag;
    elemente.erase(eintrag);
  }
  ort_ = ort;
  if (ort_ != 0) elemente.emplace(schluessel(element_.getType(), ort_), &element_);
  ++index_->stand;
}

std::uint64_t Ortsverweis::stand() { return index()->stand; }

std::vector<CProElement*> Ortsverweis::alle(enProType typ, ElementId ort, const CProElement& wurzel) {
  std::vector<CProElement*> gefunden = alleUngeordnet(typ, ort, wurzel);
  std::sort(gefunden.begin(), gefunden.end(), kommtVor);
  return gefunden;
}

std::vector<CProElement*> Ortsverweis::alleUngeordnet(enProType typ, ElementId ort,
                                                      const CProElement& wurzel) {
  std::vector<CProElement*> gefunden;
  for (auto [eintrag, ende] = index()->elemente.equal_range(schluessel(typ, ort)); eintrag != ende;
       ++eintrag) {
    if (wurzel.hatUnterelement(eintrag->second)) gefunden.push_back(eintrag->second);
  }
  return gefunden;
}

CProElement* Ortsverweis::erstes(enProType typ, ElementId ort, const CProElement& wurzel) {
  CProElement* erstes = nullptr;
  for (auto [eintrag, ende] = index()->elemente.equal_range(schluessel(typ, ort)); eintrag != ende;
       ++eintrag) {
    CProElement* element = eintrag->second;
    if (wurzel.hatUnterelement(element) && (!erstes || kommtVor(element, erstes))) erstes = element;
  }
  return erstes;
}

}  // namespace ravo
