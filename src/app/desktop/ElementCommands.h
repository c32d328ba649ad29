#pragma once

#include "platform/host/ProType.h"
#include "platform/ui/HostPage.h"

namespace ravo {

/// Inserting, copying, moving and deleting through the elements' own rules. They apply to the networks and to
/// construction sections; floors, dwellings and rooms are the business of the module's pages.
class ElementCommands {
 public:
  bool isPossible(HostCommand command, const CProElement& target) const;
  /// Returns the element that was inserted or pasted, if any.
  CProElement* run(HostCommand command, CProElement& target);

  void clearClipboard() { clipboard_ = 0; }

 private:
  bool canPasteInto(const CProElement& target) const;
  CProElement* pasteInto(CProElement& target);

  ElementId clipboard_ = 0;
  bool cut_ = false;
};

}  // namespace ravo
