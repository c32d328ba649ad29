#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/host/CProElex.h"
#include "platform/host/ProType.h"

namespace ravo {

class CProjekt;
struct ChildClass;
template <class T>
class ElementRange;

/// Bits of an element's flag word. Flags are not saved.
namespace ElementFlag {
inline constexpr std::uint32_t Copyable = 0x1;
inline constexpr std::uint32_t Generated = 0x2;
/// Nothing is connected here; drawings leave the element out.
inline constexpr std::uint32_t Unused = 0x10;
inline constexpr std::uint32_t KeepsPosition = 0x20;
inline constexpr std::uint32_t HasPage = 0x800;
}  // namespace ElementFlag

/// One record of an element or of a settings object.
struct CProAttribut {
  std::string key;
  std::vector<std::string> fields;
};

/// As a position: where the parent's rule puts the child, by default at the end.
inline constexpr int kDefaultPosition = -1;

/// A node of the project tree. It owns its children and its settings objects.
///
/// An element gets its id when it first joins a project, and is found by it while it is part of one.
/// A derived class names its type code as `static constexpr enProType kType`; the typed lookups use that.
/// Constness is shallow: navigating from a const element gives elements that can be changed.
class CProElement {
 public:
  explicit CProElement(enProType type, std::string name = {});
  virtual ~CProElement();
  CProElement(const CProElement&) = delete;
  CProElement& operator=(const CProElement&) = delete;

  enProType getType() const { return type_; }
  ElementId getId() const { return id_; }
  /// Orders siblings and is shown to the user. Not the id.
  int getNummer() const { return number_; }
  void setNummer(int number) { number_ = number; }
  const std::string& getName() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  virtual std::string getDisplayName() const { return name_; }
  /// What stands before the name in a message: a room's number, else the kind of element.
  virtual std::string getTypBezeichnung() const;
  /// The name of a building part where it is given as a location.
  std::string getOrtsname() const;
  /// Index into the host's tree images; -1 for the host's own picture of the type.
  virtual int getImageIndex() const { return -1; }

  bool hasFlag(std::uint32_t flag) const { return (flags_ & flag) != 0; }
  void addFlags(std::uint32_t flags) { flags_ |= flags; }
  void removeFlags(std::uint32_t flags) { flags_ &= ~flags; }
  int getErrorCount() const { return errorCount_; }
  void setErrorCount(int count) { errorCount_ = count; }

  // Navigation. Walks are pre-order, exclude their start, and take ProType::Any for every type.

  CProElement* getParent() const { return parent_; }
  /// The project whose tree holds this element; null while it is detached.
  CProjekt* getProjekt() const { return project_; }
  CProElement* getParentOfType(enProType type) const;
  bool hatUnterelement(const CProElement* other) const;
  int getChildCount() const { return static_cast<int>(children_.size()); }
  /// Null when the index is out of range.
  CProElement* getChild(int index) const;
  /// From 0; -1 when `child` is no child of this element.
  int getChildIndex(const CProElement* child) const;
  CProElement* findChildByNummer(int number, enProType type) const;
  CProElement* getNextChild(enProType type, const CProElement* previous = nullptr) const;
  CProElement* getNextElement(enProType type, const CProElement* previous = nullptr) const;
  /// A snapshot of the elements below, for loops that change the tree.
  std::vector<CProElement*> getElementList(enProType type) const;

  // For range-for; they yield references. The element in hand must stay in its place during the loop.
  ElementRange<CProElement> children(enProType type = ProType::Any) const;
  ElementRange<CProElement> descendants(enProType type = ProType::Any) const;
  template <class T>
  ElementRange<T> children() const;
  template <class T>
  ElementRange<T> descendants() const;

  template <class T>
  T* firstChild() const {
    return static_cast<T*>(getNextChild(T::kType));
  }
  template <class T>
  T* ancestor() const {
    return static_cast<T*>(getParentOfType(T::kType));
  }

