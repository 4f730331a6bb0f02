/*
 * Breaks a text into lines and places its glyphs. Measure and Within each build a Typesetter for
 * one call, which parses the markup once and can then break the characters at several sizes. Break
 * fills lines_ and splitWord_ for the present size_, and the other methods read them, so they must
 * follow a Break at that size. Place shrinks the text until it fits or reaches its smallest size,
 * then cuts what is still too much.
 */
#include "Engine/UI/TextLayout.h"

#include "Engine/Render/Font.h"

namespace Engine {
namespace {

constexpr float kLineHeight = 1.2f;  // in ems
constexpr float kShrinkStep = 0.94f;
constexpr float kSlack = 0.05f;  // keeps rounding from wrapping a text in a rectangle that was measured for it
constexpr char32_t kEllipsis = U'…';

// Counts the Typesetters built, so a layout that a label reuses does not add to it.
int64_t typesetCount = 0;

char32_t Capital(char32_t code) {
  // In both ranges the capital lies 32 below the small letter. The division sign sits among the
  // letters but has no capital.
  const bool isSmall = (code >= U'a' && code <= U'z') || (code >= U'à' && code <= U'þ' && code != U'÷');
  return isSmall ? code - (U'a' - U'A') : code;
}

struct Line {
  size_t begin = 0, end = 0;
};

/// Breaks one text into lines, at any size.
class Typesetter {
 public:
  Typesetter(std::string_view text, const TextStyle& style)
      : style_(style), characters_(ParseMarkup(text, style.richText)), size_(style.size) {
    ++typesetCount;
    for (StyledCharacter& character : characters_) {
      character.bold |= style.bold;
      character.italic |= style.italic;
      if (style.uppercase) character.code = Capital(character.code);
    }
  }

  Vec2 Measure(float width) {
    Break(width);
    float widest = 0;
    for (const Line& line : lines_) widest = std::max(widest, Width(line));
    return {widest, LineHeight() * static_cast<float>(lines_.size())};
  }

  TextLayout Place(const Bounds& area) {
    const Vec2 room = area.Size();
    // Each round takes 6 percent and rounds down, as in 40, 37, 34, but stops here. The last size
    // tried also goes through Fits, so lines_ matches size_ afterwards.
    const float smallest = std::max(style_.size * style_.shrink, 1.0f);
    while (!Fits(room) && size_ > smallest) size_ = std::max(std::floor(size_ * kShrinkStep), smallest);

    // One line is placed even where the height holds none. Break leaves at least one, so the
    // limits are in order.
    const size_t count = std::clamp<size_t>(LinesIn(room.y), 1, lines_.size());
    TextLayout layout{.size = size_, .lineCount = static_cast<int>(count)};
    // The free height is shared out by the alignment: with 100 of room, two lines of 24 and a
    // point.y of 0.5, the first line starts 26 below the top.
    const float top = area.max.y - (room.y - LineHeight() * static_cast<float>(count)) * (1 - style_.align.point.y);
    // Capitals sit in the middle of their line.
    float baseline = top - (LineHeight() + Font::Get(style_.bold).CapHeight(size_)) / 2;
    for (size_t i = 0; i < count; ++i, baseline -= LineHeight()) {
      PlaceLine(lines_[i], i + 1 == count && count < lines_.size(), area, baseline, layout);
    }
    return layout;
  }

 private:
  float LineHeight() const { return size_ * kLineHeight * style_.lineSpacing; }

  /// The space above the first line and below the last may stick out.
  size_t LinesIn(float height) const {
    // At size 20 and normal spacing a line is 24 high, and 4 may stick out: a height of 45 holds
    // (45 + 4) / 24, so two lines. Negative results become 0 before the cast, which would be
    // undefined for them.
    return static_cast<size_t>(std::max((height + size_ * (kLineHeight - 1)) / std::max(LineHeight(), 1.0f), 0.0f));
  }

