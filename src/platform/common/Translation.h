#pragma once

#include <map>
#include <string>
#include <string_view>

namespace ravo {

/// Maps the German source texts to those of another language. Empty unless a table is set.
class CTranslationModule {
 public:
  using Table = std::map<std::string, std::string, std::less<>>;

  static CTranslationModule& instance();

  /// The translation, else the text itself. A leading "@comment@" for the translator is never shown.
  std::string TranslateText(std::string_view source) const;

  void setTable(Table table) { table_ = std::move(table); }

 private:
  Table table_;
};

/// Every text that the user sees passes through here.
std::string tr(std::string_view source);

}  // namespace ravo
