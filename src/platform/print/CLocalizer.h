#pragma once

#include <string>
#include <string_view>

namespace ravo {

/// Finds the translated version of a data file: it lies beside the German one, in a folder named after its
/// language.
class CLocalizer {
 public:
  static CLocalizer& instance();

  /// The path itself when there is no version for the current language.
  std::string GetLocalizedFileEx(std::string_view path) const;

  /// Such as "en"; empty for German.
  void setLanguage(std::string language) { language_ = std::move(language); }

 private:
  std::string language_;
};

}  // namespace ravo
