/*
 * Turns tagged text into a flat list of characters that each carry their own style. `ParseMarkup`
 * walks the text once and offers what stands between angle brackets to `OpenTags`, which either
 * changes its state or refuses it. What is refused is decoded as text and stamped with the state
 * at that point.
 */
#include "Engine/UI/Markup.h"

#include "Engine/Core/Codec.h"
#include "Engine/Core/Strings.h"
#include "Engine/Render/Font.h"

namespace Engine {
namespace {

constexpr size_t kMostBytes = 16384;
constexpr size_t kLongestTag = 40;

/// The tags that are open at a point of the text.
class OpenTags {
 public:
  /// False when it is no tag of ours.
  bool Apply(std::string_view tag) {
    constexpr std::string_view kColor = "color=";
    if (tag == "b" || tag == "/b") {
      // A flag, not a count: in `<b><b>x</b>y` the y is already plain.
      bold_ = tag == "b";
    } else if (tag == "i" || tag == "/i") {
      italic_ = tag == "i";
    } else if (tag.starts_with(kColor)) {
      // An unknown name is pushed too, so that its closing tag pops this entry and not the colour
      // around it.
      colors_.push_back(ColorNamed(ReplaceAll(tag.substr(kColor.size()), "\"", "")));
    } else if (tag == "/color") {
      if (!colors_.empty()) colors_.pop_back();
    } else {
      return false;
    }
    return true;
  }

  StyledCharacter Style(char32_t code) const {
    return {code, colors_.empty() ? std::nullopt : colors_.back(), bold_, italic_};
  }

 private:
  static std::optional<Color> ColorNamed(const std::string& name) {
    try {
      return FromValue<Color>(name);
    } catch (const DataError&) {
      return std::nullopt;  // the label's own colour
    }
  }

  std::vector<std::optional<Color>> colors_;
  bool bold_ = false;
  bool italic_ = false;
};

}  // namespace

std::vector<StyledCharacter> ParseMarkup(std::string_view text, bool tags) {
  text = text.substr(0, kMostBytes);
  std::vector<StyledCharacter> characters;
  OpenTags open;
  while (!text.empty()) {
    const size_t close = tags && text[0] == '<' ? text.substr(0, kLongestTag).find('>') : text.npos;
    if (close != text.npos && open.Apply(text.substr(1, close - 1))) {
      text.remove_prefix(close + 1);
      continue;
    }
    // Searches from 1 because a `<` that was refused as a tag is text now. From 0 the run would be
    // empty and the loop would not advance.
    const std::string_view run = text.substr(0, text.find('<', 1));
    for (const char32_t code : DecodeUtf8(run)) {
      if (code >= U' ' || code == U'\n') characters.push_back(open.Style(code));
      if (code == U'\t') characters.push_back(open.Style(U' '));
    }
    text.remove_prefix(run.size());
  }
  return characters;
}

}  // namespace Engine
