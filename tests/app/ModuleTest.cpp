#include <dlfcn.h>

#include "platform/common/Text.h"
#include "platform/host/Registry.h"
#include "support/Process.h"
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
  // What the library defines for others to link against: the entry and nothing else.
  const ProcessResult symbols =
      runProgram({"nm", "--dynamic", "--defined-only", "--format=just-symbols", RAVO_MODULE});
  ASSERT_EQ(symbols.status, 0) << symbols.errors;
  EXPECT_EQ(trim(symbols.output), kModuleEntryName);

  CRkExtensionModule* module = entry();
  EXPECT_EQ(module->moduleId, 592);
  EXPECT_EQ(entry(), module);

  // Module and host see one and the same project.
  module->initModul();
  EXPECT_NE(root().getElex("RAVOGLOBALSETTINGS"), nullptr);
}

}  // namespace
}  // namespace ravo
