/*
 * Evaluates an expression while parsing it, without building a tree. Comparison, Sum, Product and
 * Operand call one another from the loosest binding to the tightest, and each takes its text off
 * the front of rest_; a bracket leads from Operand back to Comparison. A bad operand only sets
 * malformed_, and Result decides at the end whether the number counts, so valueOf may be called
 * for names in a text that turns out malformed.
 */
#include "Engine/Core/Arithmetic.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "Engine/Core/Strings.h"

namespace Engine {
namespace {

// Also bounds the recursion, since each nested bracket or minus sign uses up a character.
constexpr size_t kLongestExpression = 500;

/// Recursive descent, one function a precedence level.
class Calculator {
 public:
  Calculator(std::string_view text, const std::function<double(std::string_view)>& valueOf)
      : rest_(text), valueOf_(valueOf) {}

  std::optional<double> Result() {
    const double result = Comparison();
    // Text left over is an error: 1 < 2 < 3 stops before the second comparison. A division by zero
    // is not caught where it happens, but an infinite or NaN end result is turned away here.
    if (malformed_ || !Trim(rest_).empty() || !std::isfinite(result)) return std::nullopt;
    return result;
  }

 private:
  bool Take(std::string_view token) {
    rest_ = Trim(rest_);
    if (!rest_.starts_with(token)) return false;
    rest_.remove_prefix(token.size());
    return true;
  }

  std::string_view TakeFirst(size_t length) {
    const std::string_view taken = rest_.substr(0, length);
    rest_.remove_prefix(taken.size());
    return taken;
  }

  double Comparison() {
    const double left = Sum();
    if (Take("==")) return left == Sum();
    if (Take("<")) return left < Sum();
    if (Take(">")) return left > Sum();
    return left;
  }

  double Sum() {
    for (double sum = Product();;) {
      if (Take("+")) {
        sum += Product();
      } else if (Take("-")) {
        sum -= Product();
      } else {
        return sum;
      }
    }
  }

  double Product() {
    for (double product = Operand();;) {
      if (Take("*")) {
        product *= Operand();
      } else if (Take("//")) {
        product = std::floor(product / Operand());
      } else if (Take("/")) {
        product /= Operand();
      } else if (Take("%")) {
        product = std::fmod(product, Operand());
      } else {
        return product;
      }
    }
  }

  double Operand() {
    if (Take("-")) return 0 - Operand();
    if (Take("(")) {
      const double inner = Comparison();
      malformed_ |= !Take(")");
      return inner;
    }
    // The failed Take calls above have already trimmed rest_, so a name or number starts right at
    // its front.
    if (const size_t length = NameLength(rest_)) return valueOf_(TakeFirst(length));
    const std::optional<double> number = ParseReal(TakeFirst(rest_.find_first_not_of("0123456789.")));
    malformed_ |= !number;
    return number.value_or(0);
  }

  std::string_view rest_;
  const std::function<double(std::string_view)>& valueOf_;
  bool malformed_ = false;
};

}  // namespace

size_t NameLength(std::string_view text) {
  if (text.empty() || !std::isalpha(static_cast<unsigned char>(text[0]))) return 0;
  // The cast to unsigned char matters, because the ctype functions are undefined for negative
  // values. An underscore ends a name.
  return std::ranges::find_if(text, [](unsigned char c) { return !std::isalnum(c); }) - text.begin();
}

std::optional<double> Calculate(std::string_view expression, const std::function<double(std::string_view)>& valueOf) {
  if (expression.size() > kLongestExpression) return std::nullopt;
  return Calculator(expression, valueOf).Result();
}

}  // namespace Engine
