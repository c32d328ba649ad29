// Stands in for libFuzzer in ordinary builds: runs the target once on each file given.

#include <iostream>

#include "Exercise.h"
#include "platform/common/Files.h"

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    std::cout << argv[i] << std::endl;
    std::string input;
    if (!ravo::readFile(argv[i], input)) return 1;
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
  }
}
