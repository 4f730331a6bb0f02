#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Engine/Render/Bitmap.h"

namespace Engine {

/// The characters of a UTF-8 text. A malformed byte becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);

/// One character as white pixels.
struct GlyphBitmap {
  Bitmap bitmap;
  /// From the pen on the baseline to the top left corner, rightwards and upwards.
  int left = 0, top = 0;
};

/// A typeface. Its measures grow in step with `size`, the height of an em in any unit, so text is laid out the same in
/// every window. `DrawList::Glyph` and `DrawList::Text` draw it. A character that it lacks is measured and drawn from
/// the first installed fallback typeface that has it, on the same baseline and with capitals of the same height; its
/// line stays as tall as the main typeface's.
class Font {
 public:
  /// These throw when the typeface is not installed.
  static const Font& Regular();
  static const Font& Bold();
  static const Font& Get(bool bold) { return bold ? Bold() : Regular(); }

  ~Font();

  /// How far a line reaches above and below its baseline; both are positive.
  float Ascent(float size) const;
  float Descent(float size) const;
  float LineHeight(float size) const { return Ascent(size) + Descent(size); }
  float CapHeight(float size) const;

  /// Whether it or one of its fallbacks draws the character.
  bool Has(char32_t character) const;
  float Advance(char32_t character, float size) const;
  /// What to add to the pen between two characters.
  float Kerning(char32_t previous, char32_t next, float size) const;
  /// Of one line of UTF-8.
  float Width(std::string_view text, float size) const;

  /// `spread` fattens the character by that many pixels all round.
  GlyphBitmap Rasterize(char32_t character, int pixelSize, float spread) const;

 private:
  struct Face;

  Font(std::string_view file, bool bold);

  std::unique_ptr<Face> face_;
};

}  // namespace Engine
