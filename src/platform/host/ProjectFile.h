#pragma once

#include <string>
#include <string_view>

#include "platform/common/Status.h"

// The project file; docs/project-format.md describes it.

namespace ravo {

/// Replaces the current project and recalculates. A file that cannot be read is refused whole, with place
/// and reason, and the current project stays as it was.
Status rkLoadProject(std::string_view path);
Status rkLoadProjectText(std::string_view text);

/// Whether the file would be read again: loading refuses ids and numbers beyond ProjectFormat::kHighestId.
Status rkCheckProjectFitsItsFile();
/// A failure leaves the old file whole, as does a project that does not fit its file.
Status rkSaveProject(std::string_view path);
/// What rkSaveProject() writes.
std::string rkProjectText();

}  // namespace ravo
