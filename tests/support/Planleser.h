#pragma once

#include <string>
#include <string_view>
#include <vector>

// Reads the SVG text of a plan, in which every element has a line of its own.

namespace ravo {

/// The lines that hold the text.
std::vector<std::string> zeilenMit(std::string_view svg, std::string_view text);
/// The points ("d") of each path of a duct run, in the order written. `strang` is "57" or "12@Fortluft".
std::vector<std::string> strangpfade(std::string_view svg, std::string_view strang);
/// The transform of each group with that id which has one.
std::vector<std::string> gruppenlagen(std::string_view svg, std::string_view id);
/// What an XML parser objects to, and numbers that are not finite; empty for a sound plan.
std::string maengel(std::string_view svg);

}  // namespace ravo
