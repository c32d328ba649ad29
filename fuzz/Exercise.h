#pragma once

#include <cstddef>
#include <cstdint>

// What the fuzz targets share.

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace ravo {

/// Registers the module and silences its message boxes, the first time. Starts an empty project.
void startModule();

/// Makes every result of the current project: reports, plans and parts list. Aborts when the project, once
/// saved, would be refused.
void exerciseProject();

}  // namespace ravo
