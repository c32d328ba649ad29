#pragma once

#include <string>

namespace ravo {

/// An arithmetic expression as catalogs write them: numbers, + - * / ^, brackets and unary minus.
class CNumString {
 public:
  explicit CNumString(std::string expression) : expression_(std::move(expression)) {}

  /// 0 for an empty or malformed expression and for a result that is not finite.
  double Value() const;
  /// The result as it is, also where it grows beyond every finite number or is no number at all, as a
  /// division by zero gives; 0 for an empty or malformed expression.
  double RawValue() const;

 private:
  std::string expression_;
};

}  // namespace ravo
