/*
 * Maps a data file's path to its translated counterpart, looking on the disk at each call.
 */
#include "platform/print/CLocalizer.h"

#include "platform/common/Files.h"

namespace ravo {

CLocalizer& CLocalizer::instance() {
  static CLocalizer localizer;
  return localizer;
}

std::string CLocalizer::GetLocalizedFileEx(std::string_view path) const {
  if (language_.empty()) return std::string(path);
  // With "en", masks/a.txt is sought as masks/en/a.txt.
  const std::string localized = joinPath(joinPath(folderOf(path), language_), fileNameOf(path));
  return fileExists(localized) ? localized : std::string(path);
}

}  // namespace ravo
