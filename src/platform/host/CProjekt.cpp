/*
 * Holds the one current project of the process, gives elements their ids and recalculates on
 * demand. Edits only mark the project as out of date; rkFlushUpdates() later clears messages and
 * error counts, runs the passes Reset, Refresh, Calculate and Check in that order, then refills
 * the views. Each pass covers the settings objects of the building tree and the networks directly
 * below the plant element.
 */
#include "platform/host/CProjekt.h"

#include <utility>

#include "platform/common/ScopedValue.h"
#include "platform/common/Translation.h"
#include "platform/host/Building.h"
#include "platform/host/HostShell.h"
#include "platform/host/Messages.h"

namespace ravo {
namespace {

std::unique_ptr<CProjekt>& currentProject() {
  static std::unique_ptr<CProjekt> project;
  return project;
}

void calcSettings(const CProElement& root, CalcMode mode) {
  const auto calc = [&](const CProElement& element) {
    for (const auto& elex : element.getElexList()) elex->Calc(mode);
  };
  calc(root);
  for (const CProElement& element : root.descendants()) calc(element);
}

void checkNetworks(const CProElement& plant, CalcMode mode) {
  // The count is read anew in each round, so a network that a Check() appends still gets this
  // pass.
  for (int index = 0; index < plant.getChildCount(); ++index) plant.getChild(index)->Check(mode);
}

}  // namespace

std::string CAllgProdaten::getStringBauelement(enProType type) {
  switch (type) {
    case ProType::Any:
    case ProType::Project: return tr("Gebäude");
    case ProType::Section: return tr("Bauabschnitt");
    case ProType::Floor: return tr("Geschoss");
    case ProType::Dwelling: return tr("Wohnung");
    case ProType::Room:
    case ProType::RoomTemplate: return tr("Raum");
    default: return {};
  }
}

CProjekt::CProjekt()
    : root_(rkCreateElement(ProType::Project)),
      templates_(std::make_unique<CProElement>(ProType::Templates, tr("Vorlagen"))),
      plant_(std::make_unique<CProElement>(ProType::Plant, tr("Anlagen"))) {
  root_->setName(tr("Neues Projekt"));
  // getRaumvorlagenordner() dereferences child 0 without a test, so this folder must stay the
  // first child.
  templates_->linkChild(std::make_unique<CProElement>(ProType::RoomTemplateFolder, tr("Raumvorlagen")));
  // Always in this order: files rely on the ids that these four get.
  for (CProElement* tree : {root_.get(), templates_.get(), plant_.get()}) tree->joinProject(this);
}

CProjekt::~CProjekt() = default;

CProElement* CProjekt::getElementById(ElementId id) const {
  const auto found = elements_.find(id);
  return found != elements_.end() ? found->second : nullptr;
}

// On an empty plant element the index is -1 and getChild() gives null, which ends the loop.
// Networks go last to first, each destroyed as soon as it is unlinked.
void CProjekt::clearNetworks() {
  while (CProElement* last = plant_->getChild(plant_->getChildCount() - 1)) plant_->unlinkChild(*last);
}

void CProjekt::registerElement(CProElement& element) {
  // A free id that the element brings along is kept, a taken one is replaced. With lastId_ at 4,
  // an element with id 9 keeps it and lastId_ becomes 9; the next one without an id gets 10.
  if (element.id_ == 0 || elements_.contains(element.id_)) element.id_ = ++lastId_;
  lastId_ = std::max(lastId_, element.id_);
  elements_.emplace(element.id_, &element);
}

void CProjekt::unregisterElement(const CProElement& element) { elements_.erase(element.id_); }

CProjekt* rkGetAktProjekt() {
  std::unique_ptr<CProjekt>& project = currentProject();
  if (!project) {
    // Stored before the templates are added, so that a call of rkGetAktProjekt() made meanwhile
    // finds this project instead of creating another.
    project = std::make_unique<CProjekt>();
    addStandardTemplates(project->getRaumvorlagenordner());
    project->setModified(false);
  }
  return project.get();
}

void rkNewProject() {
  // Must happen while the project is still current: reset() empties the pointer before it deletes,
  // and a network asking for the project then would cause a new one to be made.
  if (currentProject()) currentProject()->clearNetworks();
  currentProject().reset();
  rkClearMessages();
  rkSetSeitenElement(nullptr);
  // The information lines follow elements by id, and the next project gives the same ids again.
  rkShowInfoListe(nullptr);
}

std::unique_ptr<CProjekt> rkExchangeProject(std::unique_ptr<CProjekt> project) {
  return std::exchange(currentProject(), std::move(project));
}

CProElement* rkGetElementById(ElementId id) { return rkGetAktProjekt()->getElementById(id); }

void rkSetModified() {
  rkGetAktProjekt()->setModified(true);
  rkSetNeedToCalc();
}

void rkSetNeedToCalc() { rkGetAktProjekt()->UpdateViews(); }

void rkRunCalcPass(CalcMode mode) {
  const CProjekt& project = *rkGetAktProjekt();
  // Resetting the networks empties their messages, which the settings' own reset adds to.
  if (mode == CalcMode::Reset) checkNetworks(*project.getAnlagenElement(), mode);
  calcSettings(*project.getRootElement(), mode);
  if (mode != CalcMode::Reset) checkNetworks(*project.getAnlagenElement(), mode);
}

void rkFlushUpdates() {
  static bool flushing = false;
  CProjekt& project = *rkGetAktProjekt();
  if (flushing || !project.isOutOfDate()) return;
  const ScopedValue guard(flushing, true);

  rkClearMessages();
  project.getRootElement()->setErrorCount(0);
  for (CProElement& element : project.getRootElement()->descendants()) element.setErrorCount(0);
  for (const CalcMode mode : {CalcMode::Reset, CalcMode::Refresh, CalcMode::Calculate, CalcMode::Check}) {
    rkRunCalcPass(mode);
  }
  // What the passes marked is done; what a page changes while it is refilled waits for the next flush.
  project.setUpToDate();
  refreshInfoLists();
  hostShell().refreshViews();
}

// Marking first makes the flush run even when nothing has changed, unless one is already running.
void rkRecalculate() {
  rkSetNeedToCalc();
  rkFlushUpdates();
}

}  // namespace ravo
