#include <dlfcn.h>

#include "platform/host/Registry.h"
#include "support/ProjectTest.h"

namespace ravo {
namespace {

using Module = ProjectTest;

TEST_F(Module, IsLoadedAtRunTimeAndReachedThroughItsOneExport) {
  // Never closed: the project's objects run the library's code until the fixture has gone.
  void* library = dlopen(RAVO_MODULE, RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(library, nullptr) << dlerror();
  const auto entry = reinterpret_cast<ModuleEntry>(dlsym(library, kModuleEntryName));
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(dlsym(library, "_ZN4ravo7ravoAppEv"), nullptr) << "ravo::ravoApp() is exported";

  CRkExtensionModule* module = entry();
  EXPECT_EQ(module->moduleId, 592);
  EXPECT_EQ(entry(), module);

  // Module and host see one and the same project.
  module->initModul();
  EXPECT_NE(root().getElex("RAVOGLOBALSETTINGS"), nullptr);
}

}  // namespace
}  // namespace ravo
