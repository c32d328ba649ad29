#include "platform/host/CProElement.h"

#include <algorithm>
#include <limits>

#include "platform/common/Format.h"
#include "platform/common/Translation.h"
#include "platform/host/Building.h"
#include "platform/host/CProjekt.h"
#include "platform/host/HostShell.h"
#include "platform/host/Registry.h"

namespace ravo {
namespace {

/// See treeRevision().
std::uint64_t revision = 0;

bool matches(const CProElement& element, enProType type) {
  return type == ProType::Any || element.getType() == type;
}

ElementPtr copyOf(const CProElement& source) {
  ElementPtr copy = rkCreateElement(source.getType());
  if (!copy) {
    const ChildClass* rule = rkGetElementClass(source.getType());
    if (!rule) return nullptr;
    copy = rule->elementClass.create();
  }
  copy->applyAttributes(source);
  copy->setNummer(source.getNummer());
  if (isBuildingLevel(source.getType())) {
    for (const CProElement& child : source.children()) copy->linkChild(copyOf(child));
  }
  return copy;
}

std::string nameOfNewChild(const CProElement& parent) {
  if (parent.getType() != ProType::Section) return tr("Unbenannt");
  const int storey = parent.getChildCount();
  return storey == 0 ? tr("EG") : formatText(tr("%d. OG"), storey);
}

}  // namespace

CProElement::CProElement(enProType type, std::string name) : type_(type), name_(std::move(name)) {}

CProElement::~CProElement() {
  // A child's destructor must not find its way up to what is left of this element.
  for (const ElementPtr& child : children_) child->parent_ = nullptr;
  // Whatever was worked out with this element must not be taken for one that comes to live at its address.
  ++revision;
}

std::string CProElement::getTypBezeichnung() const { return rkGetClassDescription(type_); }

std::string CProElement::getOrtsname() const {
  const bool hidden = type_ == ProType::Dwelling && parent_ && project_ && !project_->mitNutzungseinheiten();
  return (hidden ? parent_ : this)->getDisplayName();
}

CProElement* CProElement::getParentOfType(enProType type) const {
  CProElement* ancestor = parent_;
  while (ancestor && !matches(*ancestor, type)) ancestor = ancestor->parent_;
  return ancestor;
}

bool CProElement::hatUnterelement(const CProElement* other) const {
  for (; other; other = other->parent_) {
    if (other->parent_ == this) return true;
  }
  return false;
}

CProElement* CProElement::getChild(int index) const {
  return index >= 0 && index < getChildCount() ? children_[static_cast<std::size_t>(index)].get() : nullptr;
}

int CProElement::getChildIndex(const CProElement* child) const {
  return child && child->parent_ == this ? child->indexInParent_ : -1;
}

CProElement* CProElement::findChildByNummer(int number, enProType type) const {
  for (CProElement& child : children(type)) {
    if (child.number_ == number) return &child;
  }
  return nullptr;
}

CProElement* CProElement::getNextChild(enProType type, const CProElement* previous) const {
  if (previous && previous->parent_ != this) return nullptr;
  CProElement* child = getChild(previous ? previous->indexInParent_ + 1 : 0);
  while (child && !matches(*child, type)) child = getChild(child->indexInParent_ + 1);
  return child;
}

CProElement* CProElement::getNextElement(enProType type, const CProElement* previous) const {
  const CProElement* at = previous ? previous : this;
  while (true) {
    // Building levels do not nest in themselves, so a search for floors need not visit rooms.
    const bool skipSubtree = at != this && at->type_ == type && isBuildingLevel(type);
    CProElement* next = skipSubtree ? nullptr : at->getChild(0);
    for (; !next && at != this && at->parent_; at = at->parent_) {
      next = at->parent_->getChild(at->indexInParent_ + 1);
    }
    if (!next || matches(*next, type)) return next;
    at = next;
  }
}

std::vector<CProElement*> CProElement::getElementList(enProType type) const {
  return descendants(type).toVector();
}

bool CProElement::CanInsertChild(const CProElement& child) const {
  return child.type_ == levelBelow(type_) || rkGetChildClass(type_, child.type_);
}

CProElement* CProElement::InsertChild(ElementPtr&& child, int position) {
  return child && CanInsertChild(*child) ? linkChild(std::move(child), position) : nullptr;
}

CProElement* CProElement::InsertNewChild(int position) {
  ElementPtr child = rkCreateElement(levelBelow(type_));
  if (child) {
    child->setName(nameOfNewChild(*this));
  } else {
    CChooseChild chooser;
    for (ChildClass& rule : getNewChildClasses()) chooser.addRuntimeClass(std::move(rule));
    child = chooser.DoModal();
    if (!child) return nullptr;
  }
  vergibNummer(*child);
  return InsertChild(std::move(child), position);
}

std::vector<ChildClass> CProElement::getNewChildClasses() const {
  std::vector<ChildClass> rules = rkGetChildClasses(type_);
  std::erase_if(rules, [this](const ChildClass& rule) {
    const ElementPtr example = rule.elementClass.create();
    return !example || !CanInsertChild(*example);
  });
  return rules;
}

CProElement* CProElement::InsertCopy(const CProElement& source, int position) {
  ElementPtr copy = copyOf(source);
  if (!copy) return nullptr;
  vergibNummer(*copy);
  return InsertChild(std::move(copy), position);
}

CProElement* CProElement::MoveChild(CProElement& child, int position) {
  if (!project_ || child.project_ != project_ || !child.parent_) return nullptr;
  if (&child == this || child.hatUnterelement(this) || !CanInsertChild(child)) return nullptr;

  // Removing may dissolve elements around the child, this one among them; so go on by id.
  const CProjekt& project = *project_;
  const ElementId target = id_;
  const int formerIndex = child.indexInParent_;
  std::vector<ElementId> formerAncestors;
  for (const CProElement* above = child.parent_; above; above = above->parent_) {
    formerAncestors.push_back(above->id_);
  }

  ElementPtr moving = child.parent_->RemoveChild(child);
  if (!moving) return nullptr;
  if (CProElement* parent = project.getElementById(target)) {
    if (CProElement* inserted = parent->InsertChild(std::move(moving), position)) return inserted;
  }
  for (const ElementId id : formerAncestors) {
    CProElement* parent = project.getElementById(id);
    if (!parent) continue;
    const int index = id == formerAncestors.front() ? formerIndex : kDefaultPosition;
    // A refusal leaves `moving` as it is.
    // NOLINTNEXTLINE(bugprone-use-after-move)
    if (!parent->InsertChild(std::move(moving), index)) parent->linkChild(std::move(moving), index);
    break;
  }
  return nullptr;
}

ElementPtr CProElement::RemoveChild(CProElement& child) { return unlinkChild(child); }

bool CProElement::CanDelete(const CProElement* deletionRoot) const {
  return std::ranges::all_of(children_,
                             [&](const ElementPtr& child) { return child->CanDelete(deletionRoot); });
}

int CProElement::getNeueNummer(enProType childType) const {
  int highest = 0;
  for (const CProElement& child : children(childType)) highest = std::max(highest, child.number_);
  return highest < std::numeric_limits<int>::max() ? highest + 1 : highest;
}

std::vector<CProAttribut> CProElement::getNode() const {
  std::vector<CProAttribut> node;
  const auto write = [&](const auto& source) {
    CProAttBase record;
    source.writeAttribute(record);
    node.push_back({std::string(source.GetKey()), record.fields()});
  };
  if (!GetKey().empty()) write(*this);
  for (const auto& elex : elexes_) write(*elex);
  node.insert(node.end(), foreignRecords_.begin(), foreignRecords_.end());
  return node;
}

void CProElement::applyRecord(std::string_view key, CProAttBase& record) {
  if (!key.empty() && key == GetKey()) {
    readAttribute(key, record);
  } else if (CProElex* elex = getElex(key)) {
    elex->readAttribute(key, record);
  } else if (const auto kept = foreignIndex_.find(std::string(key)); kept != foreignIndex_.end()) {
    foreignRecords_[kept->second].fields = record.fields();
  } else {
    foreignIndex_.emplace(key, foreignRecords_.size());
    foreignRecords_.push_back({std::string(key), record.fields()});
  }
}

void CProElement::applyAttributes(const CProElement& source) {
  name_ = source.name_;
  for (CProAttribut& attribute : source.getNode()) {
    CProAttBase record(std::move(attribute.fields));
    applyRecord(attribute.key, record);
  }
}

CProElex* CProElement::getElex(std::string_view key) const {
  for (const auto& elex : elexes_) {
    if (elex->GetKey() == key) return elex.get();
  }
  return nullptr;
}

void CProElement::attachElex(std::unique_ptr<CProElex> elex) {
  const std::string_view key = elex->GetKey();
  if (getElex(key)) return;
  elex->owner_ = this;
  elexes_.push_back(std::move(elex));

  const auto kept = foreignIndex_.find(std::string(key));
  if (kept == foreignIndex_.end()) return;
  const auto position = foreignRecords_.begin() + static_cast<std::ptrdiff_t>(kept->second);
  CProAttBase record(std::move(position->fields));
  foreignRecords_.erase(position);
  foreignIndex_.clear();
  for (std::size_t index = 0; index < foreignRecords_.size(); ++index)
    foreignIndex_.emplace(foreignRecords_[index].key, index);
  applyRecord(key, record);
}

void CProElement::detachElex(std::string_view key) {
  std::erase_if(elexes_, [&](const auto& elex) { return elex->GetKey() == key; });
}

void CProElement::NeedToCalc() const { rkSetNeedToCalc(); }

void CProElement::UpdateAnzeige() const { rkGetAktProjekt()->UpdateViews(); }

std::uint64_t CProElement::treeRevision() { return revision; }

CProElement* CProElement::linkChild(ElementPtr child, int position) {
  if (position < 0 || position > getChildCount()) position = getChildCount();
  CProElement* linked = children_.insert(children_.begin() + position, std::move(child))->get();
  linked->parent_ = this;
  renumberChildrenFrom(position);
  linked->joinProject(project_);
  ++revision;
  touchSubtree();
  return linked;
}

ElementPtr CProElement::unlinkChild(CProElement& child) {
  const int index = getChildIndex(&child);
  if (index < 0) return nullptr;
  ElementPtr unlinked = std::move(children_[static_cast<std::size_t>(index)]);
  children_.erase(children_.begin() + index);
  renumberChildrenFrom(index);
  child.parent_ = nullptr;
  child.indexInParent_ = -1;
  child.joinProject(nullptr);
  ++revision;
  touchSubtree();
  return unlinked;
}

int CProElement::positionByNummer(const CProElement& child) const {
  const auto greater =
      std::ranges::find_if(children_, [&](const auto& c) { return c->number_ > child.number_; });
  return static_cast<int>(greater - children_.begin());
}

void CProElement::joinProject(CProjekt* project) {
  if (project == project_) return;
  if (project_) project_->unregisterElement(*this);
  project_ = project;
  if (project_) project_->registerElement(*this);
  for (const ElementPtr& child : children_) child->joinProject(project);
}

void CProElement::touchSubtree() {
  if (!project_) return;
  project_->setModified(true);
  project_->UpdateViews();
}

void CProElement::renumberChildrenFrom(int index) {
  for (; index < getChildCount(); ++index) getChild(index)->indexInParent_ = index;
}

}  // namespace ravo
