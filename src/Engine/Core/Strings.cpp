/*
 * Splits, trims, replaces, re-cases and parses text independently of the locale. Split and Trim
 * return views, so the caller's text must outlive them; the others return strings or numbers of
 * their own.
 */
#include "Engine/Core/Strings.h"

#include <charconv>
#include <cmath>

namespace Engine {
namespace {

std::string ShiftLetters(std::string_view text, char from, char to) {
  constexpr int kLetters = 26;
  std::string result(text);
  for (char& c : result) {
    // Bytes outside the 26 letters pass unchanged, so UTF-8 sequences stay whole.
    if (c >= from && c < from + kLetters) c = static_cast<char>(c - from + to);
  }
  return result;
}

template <class Number, class... Base>
std::optional<Number> Parse(std::string_view text, Base... base) {
  Number number{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number, base...);
  // Stopping early counts as failure: "12px", empty text and numbers out of range give nothing.
  if (error != std::errc() || stop != end) return std::nullopt;
  return number;
}

}  // namespace

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (size_t at = text.find(separator); at != text.npos; at = text.find(separator)) {
    pieces.push_back(text.substr(0, at));
    text.remove_prefix(at + 1);
  }
  // What follows the last separator is a piece even when empty: "a,,b" gives three pieces, and
  // empty text gives one.
  pieces.push_back(text);
  return pieces;
}

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == text.npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // An empty `from` would be found at 0 forever. Inserted text is not searched again, as only the
  // remainder of `text` is.
  for (size_t at = text.find(from); at != text.npos && !from.empty(); at = text.find(from)) {
    result.append(text.substr(0, at)).append(to);
    text.remove_prefix(at + from.size());
  }
  return result.append(text);
}

std::string ToLower(std::string_view text) { return ShiftLetters(text, 'A', 'a'); }

std::string ToUpper(std::string_view text) { return ShiftLetters(text, 'a', 'A'); }

std::optional<int64_t> ParseInteger(std::string_view text, int base) { return Parse<int64_t>(text, base); }

std::optional<double> ParseReal(std::string_view text) {
  const std::optional<double> number = Parse<double>(text);
  // from_chars also accepts "inf" and "nan", which are refused here.
  return number && std::isfinite(*number) ? number : std::nullopt;
}

}  // namespace Engine
