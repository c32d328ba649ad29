#include "platform/host/Building.h"

#include "platform/common/Format.h"
#include "platform/common/Prompts.h"
#include "platform/common/Text.h"
#include "platform/common/Translation.h"
#include "platform/host/CProjekt.h"
#include "platform/host/Concept.h"
#include "platform/host/Registry.h"

namespace ravo {
namespace {

/// "1." of "1.4".
std::string_view withoutTrailingDigits(std::string_view text) {
  return text.substr(0, text.find_last_not_of("0123456789") + 1);
}

/// The floor's index, and the dwelling's number where the floor has several.
std::string defaultPrefix(const CProElement& dwelling) {
  const CProElement* floor = dwelling.getParent();
  if (!floor || !floor->getParent()) return {};
  const int storey = floor->getParent()->getChildIndex(floor);
  return floor->getChildCount() > 1 ? formatText("%d.%d.", storey, dwelling.getNummer())
                                    : formatText("%d.", storey);
}

}  // namespace

void Geschoss::applyAttributes(const CProElement& source) {
  CProElement::applyAttributes(source);
  if (const auto* floor = elementCast<Geschoss>(&source)) {
    height_ = floor->height_;
    slab_ = floor->slab_;
  }
}

double Raum::Masse::getFlaeche() const {
  return flaeche != 0.0 ? flaeche : laenge.value_or(0.0) * breite.value_or(0.0);
}

std::string Raum::getTypBezeichnung() const {
  const CProElement* dwelling = getParentOfType(ProType::Dwelling);
  std::string number = std::to_string(getNummer());
  if (!givenNumber_.empty()) {
    const std::string_view prefix = withoutTrailingDigits(givenNumber_);
    const std::string_view digits = std::string_view(givenNumber_).substr(prefix.size());
    return digits.empty() || toInt(digits) == getNummer() ? givenNumber_ : std::string(prefix) + number;
  }
  if (!dwelling) return number;
  for (const Raum& neighbour : dwelling->children<Raum>()) {
    const std::string_view prefix = withoutTrailingDigits(neighbour.givenNumber_);
    if (prefix.size() < neighbour.givenNumber_.size()) return std::string(prefix) + number;
  }
  return defaultPrefix(*dwelling) + number;
}

void Raum::setRaumnummer(std::string text) {
  givenNumber_ = std::move(text);
  const std::string digits = givenNumber_.substr(withoutTrailingDigits(givenNumber_).size());
  if (!digits.empty()) setNummer(toInt(digits));
}

void Raum::applyAttributes(const CProElement& source) {
  CProElement::applyAttributes(source);
  const auto* room = dynamic_cast<const Raum*>(&source);
  if (!room) return;
  use_ = room->use_;
  measures_ = room->measures_;
  auto* ours = getElex<ConceptRoom>();
  const auto* theirs = room->getElex<ConceptRoom>();
  if (ours && theirs) ours->setFlow(theirs->flow());
}

bool isBuildingLevel(enProType type) { return type >= ProType::Project && type <= ProType::Room; }

enProType levelBelow(enProType type) {
  if (type == ProType::RoomTemplateFolder) return ProType::RoomTemplate;
  return isBuildingLevel(type) && type != ProType::Room ? enProType{static_cast<int>(type) + 1}
                                                        : ProType::Any;
}

ElementPtr rkCreateElement(enProType type) {
  ElementPtr element;
  if (type == ProType::Room || type == ProType::RoomTemplate) {
    element = std::make_unique<Raum>(type);
    element->attachElex(std::make_unique<ConceptRoom>());
  } else if (isBuildingLevel(type)) {
    element = type == ProType::Floor ? std::make_unique<Geschoss>() : std::make_unique<CProElement>(type);
    element->attachElex(std::make_unique<ConceptUnit>());
  } else {
    return nullptr;
  }
  rkAttachElexes(*element);
  return element;
}

CProElement* rkAppendElement(CProElement& parent, std::string name) {
  ElementPtr element = rkCreateElement(levelBelow(parent.getType()));
  if (!element) return nullptr;
  element->setName(std::move(name));
  parent.vergibNummer(*element);
  return parent.InsertChild(std::move(element));
}

void addStandardTemplates(CProElement& folder) {
  struct Template {
    const char* name;
    int use;
    double area;
    double flow;
  };
  // The extract flows are the nominal ones of DIN 1946-6; the supply flows are usual shares of them.
  static constexpr Template kTemplates[] = {
      {"Wohnen", RoomUse::Living, 28, 50}, {"Schlafen", RoomUse::Bedroom, 16, 40},
      {"Kind", RoomUse::Bedroom, 13, 25},  {"Arbeiten", RoomUse::Living, 11, 20},
      {"Küche", RoomUse::Kitchen, 11, 45}, {"Bad", RoomUse::Bath, 8, 45},
      {"WC", RoomUse::Wc, 3, 25},          {"Hauswirtschaft", RoomUse::GeneralExtract, 7, 25},
      {"Flur", RoomUse::Hall, 9, 0},
  };
  for (const Template& entry : kTemplates) {
    auto& room = static_cast<Raum&>(*rkAppendElement(folder, tr(entry.name)));
    room.setNutzung(entry.use);
    room.masse().flaeche = entry.area;
    room.getElex<ConceptRoom>()->setFlow(entry.flow);
  }
}

bool rkDeleteElement(CProElement& element) {
  if (!element.getParent() || !element.CanDelete(&element)) return false;
  const std::string question = formatText(tr("Möchten Sie %s \"%s\" wirklich löschen?"),
                                          rkGetClassDescription(element.getType()), element.getDisplayName());
  return askYesNo(question) && element.getParent()->RemoveChild(element) != nullptr;
}

std::string rkGetBezeichnungFuerBauabschnitt() {
  return CAllgProdaten::getStringBauelement(ProType::Section);
}

std::string rkGetBezeichnungFuerWohnungOderAequivalent() {
  return CAllgProdaten::getStringBauelement(ProType::Dwelling);
}

std::string rkGetBezeichnungFuerNeueWohnungOderAequivalent() { return tr("Neue Wohnung"); }

std::string rkBerechneFeldwert(std::string_view key) {
  return key == "D" ? replaceAll(toText(Geschoss::kStandardDeDicke), ".", ",") : std::string();
}

}  // namespace ravo
