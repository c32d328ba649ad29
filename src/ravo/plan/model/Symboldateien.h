#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace ravo {

/// The path of a file in the folder of the standard symbols and the help page.
std::string getSupportPfad(std::string_view name);

/// The symbol files that one build of a plan uses. Each is read once.
class Symboldateien {
 public:
  /// The file from its root element on, so that it can stand inside the plan and its first line begins with
  /// "<svg". Empty when it is missing, no SVG file or too large for any plan. The lines live as long as this
  /// object.
  const std::vector<std::string>& lade(const std::string& pfad);
  bool existiertDatei(const std::string& pfad) { return !lade(pfad).empty(); }

 private:
  std::unordered_map<std::string, std::vector<std::string>> dateien_;
};

}  // namespace ravo
