/*
 * Holds what modules announce to the host in one function-local object: themselves, pages,
 * selection callbacks, elex classes, child rules and tree images. The rk functions append to its
 * lists or search them from the front, so the order of registration decides which of several
 * matches wins and how pages are ordered. Two of them also act on elements: rkAddElexClass walks
 * both trees of the current project, and rkGetPagesFor runs the callbacks on the element before it
 * collects pages. rkShutDown empties the whole object.
 */
#include "platform/host/Registry.h"

#include <algorithm>
#include <set>

#include "platform/common/Text.h"
#include "platform/host/CProjekt.h"

namespace ravo {
namespace {

struct Registry {
  std::vector<CRkModuleItem> modules;
  std::vector<PageGroup> pageGroups;
  // Keyed by the name of the page class alone, so hiding one hides it in the groups of all modules
  // and types.
  std::set<std::string, std::less<>> hiddenPages;
  std::vector<SelectionCallback> selectionCallbacks;
  std::vector<std::pair<enProType, ElexClass>> elexClasses;
  std::vector<ChildClass> childClasses;
  std::vector<TreeImageStrip> treeImages;
};

Registry& registry() {
  static Registry instance;
  return instance;
}

// The pointer leads into the vector, so it holds only until the next module is registered. Null
// for an unknown id.
const CRkModuleItem* findModule(int moduleId) {
  const auto found = std::ranges::find(registry().modules, moduleId, &CRkModuleItem::moduleId);
  return found != registry().modules.end() ? &*found : nullptr;
}

}  // namespace

bool CRkModuleItem::getIsAktiv() const { return findModule(moduleId) != nullptr; }

// The first registration of an id wins; a later one with other captions is dropped.
void rkRegisterModul(const CRkModuleItem& item) {
  if (!findModule(item.moduleId)) registry().modules.push_back(item);
}

const std::vector<CRkModuleItem>& rkGetModules() { return registry().modules; }

std::string GetModulText(int moduleId) {
  const CRkModuleItem* item = findModule(moduleId);
  // The result is itself a format, so a percent sign in the caption is doubled: "A%" gives "A%%,
  // %s: ". An unknown module leaves just "%s: ".
  return (item ? replaceAll(item->shortCaption, "%", "%%") + ", " : std::string()) + "%s: ";
}

void rkAddPage(CRkPageInfo page) {
  std::vector<PageGroup>& groups = registry().pageGroups;
  auto group = std::ranges::find_if(groups, [&](const PageGroup& known) {
    return known.moduleId == page.moduleId && known.type == page.type;
  });
  // insert() may move the vector's storage, so its returned iterator replaces the old one. The
  // title is copied here, before the next line moves the page away.
  if (group == groups.end()) group = groups.insert(group, {page.moduleId, page.type, page.title, {}});
  group->pages.push_back(std::move(page));
}

std::vector<PageGroup>& rkGetPageGroups() { return registry().pageGroups; }

void rkSetPageVisible(const PageClass& pageClass, bool visible) {
  if (visible) {
    registry().hiddenPages.erase(std::string(pageClass.name));
  } else {
    registry().hiddenPages.emplace(pageClass.name);
  }
}

std::vector<CRkPageInfo> rkGetPagesFor(CProElement& element) {
  // The callbacks come first so that pages they show or hide already count in this result.
  for (const SelectionCallback callback : registry().selectionCallbacks) callback(element);
  // Pages of the project element are registered under ProType::Any.
  const enProType type = element.getType() == ProType::Project ? ProType::Any : element.getType();
  std::vector<CRkPageInfo> pages;
  for (const PageGroup& group : registry().pageGroups) {
    if (group.type != type) continue;
    for (const CRkPageInfo& page : group.pages) {
      if (!registry().hiddenPages.contains(page.pageClass.name)) pages.push_back(page);
    }
  }
  return pages;
}

void rkRegisterCallback(SelectionCallback callback) { registry().selectionCallbacks.push_back(callback); }

void rkAddElexClass(enProType level, ElexClass elexClass) {
  // Stored before the walk, because rkAttachElexes reads the list. That walk offers earlier
  // classes to attachElex again; no check for duplicates is made here.
  registry().elexClasses.emplace_back(level, elexClass);
  const CProjekt& project = *rkGetAktProjekt();
  for (CProElement* tree : {project.getRootElement(), project.getVorlagenElement()}) {
    rkAttachElexes(*tree);
    for (CProElement& element : tree->descendants()) rkAttachElexes(element);
  }
}

void rkAttachElexes(CProElement& element) {
  const enProType type = element.getType() == ProType::RoomTemplate ? ProType::Room : element.getType();
  for (const auto& [level, elexClass] : registry().elexClasses) {
    if (level == type) element.attachElex(elexClass.create());
  }
}

void rkDefineChildClass(ChildClass rule) { registry().childClasses.push_back(std::move(rule)); }

// The first matching rule wins. The pointer holds until the next rkDefineChildClass or rkShutDown.
const ChildClass* rkGetChildClass(enProType parentType, enProType childType) {
  for (const ChildClass& rule : registry().childClasses) {
    if (rule.parentType == parentType && rule.childType == childType) return &rule;
  }
  return nullptr;
}

const ChildClass* rkGetElementClass(enProType type) {
  const auto found = std::ranges::find(registry().childClasses, type, &ChildClass::childType);
  return found != registry().childClasses.end() ? &*found : nullptr;
}

std::vector<ChildClass> rkGetChildClasses(enProType parentType) {
  std::vector<ChildClass> rules = registry().childClasses;
  std::erase_if(rules, [&](const ChildClass& rule) { return rule.parentType != parentType; });
  return rules;
}

std::string rkGetClassDescription(enProType type) {
  // A caption may name a role below one parent; the rule for the type below itself names the type.
  const ChildClass* rule = rkGetChildClass(type, type);
  if (!rule) rule = rkGetElementClass(type);
  return rule ? rule->caption : CAllgProdaten::getStringBauelement(type);
}

int rkAddModulBitmap(int bitmapId, int imageCount) {
  std::vector<TreeImageStrip>& strips = registry().treeImages;
  // Strips are numbered without gaps: after strips of 3 and 5 images, which begin at 0 and 3, the
  // next begins at 8.
  const int first = strips.empty() ? 0 : strips.back().firstIndex + strips.back().count;
  strips.push_back({bitmapId, first, imageCount});
  return first;
}

const std::vector<TreeImageStrip>& rkGetTreeImageStrips() { return registry().treeImages; }

void rkShutDown() {
  // Runs while the registrations are still in place; they are dropped only afterwards.
  rkNewProject();
  registry() = {};
}

}  // namespace ravo
