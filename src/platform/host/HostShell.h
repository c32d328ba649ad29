#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host/Registry.h"

namespace ravo {

/// The host's windows, as far as modules reach them. This base class is the host without windows: it
/// shows nothing, and every dialog is cancelled.
class HostShell {
 public:
  virtual ~HostShell() = default;

  /// Refills the trees, lists and visible pages after a recalculation.
  virtual void refreshViews() {}
  /// Highlights the element in its tree; the pages stay as they are.
  virtual void selectElement(CProElement& /*element*/) {}
  virtual void showInfoLists(std::span<const std::string> /*left*/, std::span<const std::string> /*right*/) {}
  /// The index of the class that the user chooses; -1 for none.
  virtual int chooseChildClass(std::span<const ChildClass> /*classes*/) { return -1; }

  // Data dialogs. Each says whether it changed something.
  /// Of the project (its root element), a floor, a dwelling or a room.
  virtual bool editElement(CProElement& /*element*/) { return false; }
  virtual bool editConceptRoom(CProElement& /*room*/) { return false; }
  virtual bool editConceptSystems() { return false; }
};

HostShell& hostShell();
/// Null puts the host without windows back.
void setHostShell(HostShell* shell);

/// The element that the host's pages show; null when there is none.
CProElement* rkGetSeitenElement();
void rkSetSeitenElement(const CProElement* element);

void rkSelectElement(CProElement& element);

/// Two lists of information lines, "label:\t value $ unit", shown side by side.
struct InfoLists {
  std::vector<std::string> left;
  std::vector<std::string> right;
};
/// Shows the lines that the source gives, and asks it again after every recalculation, so that what they
/// report stays current. No source empties the lists.
void rkShowInfoListe(std::function<InfoLists()> source);
/// Asks the source of the information lines again.
void refreshInfoLists();

bool rkEditProjektDaten();
/// The data dialog of a floor, dwelling or room.
bool rkEditDaten(CProElement& element);

/// The host's data folder, ending with a separator.
std::string rkGetDatenPfad();
/// The full path of a picture; a relative name is taken to lie in the data folder.
std::string rkGetBildPfad(std::string_view name);

/// Lets the user choose the class of a new child.
class CChooseChild {
 public:
  void addRuntimeClass(ChildClass childClass) { classes_.push_back(std::move(childClass)); }
  /// The new element; null when the user cancels.
  ElementPtr DoModal() const;

 private:
  std::vector<ChildClass> classes_;
};

}  // namespace ravo
