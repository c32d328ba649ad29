#pragma once

#include <string>
#include <string_view>
#include <vector>

// Finds the pictures that a catalog brings along. A picture that is not there is an empty text.

namespace ravo {

/// The picture folder of the project's catalog, ending with a separator. Empty without a catalog.
std::string getKatalogBildordner();

/// The path of the legend of the air-volume plan.
std::string getLegendeBild();
/// The file name, not the path, of the manufacturer's logo in the folder.
std::string getLogoBild(std::string_view ordner);
/// The path of the manufacturer's logo.
std::string getBildPfadBMP();
/// The path of a picture whose name may lack its extension. A name that would leave the folder finds nothing.
std::string getBildInOrdner(std::string_view ordner, std::string_view name);

/// Full paths, without sub-folders.
std::vector<std::string> listeDateienImOrdner(std::string_view ordner);
/// The extension comes without its dot, and its case is ignored. Files that cannot be read stay.
void loescheDateienMitEndung(std::string_view ordner, std::string_view endung);

}  // namespace ravo
