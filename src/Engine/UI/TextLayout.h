#pragma once

#include <cstdint>

#include "Engine/UI/Geometry.h"
#include "Engine/UI/Markup.h"

namespace Engine {

/// All that decides where a text's characters go, besides the room.
struct TextStyle {
  float size = 28;
  /// A text that does not fit shrinks down to this share of its size, and is then cut short with an ellipsis.
  float shrink = 0.6f;
  Alignment align;
  float lineSpacing = 1;
  float letterSpacing = 0;
  bool wrap = true;
  bool bold = false;
  bool italic = false;
  bool uppercase = false;
  /// Whether tags count. Switch it off for what other players wrote.
  bool richText = true;

  bool operator==(const TextStyle&) const = default;
};

/// A text broken into lines and placed.
struct TextLayout {
  struct Glyph : StyledCharacter {
    Vec2 pen{0};
  };

  static constexpr float kUnlimited = 1e6f;

  /// How large the text is at its full size, with lines of at most `width`.
  static Vec2 Measure(std::string_view text, const TextStyle& style, float width = kUnlimited);
  static TextLayout Within(const Bounds& area, std::string_view text, const TextStyle& style);
  /// How many texts have been broken into lines so far, to measure or to place them.
  static int64_t TypesetCount();

  std::vector<Glyph> glyphs;
  /// After shrinking.
  float size = 0;
  int lineCount = 0;
  bool isCut = false;
  /// The pen after the last character.
  Vec2 end{0};
};

}  // namespace Engine
