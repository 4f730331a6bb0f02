#pragma once

#include <istream>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Value.h"

namespace Playtest {

/// A line of the script that did not hold.
class Failure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
  Failure(std::string_view expected, std::string_view found);
};

/// One command of a script, without its comment.
struct Line {
  int number = 0;
  std::string text;
  /// The included file that the line comes from; empty for the script itself.
  std::string file;
};

/// The lines of a script, with each `include FILE` replaced by the lines of that file, which is found beside the file
/// that includes it (beside `folder` for the script itself).
std::vector<Line> ReadScript(std::istream& stream, const std::string& folder);

/// Whether a value is what a script expects. Of a record only the fields given count, and 1 is 1.0.
bool Matches(const Engine::Value& expected, const Engine::Value& found);

/// Takes the words of a line from left to right. Asking for one that is not there throws a `Failure`.
class Words {
 public:
  explicit Words(std::string_view text);

  bool AtEnd() const { return rest_.empty(); }
  void ExpectEnd() const;
  bool NextIsQuoted() const { return rest_.starts_with('"'); }

  /// Takes the phrase if the line goes on with it.
  bool Take(std::string_view phrase);
  /// Without its quotes, if it has any.
  std::string Word();
  double Number();
  double NumberOr(double fallback) { return AtEnd() ? fallback : Number(); }
  int Integer();
  /// True for the first choice and false for the second.
  bool Either(std::string_view first, std::string_view second);
  /// The rest of the line, without quotes if it is one quoted word.
  std::string Text();
  Engine::Value Json();

 private:
  std::string_view Advance(size_t length);

  std::string_view rest_;
};

}  // namespace Playtest
