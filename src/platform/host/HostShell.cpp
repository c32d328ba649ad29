/*
 * Passes the modules' calls on to one replaceable shell object and keeps two pieces of shared
 * state beside it: the id of the page element and the source of the information lines. With no
 * shell installed, the calls land in a static base object, so callers need no null check.
 */
#include "platform/host/HostShell.h"

#include <utility>

#include "platform/common/Files.h"
#include "platform/host/CProjekt.h"

namespace ravo {
namespace {

HostShell* installedShell = nullptr;
// Held as an id and looked up at each read, so that no pointer kept here can outlive its element.
ElementId pageElement = 0;
std::function<InfoLists()> infoSource;

}  // namespace

HostShell& hostShell() {
  static HostShell withoutWindows;
  return installedShell ? *installedShell : withoutWindows;
}

void setHostShell(HostShell* shell) { installedShell = shell; }

CProElement* rkGetSeitenElement() { return rkGetElementById(pageElement); }

void rkSetSeitenElement(const CProElement* element) { pageElement = element ? element->getId() : 0; }

void rkSelectElement(CProElement& element) { hostShell().selectElement(element); }

void rkShowInfoListe(std::function<InfoLists()> source) {
  infoSource = std::move(source);
  refreshInfoLists();
}

void refreshInfoLists() {
  const InfoLists lists = infoSource ? infoSource() : InfoLists();
  hostShell().showInfoLists(lists.left, lists.right);
}

bool rkEditProjektDaten() { return rkEditDaten(*rkGetAktProjekt()->getRootElement()); }

bool rkEditDaten(CProElement& element) { return hostShell().editElement(element); }

std::string rkGetDatenPfad() { return dataFolder(); }

std::string rkGetBildPfad(std::string_view name) {
  const std::string path = nativePath(name);
  return path.empty() || path.starts_with('/') ? path : joinPath(dataFolder(), path);
}

ElementPtr CChooseChild::DoModal() const {
  const int choice = classes_.empty() ? -1 : hostShell().chooseChildClass(classes_);
  // With three classes only 0 to 2 pass; -1, from a cancel or an empty list, gives null before the
  // cast to an unsigned index.
  if (choice < 0 || std::cmp_greater_equal(choice, classes_.size())) return nullptr;
  return classes_[static_cast<std::size_t>(choice)].elementClass.create();
}

}  // namespace ravo
