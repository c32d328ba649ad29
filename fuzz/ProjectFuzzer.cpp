// A project file: load it, design what is missing, make all results.

#include "Exercise.h"
#include "platform/host/ProjectFile.h"
#include "ravo/design/Projektauslegung.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace ravo;
  startModule();
  if (rkLoadProjectText({reinterpret_cast<const char*>(data), size}) && legeProjektAus({})) exerciseProject();
  return 0;
}