  /// Moves on with every link, unlink and destruction of an element anywhere in the process, so that what is
  /// worked out from a tree can tell whether that tree still stands as it was.
  static std::uint64_t treeRevision();

  // Changing the tree. Every change marks the project changed; a refusal changes nothing.

  /// Whether InsertChild() would accept the element, wherever it hangs now. The base asks the class rules.
  virtual bool CanInsertChild(const CProElement& child) const;
  /// Takes the element over and returns it. On refusal it returns null and `child` still owns the element.
  /// An override tests CanInsertChild(), then calls linkChild().
  virtual CProElement* InsertChild(ElementPtr&& child, int position = kDefaultPosition);
  /// Makes a new child: of the next building level, else of the class that the user chooses.
  virtual CProElement* InsertNewChild(int position = kDefaultPosition);
  /// The registered classes of child that this element takes, as InsertNewChild() offers them.
  virtual std::vector<ChildClass> getNewChildClasses() const;
  /// Inserts a copy with a new id and number. A building element is copied with everything below it.
  CProElement* InsertCopy(const CProElement& source, int position = kDefaultPosition);
  /// Takes an element from its present parent and inserts it here.
  CProElement* MoveChild(CProElement& child, int position = kDefaultPosition);
  /// Detaches a child and hands it to the caller, who deletes it by dropping it. Null for a stranger.
  /// An override calls unlinkChild().
  virtual ElementPtr RemoveChild(CProElement& child);

  /// Whether the user may hang this element under `target`.
  virtual bool CanConnectTo(const CProElement& /*target*/) const { return false; }
  /// Whether the element may go when `deletionRoot` is deleted. The base asks the children.
  virtual bool CanDelete(const CProElement* deletionRoot) const;
  /// The element that depends on this one, such as a drawing object of another module; 0 for none. Not saved.
  ElementId getBenutzerId() const { return userId_; }
  void setBenutzerId(ElementId user) { userId_ = user; }
  /// Above 0 when this element belongs after `other`. The base has no opinion.
  virtual int compareForSort(const CProElement& /*other*/) const { return 0; }

  /// The lowest number above those of the children of that type.
  int getNeueNummer(enProType childType) const;
  void vergibNummer(CProElement& child) const { child.setNummer(getNeueNummer(child.getType())); }

  // Records and settings objects.

  /// The key of the element's own record; empty when it has none.
  virtual std::string_view GetKey() const { return {}; }
  /// False when the record is not the element's own.
  virtual bool readAttribute(std::string_view /*key*/, CProAttBase& /*record*/) { return false; }
  virtual void writeAttribute(CProAttBase& /*record*/) const {}
  /// The element's own record and those of its settings objects.
  std::vector<CProAttribut> getNode() const;
  /// Hands a record to the element or to the settings object of that key.
  void applyRecord(std::string_view key, CProAttBase& record);
  /// Takes over the name and all data of `source`, but not its id, number and children.
  virtual void applyAttributes(const CProElement& source);

  CProElex* getElex(std::string_view key) const;
  template <class T>
  T* getElex() const {
    return static_cast<T*>(getElex(T::kKey));
  }
  const std::vector<std::unique_ptr<CProElex>>& getElexList() const { return elexes_; }
  /// Does nothing when the element has an object of that key already.
  void attachElex(std::unique_ptr<CProElex> elex);
  void detachElex(std::string_view key);

  // What the host calls.

  /// After the user has moved or pasted the element.
  virtual void OnUpdate() {}
  /// Once a loaded project stands whole.
  virtual void OnChanged() {}
  /// One pass of the recalculation. The host calls it on the children of the plant element only.
  virtual void Check(CalcMode /*mode*/) {}
  virtual bool AddToStueckliste() { return true; }
  virtual double GetValue(int /*index*/) { return 0.0; }
  virtual bool SetValue(int /*index*/, double /*value*/) { return false; }

