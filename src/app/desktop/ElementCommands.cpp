/*
 * Decides which edit commands an element allows and carries them out. run asks isPossible again
 * before acting, so a command that has become impossible since its menu entry was enabled does
 * nothing. Copy and Cut only note the element's id and whether it is to be moved. The element
 * stays where it is until Paste looks the id up again and copies or moves it.
 */
#include "app/desktop/ElementCommands.h"

#include <algorithm>

#include "platform/common/Prompts.h"
#include "platform/common/Translation.h"
#include "platform/host/Building.h"
#include "platform/host/CProjekt.h"
#include "platform/host/Registry.h"

namespace ravo {
namespace {

bool isNetworkElement(const CProElement& element) {
  return element.getParentOfType(ProType::Plant) != nullptr;
}

bool canInsertInto(const CProElement& target) {
  if (target.getType() == ProType::Project) return rkGetAktProjekt()->mitBauabschnitten();
  return !target.getNewChildClasses().empty();
}

/// Whether `target` takes `source` pasted below it: a copy of it, or `source` itself when it is moved.
bool takes(const CProElement& target, const CProElement& source, bool moved) {
  if (!moved) return target.CanInsertChild(source);
  // A move must not put an element below itself or into its own branch, which would close a loop
  // in the tree. A copy has no such limit.
  return &source != &target && !source.hatUnterelement(&target) && target.CanInsertChild(source) &&
         source.CanConnectTo(target);
}

/// An element that no place of the networks takes could never be pasted, so it is not copied or cut either.
bool canPasteAnywhere(const CProElement& source, bool moved) {
  const CProElement* plant = rkGetAktProjekt()->getAnlagenElement();
  return plant && (takes(*plant, source, moved) ||
                   std::ranges::any_of(plant->descendants(), [&](const CProElement& target) {
                     return takes(target, source, moved);
                   }));
}

}  // namespace

bool ElementCommands::isPossible(HostCommand command, const CProElement& target) const {
  if (!rkIsCommandEnabled(command)) return false;
  switch (command) {
    case HostCommand::Insert: return canInsertInto(target);
    case HostCommand::Copy:
      return isNetworkElement(target) && target.hasFlag(ElementFlag::Copyable) &&
             canPasteAnywhere(target, false);
    case HostCommand::Cut: return isNetworkElement(target) && canPasteAnywhere(target, true);
    case HostCommand::Paste: return canPasteInto(target);
    case HostCommand::Delete:
      return (isNetworkElement(target) || target.getType() == ProType::Section) && target.CanDelete(&target);
  }
  return false;
}

CProElement* ElementCommands::run(HostCommand command, CProElement& target) {
  if (!isPossible(command, target)) return nullptr;
  switch (command) {
    case HostCommand::Insert: return target.InsertNewChild();
    case HostCommand::Paste: return pasteInto(target);
    case HostCommand::Delete: rkDeleteElement(target); break;
    case HostCommand::Copy:
    case HostCommand::Cut:
      // A second Copy or Cut replaces the first. The id is kept rather than a pointer, which would
      // dangle if the element were deleted before the paste.
      clipboard_ = target.getId();
      cut_ = command == HostCommand::Cut;
      break;
  }
  return nullptr;
}

bool ElementCommands::canPasteInto(const CProElement& target) const {
  // A null lookup, as for a source deleted since, makes Paste unavailable.
  const CProElement* source = rkGetElementById(clipboard_);
  return source && takes(target, *source, cut_);
}

CProElement* ElementCommands::pasteInto(CProElement& target) {
  // The lookup needs no check of its own: run has just passed isPossible, which found this source
  // through canPasteInto.
  CProElement& source = *rkGetElementById(clipboard_);
  CProElement* pasted = cut_ ? target.MoveChild(source) : target.InsertCopy(source);
  if (!pasted) {
    showFailure(tr("Das Element kann hier nicht eingefügt werden."));
    return nullptr;
  }
  // A cut element can be pasted once, a copied one repeatedly. A failed move returns earlier and
  // keeps the clipboard for another target.
  if (cut_) clearClipboard();
  pasted->OnUpdate();
  return pasted;
}

}  // namespace ravo
