#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/common/Format.h"

namespace ravo {

/// SVG text that is being written, line by line in drawing order. It escapes nothing: a name goes in through
/// getPlanName(), any other foreign text through escapeXml().
class SvgZeilen {
 public:
  /// Appends one line, formatted like formatText().
  template <class... Argumente>
  void schreibe(std::string_view format, const Argumente&... argumente) {
    zeilen_.push_back(formatText(format, argumente...));
  }
  void haengeAn(const std::vector<std::string>& zeilen) {
    zeilen_.insert(zeilen_.end(), zeilen.begin(), zeilen.end());
  }
  void haengeAn(const SvgZeilen& andere) { haengeAn(andere.zeilen_); }
  void schliesseGruppe() { zeilen_.emplace_back("</g>"); }
  void schliesseLink() { zeilen_.emplace_back("</a>"); }

  const std::vector<std::string>& zeilen() const { return zeilen_; }

 private:
  std::vector<std::string> zeilen_;
};

}  // namespace ravo
