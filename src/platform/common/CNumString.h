#pragma once

#include <string>

namespace ravo {

/// An arithmetic expression as catalogs write them: numbers, + - * / ^, brackets and unary minus.
class CNumString {
 public:
  explicit CNumString(std::string expression) : expression_(std::move(expression)) {}

  /// 0 for an empty or malformed expression and for a result that is not finite.
  double Value() const;

 private:
  std::string expression_;
};

}  // namespace ravo
