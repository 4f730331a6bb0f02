/*
 * Reads JSON text into a tree of JSONObject values by recursive descent. Parser holds a view of
 * the unread text, which shrinks from the front, and a success flag that goes from true to false
 * and never back. ParseValue peeks at the next token and hands over to a method that consumes that
 * token itself. Objects and lists call ParseValue again for their members, one level deeper.
 * Reading stops after the first complete value, and whatever follows it is not looked at. A JSON
 * null and most failures both come back as nullptr, so the flag is what tells them apart.
 */
#include <unordered_map>

#include "Engine/Core/Strings.h"
#include "Game/Foundation/Json/ExJSON.h"

namespace ExJSON {
namespace {

using Ptr = JSONObject::Ptr;

// TOKEN_NONE stands both for the end of the text and for a character that starts no token.
enum Token {
  TOKEN_NONE,
  TOKEN_CURLY_OPEN,
  TOKEN_CURLY_CLOSE,
  TOKEN_SQUARED_OPEN,
  TOKEN_SQUARED_CLOSE,
  TOKEN_COLON,
  TOKEN_COMMA,
  TOKEN_STRING,
  TOKEN_NUMBER,
  TOKEN_TRUE,
  TOKEN_FALSE,
  TOKEN_NULL
};

constexpr std::pair<std::string_view, Token> kSpellings[] = {
    {"{", TOKEN_CURLY_OPEN}, {"}", TOKEN_CURLY_CLOSE}, {"[", TOKEN_SQUARED_OPEN}, {"]", TOKEN_SQUARED_CLOSE},
    {":", TOKEN_COLON},      {",", TOKEN_COMMA},       {"\"", TOKEN_STRING},      {"true", TOKEN_TRUE},
    {"false", TOKEN_FALSE},  {"null", TOKEN_NULL}};

void AppendUtf8(std::string& text, char32_t code) {
  constexpr unsigned kLeadMarks[] = {0x00, 0xC0, 0xE0, 0xF0};
  // Counts the bytes after the lead. U+20AC passes two of the three limits, so it becomes the lead
  // 0xE2 and the followers 0x82 and 0xAC.
  const int followers = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
  text += static_cast<char>(kLeadMarks[followers] | code >> 6 * followers);
  for (int i = followers - 1; i >= 0; --i) text += static_cast<char>(0x80 | (code >> 6 * i & 0x3F));
}

/// "12-" is -12.
std::string WithSignInFront(std::string_view number) {
  // A trailing plus is dropped, so "12+" is 12. A number that already starts with a minus is left
  // alone.
  if (number.starts_with('-') || !(number.ends_with('-') || number.ends_with('+'))) return std::string(number);
  return (number.ends_with('-') ? "-" : "") + std::string(number.substr(0, number.size() - 1));
}

class Parser {
 public:
  explicit Parser(std::string_view text) : rest_(text) {}

  bool Succeeded() const { return success_; }

  // `depth` counts the containers around this value. The limit bounds the recursion, so deeply
  // nested input fails instead of exhausting the stack.
  Ptr ParseValue(int depth) {
    switch (const Token token = LookAhead()) {
      case TOKEN_STRING:
        return ParseString();
      case TOKEN_NUMBER:
        return ParseNumber();
      case TOKEN_CURLY_OPEN:
        return depth < kMaxDepth ? ParseObject(depth + 1) : Fail();
      case TOKEN_SQUARED_OPEN:
        return depth < kMaxDepth ? ParseList(depth + 1) : Fail();
      case TOKEN_TRUE:
      case TOKEN_FALSE:
      case TOKEN_NULL:
        NextToken();
        return token == TOKEN_NULL ? nullptr : JSONObject::Wrap(token == TOKEN_TRUE);
      default:
        return Fail();
    }
  }

 private:
  // The flag is never set back, so one failure deep in the tree fails the whole decode.
  Ptr Fail(Ptr partial = nullptr) {
    success_ = false;
    return partial;
  }

  /// Up to `count` characters.
  std::string_view Take(size_t count) {
    // substr cuts `count` to what is left, so the npos of a search that found nothing takes all
    // the rest. remove_prefix has no such limit and needs the real size.
    const std::string_view taken = rest_.substr(0, count);
    rest_.remove_prefix(taken.size());
    return taken;
  }

  void SkipWhitespace() { Take(rest_.find_first_not_of(" \t\n\r")); }

  Token NextToken() {
    SkipWhitespace();
    for (const auto& [spelling, token] : kSpellings) {
      if (!rest_.starts_with(spelling)) continue;
      Take(spelling.size());
      return token;
    }
    // At the end of the text Take gives an empty view, the search finds nothing and the result is
    // TOKEN_NONE.
    return Take(1).find_first_of("-0123456789") == 0 ? TOKEN_NUMBER : TOKEN_NONE;
  }

  // Reads from a temporary parser over the same text, so this one keeps its place.
  Token LookAhead() const { return Parser(rest_).NextToken(); }

  /// Moves past any commas. False at the closing bracket, which it also moves past, and after a failure.
  bool HasMember(Token closing) {
    while (LookAhead() == TOKEN_COMMA) NextToken();
    // TOKEN_NONE can never become a member, so an unclosed container ends here instead of looping.
    // Runs of commas count as one and a trailing one is allowed: "[1,,2,]" holds 1 and 2.
    if (LookAhead() == TOKEN_NONE) Fail();
    if (LookAhead() != closing) return success_;
    NextToken();
    return false;
  }

