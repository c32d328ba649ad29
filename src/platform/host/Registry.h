#pragma once

#include <string>
#include <vector>

#include "platform/host/ProType.h"

// What modules tell the host at start-up. Registrations outlive every project.

namespace ravo {

class CRkExtensionModule;

/// A module as the host lists it.
struct CRkModuleItem {
  std::string longCaption;
  std::string shortCaption;
  int moduleId = 0;
  /// Id of the module's icon among its resources.
  int bitmapId = 0;
  CRkExtensionModule* module = nullptr;

  /// Whether the module takes part in recalculations: from its registration on.
  bool getIsAktiv() const;
};

/// The interface through which the host calls a module.
class CRkExtensionModule {
 public:
  virtual ~CRkExtensionModule() = default;

  /// Registers everything. Called once.
  virtual void initModul() = 0;
  virtual void ladeKataloge(bool force) = 0;
  /// Loads the catalogs again when Ctrl and Shift are held.
  virtual void pruefeKatalogNeuladen() = 0;
  /// Registers the module's print items.
  virtual void definiereDruckausgaben() = 0;
  /// Writes the module's rows through CStListeManager, unless `skip` is set.
  virtual bool uebergebeStueckliste(bool skip) = 0;

  int moduleId = 0;
  unsigned flags = 0;
  std::string interfaceName;
  CRkModuleItem moduleItem;
  /// Index of the module's first tree image.
  int treeImageBase = 0;
};

/// The one symbol that a module exports, and its type.
inline constexpr const char* kModuleEntryName = "_TelvarRKFunc10";
using ModuleEntry = CRkExtensionModule* (*)();

struct CRkPageInfo {
  int moduleId = 0;
  /// A building level (ProType::Any for the project) or an element type.
  enProType type{};
  std::string title;
  PageClass pageClass;
};

/// The pages of one module for one type, titled after the first of them.
struct PageGroup {
  int moduleId = 0;
  enProType type{};
  std::string title;
  std::vector<CRkPageInfo> pages;
};

/// "An element of `parentType` can hold one of `childType`", and how to make that child.
struct ChildClass {
  enProType parentType{};
  enProType childType{};
  ElementClass elementClass;
  std::string key;
  std::string caption;
};

/// A strip of 16 x 16 tree images among a module's resources.
struct TreeImageStrip {
  int bitmapId = 0;
  int firstIndex = 0;
  int count = 0;
};

/// Called with the element that the user has selected, before its pages are shown.
using SelectionCallback = void (*)(CProElement& selected);

void rkRegisterModul(const CRkModuleItem& item);
const std::vector<CRkModuleItem>& rkGetModules();
/// The heading of a module's messages about one element: a format with one %s for the element's name.
std::string GetModulText(int moduleId);

void rkAddPage(CRkPageInfo page);
/// The entries may be changed.
std::vector<PageGroup>& rkGetPageGroups();
/// Also takes classes that were never registered.
void rkSetPageVisible(const PageClass& pageClass, bool visible);
/// Runs the selection callbacks and gives the visible pages of the element.
std::vector<CRkPageInfo> rkGetPagesFor(CProElement& element);
void rkRegisterCallback(SelectionCallback callback);

/// Attaches an object of the class to every element of the level, present and future. Room templates
/// count as rooms.
void rkAddElexClass(enProType level, ElexClass elexClass);
/// Gives the element those objects of its level that it lacks.
void rkAttachElexes(CProElement& element);

void rkDefineChildClass(ChildClass rule);
const ChildClass* rkGetChildClass(enProType parentType, enProType childType);
/// The first rule for that type of child, whatever its parent.
const ChildClass* rkGetElementClass(enProType type);
std::vector<ChildClass> rkGetChildClasses(enProType parentType);
/// What the user calls an element of that type.
std::string rkGetClassDescription(enProType type);

/// Returns the index of the strip's first image.
int rkAddModulBitmap(int bitmapId, int imageCount);
const std::vector<TreeImageStrip>& rkGetTreeImageStrips();

/// Closes the project and forgets all registrations, before the modules are unloaded.
void rkShutDown();

}  // namespace ravo
