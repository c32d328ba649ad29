#pragma once

#include <optional>
#include <string>

namespace ravo {

/// Asks the user for a file.
struct CFileDialog {
  enum class Mode { Open, Save };

  Mode mode = Mode::Open;
  std::string title;
  std::string initialName;
  /// "Description (*.a *.b)".
  std::string filter;
  /// Without the point. It is added to a name that has none before the user is asked about overwriting.
  std::string defaultExtension;
  /// Off for a caller that never overwrites a file.
  bool confirmOverwrite = true;

  /// The chosen path; nothing when the user cancels.
  std::optional<std::string> DoModal() const;
};

}  // namespace ravo