  float Advance(size_t index) const {
    const StyledCharacter& character = characters_[index];
    const Font& font = Font::Get(character.bold);
    const bool hasNext = index + 1 < characters_.size();
    const float kerning = hasNext ? font.Kerning(character.code, characters_[index + 1].code, size_) : 0;
    return font.Advance(character.code, size_) + kerning + style_.letterSpacing;
  }

  float Width(const Line& line) const {
    float width = 0;
    for (size_t i = line.begin; i < line.end; ++i) width += Advance(i);
    return width;
  }

  bool Fits(Vec2 room) {
    const Vec2 needed = Measure(room.x);
    // Measure must run first, as it sets splitWord_. A word broken in two counts as not fitting,
    // so the text shrinks before it splits words.
    return !splitWord_ && needed.x <= room.x + kSlack && lines_.size() <= LinesIn(room.y);
  }

  void Break(float width) {
    lines_.clear();
    splitWord_ = false;
    // Including the end gives an empty text one line, and a text that ends in a line break an
    // empty last one.
    for (size_t begin = 0; begin <= characters_.size();) {
      const Line line = lines_.emplace_back(Line{begin, LineEnd(begin, style_.wrap ? width + kSlack : INFINITY)});
      const bool endsAtBlank = line.end == characters_.size() || characters_[line.end].code <= U' ';
      splitWord_ |= !endsAtBlank;
      // The blank at a break is dropped; a split word goes on with the very next character.
      begin = endsAtBlank ? line.end + 1 : line.end;
    }
  }

  size_t LineEnd(size_t begin, float width) const {
    size_t lastBlank = begin;
    for (size_t i = begin; i < characters_.size(); ++i) {
      if (characters_[i].code == U'\n') return i;
      if (characters_[i].code == U' ') lastBlank = i;
      width -= Advance(i);
      // Each line takes at least one character, or Break would never end. With advances of 10 and
      // a width of 35, "ab cd" overruns at "c" and ends at the blank before it.
      if (width < 0 && i > begin) return lastBlank > begin ? lastBlank : i;
    }
    return characters_.size();
  }

  void PlaceLine(Line line, bool moreFollows, const Bounds& area, float baseline, TextLayout& layout) const {
    const float room = area.Size().x;
    float width = Width(line);
    const bool isCut = moreFollows || width > room + kSlack;
    if (isCut) {
      // Room for the ellipsis comes out of the line's end: with 50 of room and advances of 10, a
      // full line grows to 60 and loses one character. If the ellipsis alone is too wide, it is
      // left out.
      width += Font::Get(style_.bold).Advance(kEllipsis, size_);
      while (width > room && line.end > line.begin) width -= Advance(--line.end);
    }
    Vec2 pen(area.min.x + (room - width) * style_.align.point.x, baseline);
    for (size_t i = line.begin; i < line.end; pen.x += Advance(i++)) {
      if (characters_[i].code != U' ') layout.glyphs.push_back({characters_[i], pen});
    }
    if (isCut && width <= room) layout.glyphs.push_back({{.code = kEllipsis, .bold = style_.bold}, pen});
    layout.isCut |= isCut;
    // Each line overwrites this, so it ends up behind the last character placed, before any
    // ellipsis. Text draws its caret there.
    layout.end = pen;
  }

  // Only a reference, so the style must outlive the Typesetter.
  const TextStyle& style_;
  std::vector<StyledCharacter> characters_;
  float size_;
  std::vector<Line> lines_;
  bool splitWord_ = false;
};

}  // namespace

Vec2 TextLayout::Measure(std::string_view text, const TextStyle& style, float width) {
  return Typesetter(text, style).Measure(width);
}

TextLayout TextLayout::Within(const Bounds& area, std::string_view text, const TextStyle& style) {
  return Typesetter(text, style).Place(area);
}

int64_t TextLayout::TypesetCount() { return typesetCount; }

}  // namespace Engine
