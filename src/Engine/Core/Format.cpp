/*
 * Fills numbered places in a pattern and writes numbers in a small style language. The pattern is
 * consumed from the front, and each place is handed on to be looked up among the arguments and, if
 * it has a style, formatted by it. Malformed places are copied through rather than reported.
 */
#include "Engine/Core/Format.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <fmt/format.h>

#include "Engine/Core/Strings.h"

namespace Engine {
namespace {

// Bounds the padding that a style can ask for: "D5000" gives 20 digits.
constexpr int64_t kMostDigits = 20;

int CountDigits(int64_t count) { return static_cast<int>(std::clamp<int64_t>(count, 0, kMostDigits)); }

/// `place` is what stands between the braces.
std::optional<std::string> Fill(std::string_view place, std::initializer_list<Value> arguments) {
  const size_t colon = place.find(':');
  const std::optional<int64_t> index = ParseInteger(place.substr(0, colon));
  if (!index || *index < 0 || *index >= std::ssize(arguments)) return std::nullopt;

  const Value& argument = arguments.begin()[*index];
  // Text ignores a style.
  if (argument.IsText()) return argument.AsText();
  if (colon != place.npos) return FormatNumber(argument.AsDouble(), place.substr(colon + 1));
  return argument.GetKind() == Value::Kind::Real ? fmt::to_string(argument.AsDouble()) : argument.AsText();
}

}  // namespace

std::string FormatNumber(double number, std::string_view style) {
  const size_t point = std::min(style.find('.'), style.size());
  const int digits = CountDigits(style.starts_with('D') ? ParseInteger(style.substr(1)).value_or(1)
                                                        : std::ranges::count(style.substr(0, point), '0'));
  const int decimals = CountDigits(std::ranges::count(style.substr(point), '0'));

  const double scale = std::pow(10.0, decimals);
  // Rounding happens here because fmt would send an exact tie to the even digit: 2.25 in "0.0"
  // becomes 22.5, then 23, then 2.3.
  const double size = std::round(std::abs(number) * scale) / scale;
  const int width = std::max(digits + (decimals > 0 ? decimals + 1 : 0), 1);
  // The sign stands outside the width, so -7 in "D2" is "-07", and it is dropped when the number
  // rounds to zero.
  return fmt::format("{}{:0{}.{}f}", number < 0 && size > 0 ? "-" : "", size, width, decimals);
}

std::string Detail::Format(std::string_view pattern, std::initializer_list<Value> arguments) {
  std::string text;
  while (!pattern.empty()) {
    const size_t close = pattern.front() == '{' ? pattern.find('}') : pattern.npos;
    if (pattern.starts_with("{{") || pattern.starts_with("}}")) {
      text += pattern.front();
      pattern.remove_prefix(2);
    } else if (const auto filled =
                   close == pattern.npos ? std::nullopt : Fill(pattern.substr(1, close - 1), arguments)) {
      text += *filled;
      pattern.remove_prefix(close + 1);
    } else {
      // Only the brace is copied, so a valid place after it is still filled.
      text += pattern.front();
      pattern.remove_prefix(1);
    }
  }
  return text;
}

}  // namespace Engine
