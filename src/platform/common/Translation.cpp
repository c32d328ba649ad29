#include "platform/common/Translation.h"

namespace ravo {

CTranslationModule& CTranslationModule::instance() {
  static CTranslationModule module;
  return module;
}

std::string CTranslationModule::TranslateText(std::string_view source) const {
  if (const auto found = table_.find(source); found != table_.end()) return found->second;
  if (source.starts_with('@')) {
    if (const std::size_t end = source.find('@', 1); end != std::string_view::npos)
      source.remove_prefix(end + 1);
  }
  return std::string(source);
}

std::string tr(std::string_view source) { return CTranslationModule::instance().TranslateText(source); }

}  // namespace ravo