  Ptr ParseObject(int depth) {
    // Consumes the bracket that ParseValue has only peeked at.
    NextToken();
    JSONObject::Dictionary entries;
    std::unordered_map<std::string, size_t> places;
    while (HasMember(TOKEN_CURLY_CLOSE)) {
      const Ptr key = ParseString();
      // The flag is tested before the key is used, because a failed ParseString can return
      // nullptr.
      if (!success_ || NextToken() != TOKEN_COLON) return Fail();
      // A repeated key keeps its first place and takes its last value: {"a":1,"b":2,"a":3} gives a
      // = 3, then b = 2.
      const auto [place, isNew] = places.emplace(key->ToText(), entries.size());
      if (isNew) entries.emplace_back(key->ToText(), nullptr);
      entries[place->second].second = ParseValue(depth);
    }
    return success_ ? JSONObject::Wrap(std::move(entries)) : nullptr;
  }

  Ptr ParseList(int depth) {
    NextToken();
    JSONObject::List items;
    while (HasMember(TOKEN_SQUARED_CLOSE)) items.push_back(ParseValue(depth));
    return success_ ? JSONObject::Wrap(std::move(items)) : nullptr;
  }

  Ptr ParseString() {
    // The two texts run in parallel: the escape letter at one index stands for the character at
    // the same index below.
    constexpr std::string_view kEscapes = "\"\\/bfnrt";
    constexpr std::string_view kEscaped = "\"\\/\b\f\n\r\t";
    SkipWhitespace();
    Take(1);
    std::string text;
    while (true) {
      text += Take(rest_.find_first_of("\"\\"));
      if (Take(1) == "\"") return JSONObject::Wrap(std::move(text));
      // Reached after a backslash with nothing behind it, and also when the closing quote is
      // missing and the text has run out.
      if (rest_.empty()) return Fail();
      const char escape = Take(1)[0];
      if (const size_t known = kEscapes.find(escape); known != std::string_view::npos) text += kEscaped[known];
      if (escape != 'u') {
        SkipRestOfCharacter(escape);  // an unknown escape drops its character, all of it
        continue;
      }

      if (rest_.size() < kCodeDigits) return Fail();
      const std::optional<char32_t> unit = TakeCodeUnit();
      // Four characters that are no hex number fail with an empty text, while a text that is too
      // short fails with nullptr.
      if (!unit) return Fail(JSONObject::Wrap(""));
      const std::optional<char32_t> code = CompleteCharacter(*unit);
      if (!code) return Fail();
      AppendUtf8(text, *code);
    }
  }

  /// Moves past the bytes that follow `lead` in its UTF-8 character: as many as its lead says, or fewer when the
  /// character is cut short.
  void SkipRestOfCharacter(char lead) {
    const auto byte = static_cast<unsigned char>(lead);
    const size_t followers = byte >= 0xF8 ? 0 : byte >= 0xF0 ? 3 : byte >= 0xE0 ? 2 : byte >= 0xC0 ? 1 : 0;
    size_t taken = 0;
    // Stops at the first byte that is no follower, so a cut-off character cannot swallow the
    // closing quote.
    while (taken < followers && taken < rest_.size() && (static_cast<unsigned char>(rest_[taken]) & 0xC0) == 0x80) {
      ++taken;
    }
    Take(taken);
  }

  std::optional<char32_t> TakeCodeUnit() {
    const std::string_view digits = Engine::Trim(Take(kCodeDigits));
    // Signs are refused here, so "-041" is no code unit however ParseInteger treats them.
    if (digits.find_first_of("+-") != std::string_view::npos) return std::nullopt;
    return Engine::ParseInteger(digits, 16);
  }

  /// A high surrogate needs the low one that follows it. Either alone is no character.
  std::optional<char32_t> CompleteCharacter(char32_t unit) {
    if (unit < 0xD800 || unit > 0xDFFF) return unit;
    if (unit >= 0xDC00 || Take(2) != "\\u") return std::nullopt;
    // The 0 for an unreadable unit lies outside the low range and fails in the next check.
    const char32_t low = TakeCodeUnit().value_or(0);
    if (low < 0xDC00 || low > 0xDFFF) return std::nullopt;
    // D83D and DE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600.
    return 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
  }

  Ptr ParseNumber() {
    SkipWhitespace();
    const std::string number = WithSignInFront(Take(rest_.find_first_not_of("0123456789+-.eE")));
    // The spelling decides the type: "1" is an integer, "1.0" and "1e3" are reals.
    if (number.find_first_of(".eE") != std::string::npos) return NumberOrZero(Engine::ParseReal(number));
    return NumberOrZero(Engine::ParseInteger(number));
  }

  template <class T>
  Ptr NumberOrZero(std::optional<T> number) {
    // A run of number characters that does not parse, such as "1-2", gives a zero of its type and
    // fails the decode.
    return number ? JSONObject::Wrap(*number) : Fail(JSONObject::Wrap(T()));
  }

  static constexpr size_t kCodeDigits = 4;

  std::string_view rest_;
  bool success_ = true;
};

}  // namespace

// A missing text decodes as null and succeeds, while an empty one has no token and fails.
Ptr JsonDecode(std::optional<std::string_view> json, bool& success) {
  Parser parser(json.value_or("null"));
  Ptr value = parser.ParseValue(0);
  success = parser.Succeeded();
  return value;
}

// Drops the flag, so a caller cannot tell a nullptr for null from one for a failure.
Ptr JsonDecode(std::optional<std::string_view> json) {
  bool success = false;
  return JsonDecode(json, success);
}

}  // namespace ExJSON
