#pragma once

#include <string>
#include <unordered_map>

#include "platform/host/CProElement.h"

namespace ravo {

/// The general data of a project.
class CAllgProdaten {
 public:
  /// The level at which the ventilation concept has its usage units: project, section, floor or dwelling.
  enProType getLueftungszonenEinstellung() const { return zoneLevel_; }
  void setLueftungszonenEinstellung(enProType level) { zoneLevel_ = level; }

  /// "Gebäude", "Bauabschnitt", "Geschoss", "Wohnung" or "Raum".
  static std::string getStringBauelement(enProType type);

 private:
  enProType zoneLevel_ = ProType::Project;
};

/// A project: the building tree, the plant element with the modules' networks, and the room templates.
/// These are three separate trees, so a walk from the root meets only building elements.
class CProjekt {
 public:
  CProjekt();
  ~CProjekt();
  CProjekt(const CProjekt&) = delete;
  CProjekt& operator=(const CProjekt&) = delete;

  // None of the three is ever null.
  CProElement* getRootElement() const { return root_.get(); }
  CProElement* getAnlagenElement() const { return plant_.get(); }
  /// Holds the folder of the room templates.
  CProElement* getVorlagenElement() const { return templates_.get(); }
  CProElement& getRaumvorlagenordner() const { return *templates_->getChild(0); }
  CProElement* getElementById(ElementId id) const;

  /// The highest id ever given. Ids are not used again, as a record may still name a deleted element.
  ElementId getLastId() const { return lastId_; }

  CAllgProdaten& getAllgProdaten() { return general_; }
  const CAllgProdaten& getAllgProdaten() const { return general_; }

  // Whether these levels are shown. The tree always has them.
  bool mitBauabschnitten() const { return withSections_; }
  bool mitNutzungseinheiten() const { return withDwellings_; }
  void setMitBauabschnitten(bool shown) { withSections_ = shown; }
  void setMitNutzungseinheiten(bool shown) { withDwellings_ = shown; }

  bool isModified() const { return modified_; }
  void setModified(bool modified) { modified_ = modified; }
  /// Part of what the project's file holds was dropped since it was opened, such as a design whose catalog
  /// cannot be read. The project then counts as modified, and saving over that file asks first.
  bool hasDroppedContent() const { return droppedContent_; }
  void setDroppedContent(bool dropped) {
    droppedContent_ = dropped;
    modified_ = modified_ || dropped;
  }

  /// Marks the results and the views as out of date; see rkFlushUpdates().
  void UpdateViews() { outOfDate_ = true; }
  bool isOutOfDate() const { return outOfDate_; }
  void setUpToDate() { outOfDate_ = false; }

  /// Destroys the networks, whose elements may still ask the settings while they go.
  void clearNetworks();

 private:
  friend class CProElement;
  friend class ProjectReader;

  void registerElement(CProElement& element);
  void unregisterElement(const CProElement& element);

  std::unordered_map<ElementId, CProElement*> elements_;
  ElementId lastId_ = 0;
  CAllgProdaten general_;
  bool withSections_ = false;
  bool withDwellings_ = false;
  bool modified_ = false;
  bool droppedContent_ = false;
  bool outOfDate_ = true;
  ElementPtr root_;
  ElementPtr templates_;
  ElementPtr plant_;
};

/// Never null: the host starts with an empty project.
CProjekt* rkGetAktProjekt();
/// Closes the current project and starts an empty one with the standard room templates.
void rkNewProject();
/// Makes `project` the current one and hands back the one that was; null stands for an empty one to come.
std::unique_ptr<CProjekt> rkExchangeProject(std::unique_ptr<CProjekt> project);

CProElement* rkGetElementById(ElementId id);
template <class T>
T* rkGetElementById(ElementId id) {
  return elementCast<T>(rkGetElementById(id));
}
/// The element that uses this one; null when there is none.
inline CProElement* rkGetBenutzer(const CProElement& element) {
  return rkGetElementById(element.getBenutzerId());
}

// These only mark, as they are called in the middle of edits.
void rkSetModified();
void rkSetNeedToCalc();

/// When anything was marked: recalculates the project and refills the visible pages. Not re-entrant; a
/// call from inside does nothing.
void rkFlushUpdates();
/// Marks and flushes.
void rkRecalculate();
/// Runs one pass of the recalculation over the whole project.
void rkRunCalcPass(CalcMode mode);

}  // namespace ravo