  // Both only mark the work for rkFlushUpdates().
  void NeedToCalc() const;
  void UpdateAnzeige() const;

  // The bare tree operations, without any rule or side effect: for overrides, loading and reordering.
  CProElement* linkChild(ElementPtr child, int position = kDefaultPosition);
  ElementPtr unlinkChild(CProElement& child);
  /// The position before the first child whose number is greater than that of `child`.
  int positionByNummer(const CProElement& child) const;

 private:
  friend class CProjekt;
  friend class ProjectReader;

  void joinProject(CProjekt* project);
  void touchSubtree();
  void renumberChildrenFrom(int index);

  enProType type_;
  ElementId id_ = 0;
  ElementId userId_ = 0;
  int number_ = 0;
  int errorCount_ = 0;
  std::uint32_t flags_ = 0;
  int indexInParent_ = -1;
  CProElement* parent_ = nullptr;
  CProjekt* project_ = nullptr;
  std::string name_;
  std::vector<std::unique_ptr<CProElex>> elexes_;
  /// Records that no loaded module knows. They are kept, so that saving loses nothing.
  std::vector<CProAttribut> foreignRecords_;
  /// Their positions by key: a file may hold many, and each must be found at once.
  std::unordered_map<std::string, std::size_t> foreignIndex_;
  std::vector<ElementPtr> children_;
};

/// The element as a T; null when it is null or of another type.
template <class T>
T* elementCast(CProElement* element) {
  return element && element->getType() == T::kType ? static_cast<T*>(element) : nullptr;
}
template <class T>
const T* elementCast(const CProElement* element) {
  return element && element->getType() == T::kType ? static_cast<const T*>(element) : nullptr;
}

/// The children, or all elements below, of one type.
template <class T>
class ElementRange {
 public:
  using Step = CProElement* (CProElement::*)(enProType, const CProElement*) const;

  class iterator {
   public:
    using value_type = T;
    using difference_type = std::ptrdiff_t;

    iterator() = default;
    iterator(const ElementRange& range, CProElement* element)
        : start_(range.start_), step_(range.step_), type_(range.type_), element_(element) {}
    T& operator*() const { return static_cast<T&>(*element_); }
    T* operator->() const { return static_cast<T*>(element_); }
    iterator& operator++() {
      element_ = (start_->*step_)(type_, element_);
      return *this;
    }
    iterator operator++(int) {
      iterator before = *this;
      ++*this;
      return before;
    }
    bool operator==(const iterator& other) const { return element_ == other.element_; }

   private:
    const CProElement* start_ = nullptr;
    Step step_ = nullptr;
    enProType type_{};
    CProElement* element_ = nullptr;
  };

  ElementRange(const CProElement& start, Step step, enProType type)
      : start_(&start), step_(step), type_(type) {}

  iterator begin() const { return {*this, (start_->*step_)(type_, nullptr)}; }
  iterator end() const { return {}; }
  bool empty() const { return begin() == end(); }
  int count() const {
    int count = 0;
    for (auto it = begin(); it != end(); ++it) ++count;
    return count;
  }
  /// A snapshot, for loops that change the tree.
  std::vector<T*> toVector() const {
    std::vector<T*> elements;
    for (T& element : *this) elements.push_back(&element);
    return elements;
  }

 private:
  const CProElement* start_;
  Step step_;
  enProType type_;
};

inline ElementRange<CProElement> CProElement::children(enProType type) const {
  return {*this, &CProElement::getNextChild, type};
}
inline ElementRange<CProElement> CProElement::descendants(enProType type) const {
  return {*this, &CProElement::getNextElement, type};
}
template <class T>
ElementRange<T> CProElement::children() const {
  return {*this, &CProElement::getNextChild, T::kType};
}
template <class T>
ElementRange<T> CProElement::descendants() const {
  return {*this, &CProElement::getNextElement, T::kType};
}

}  // namespace ravo
