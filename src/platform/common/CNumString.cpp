#include "platform/common/CNumString.h"

#include <muParser.h>

#include <cmath>
#include <unordered_map>

#include "platform/common/Text.h"

namespace ravo {
namespace {

constexpr std::size_t kMostRemembered = 50'000;

double evaluate(const std::string& expression) {
  // The parser knows more than arithmetic, and would read "1,5*2" as a list that ends with 10.
  if (expression.find_first_not_of("0123456789.eE+-*/^() \t") != std::string::npos) return 0.0;
  static mu::Parser parser;
  try {
    parser.SetExpr(expression);
    return parser.Eval();
  } catch (const mu::ParserError&) {
    return 0.0;
  }
}

}  // namespace

double CNumString::Value() const {
  const double value = RawValue();
  return std::isfinite(value) ? value : 0.0;
}

double CNumString::RawValue() const {
  if (const std::optional<double> plain = parseDouble(expression_)) return *plain;

  // Parsing takes far longer than a lookup, and every recalculation asks for the same expressions.
  static std::unordered_map<std::string, double> remembered;
  if (const auto found = remembered.find(expression_); found != remembered.end()) return found->second;
  if (remembered.size() >= kMostRemembered) remembered.clear();
  return remembered[expression_] = evaluate(expression_);
}

}  // namespace ravo
