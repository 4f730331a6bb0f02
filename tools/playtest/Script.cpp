/*
 * Reads a script into a flat list of commands, and gives the means to take one command apart and
 * to compare values. Comments, word ends and quoted text all rest on one search that skips quotes,
 * so a blank or a `#` inside quotes is plain text. `Words` then eats its line from the left, and
 * what does not fit is thrown as a `Failure`.
 */
#include "Script.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <fmt/format.h>

#include "Engine/Core/Json.h"
#include "Engine/Core/Strings.h"

namespace Playtest {
namespace {

/// The place of the first `wanted` outside quotes for which `counts` holds; the length when there is none.
template <class Predicate>
size_t FindUnquoted(std::string_view text, char wanted, Predicate counts) {
  bool quoted = false;
  for (size_t i = 0; i < text.size(); ++i) {
    // Skips the escaped character, so `"a\"b" c` has a first word of 6 characters and not 4.
    if (quoted && text[i] == '\\') {
      ++i;
    } else if (text[i] == '"') {
      quoted = !quoted;
    } else if (!quoted && text[i] == wanted && counts(i)) {
      return i;
    }
  }
  return text.size();
}

size_t WordLength(std::string_view text) {
  return FindUnquoted(text, ' ', [](size_t) { return true; });
}

std::string_view WithoutComment(std::string_view text) {
  // A `#` starts a comment only at the start or after a blank, so `a#1 # note` keeps `a#1`.
  return text.substr(0, FindUnquoted(text, '#', [&](size_t at) { return at == 0 || std::isspace(text[at - 1]); }));
}

bool IsNumber(const Engine::Value& value) {
  return value.GetKind() == Engine::Value::Kind::Integer || value.GetKind() == Engine::Value::Kind::Real;
}

}  // namespace

Failure::Failure(std::string_view expected, std::string_view found)
    : std::runtime_error(fmt::format("expected {}, found {}", expected, found)) {}

namespace {

// Deep enough for any sensible nesting, and shallow enough to stop a file that includes itself.
constexpr int kDeepestInclude = 8;

void ReadInto(std::vector<Line>& lines, std::istream& stream, const std::filesystem::path& folder,
              const std::string& file, int depth) {
  int number = 0;
  for (std::string text; std::getline(stream, text);) {
    // Blank and comment lines count too, so that the number is the one an editor shows.
    ++number;
    const std::string_view command = Engine::Trim(WithoutComment(text));
    Words words(command);
    if (!words.Take("include")) {
      if (!command.empty()) lines.push_back({number, std::string(command), file});
      continue;
    }
    // An absolute path replaces the folder, as `/` does for paths.
    const std::filesystem::path included = folder / words.Text();
    const std::string where = fmt::format("{}line {}: ", file.empty() ? "" : file + ":", number);
    // The script itself has depth 0, so files may nest eight deep below it, and an `include` in
    // the eighth is refused.
    if (depth == kDeepestInclude) throw std::runtime_error(where + "includes nested too deep");
    std::ifstream input(included);
    if (!input) throw std::runtime_error(where + "cannot read " + included.string());
    ReadInto(lines, input, included.parent_path(), included.string(), depth + 1);
  }
}

}  // namespace

std::vector<Line> ReadScript(std::istream& stream, const std::string& folder) {
  std::vector<Line> lines;
  ReadInto(lines, stream, folder, "", 0);
  return lines;
}

bool Matches(const Engine::Value& expected, const Engine::Value& found) {
  // Lists must agree in length and order, but a record inside one may still have more fields than
  // expected.
  if (expected.IsList() && found.IsList()) return std::ranges::equal(expected.Items(), found.Items(), Matches);
  if (expected.IsMap() && found.IsMap()) {
    // One-sided: `{"a":1}` matches a found `{"a":1,"b":2}`, but not the other way round.
    return std::ranges::all_of(expected.Entries(), [&](const auto& entry) {
      return found.Find(entry.first) && Matches(entry.second, found[entry.first]);
    });
  }
  return IsNumber(expected) && IsNumber(found) ? expected.AsDouble() == found.AsDouble() : expected == found;
}

// Only a view is kept, so the text must outlive the `Words`.
Words::Words(std::string_view text) : rest_(Engine::Trim(text)) {}

void Words::ExpectEnd() const {
  if (!AtEnd()) throw Failure("the end of the line", fmt::format("'{}'", rest_));
}

bool Words::Take(std::string_view phrase) {
  // Works on a copy, so a phrase that fits only in part takes nothing.
  Words ahead = *this;
  for (const std::string_view word : Engine::Split(phrase, ' ')) {
    if (ahead.Advance(WordLength(ahead.rest_)) != word) return false;
  }
  *this = ahead;
  return true;
}

std::string Words::Word() {
  if (AtEnd()) throw Failure("another word", "the end of the line");
  const std::string_view word = Advance(WordLength(rest_));
  // A quoted word is read as a JSON string, which also resolves its escapes.
  return word.starts_with('"') ? Engine::ParseJson(word).AsText() : std::string(word);
}

double Words::Number() { return Engine::Value(Word()).AsDouble(); }

int Words::Integer() { return Engine::Value(Word()).AsInt(); }

bool Words::Either(std::string_view first, std::string_view second) {
  const std::string word = Word();
  if (word != first && word != second) throw Failure(fmt::format("'{}' or '{}'", first, second), "'" + word + "'");
  return word == first;
}

std::string Words::Text() {
  // `"two words"` is one word and loses its quotes, while `say "hi" now` is kept as written. An
  // empty rest counts as one word too, and so throws in `Word`.
  const bool oneWord = WordLength(rest_) == rest_.size();
  return oneWord ? Word() : std::string(Advance(rest_.size()));
}

Engine::Value Words::Json() { return Engine::ParseJson(Advance(rest_.size())); }

std::string_view Words::Advance(size_t length) {
  const std::string_view taken = rest_.substr(0, length);
  // Trimmed at once, so that `rest_` is either empty or begins with the next word, as `AtEnd` and
  // `NextIsQuoted` expect.
  rest_ = Engine::Trim(rest_.substr(taken.size()));
  return taken;
}

}  // namespace Playtest
