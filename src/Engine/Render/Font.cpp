#include "Engine/Render/Font.h"

#include <unordered_map>

#include <SDL_ttf.h>

#include "Engine/Render/Backend/Sdl.h"

namespace Engine {
namespace {

constexpr std::string_view kFolder = "/usr/share/fonts/truetype/play/";
// Measures are taken at this size, where rounding to whole pixels loses nothing.
constexpr int kMeasuringSize = 1000;
constexpr char32_t kReplacement = 0xFFFD;

using OwnedFont = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

OwnedFont Open(std::string_view file) {
  if (!TTF_WasInit() && TTF_Init() != 0) Sdl::Fail("cannot start the font library");
  OwnedFont font(TTF_OpenFont(std::string(kFolder).append(file).c_str(), kMeasuringSize), TTF_CloseFont);
  if (!font) Sdl::Fail("the package fonts-play is needed");
  TTF_SetFontHinting(font.get(), TTF_HINTING_LIGHT);
  return font;
}

struct Metrics {
  int left = 0, right = 0, bottom = 0, top = 0, advance = 0;
};

Metrics MetricsOf(TTF_Font* font, char32_t character) {
  Metrics m;
  TTF_GlyphMetrics32(font, character, &m.left, &m.right, &m.bottom, &m.top, &m.advance);
  return m;
}

float Scaled(int measure, float size) { return static_cast<float>(measure) * size / kMeasuringSize; }

// Covers a disc about one pixel of ink. A pixel that is only partly inked has its edge further in.
void Stamp(Bitmap& bitmap, int x, int y, float coverage, float spread) {
  const int reach = static_cast<int>(std::ceil(spread));
  for (int dy = -reach; dy <= reach; ++dy) {
    for (int dx = -reach; dx <= reach; ++dx) {
      const auto ink = static_cast<uint8_t>(Clamp01(coverage + spread - glm::length(Vec2(dx, dy))) * 255 + 0.5f);
      Pixel& pixel = bitmap.At(x + dx, y + dy);
      if (ink > pixel.a) pixel = {ink, ink, ink, ink};
    }
  }
}

int SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead < 0xC2 || lead > 0xF4) return 0;
  return lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
}

/// Whether a sequence of that length spells a character: in its shortest form, not a surrogate, not past the last.
bool IsScalarValue(char32_t character, int length) {
  constexpr char32_t kLeastOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
  constexpr char32_t kLast = 0x10FFFF;
  const bool isSurrogate = character >= 0xD800 && character <= 0xDFFF;
  return character >= kLeastOfLength[length] && character <= kLast && !isSurrogate;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string characters;
  for (size_t at = 0; at < text.size();) {
    const auto lead = static_cast<unsigned char>(text[at++]);
    const int length = SequenceLength(lead);
    char32_t character = length == 1 ? lead : lead & (0x7F >> length);
    int read = 1;
    for (; read < length && at < text.size() && (text[at] & 0xC0) == 0x80; ++read)
      character = character << 6 | (text[at++] & 0x3F);
    characters.push_back(read == length && IsScalarValue(character, length) ? character : kReplacement);
  }
  return characters;
}

struct Font::Face {
  OwnedFont measuring, drawing;
  std::unordered_map<char32_t, Metrics> metrics;

  const Metrics& Measure(char32_t character) {
    const auto [entry, isNew] = metrics.try_emplace(character);
    if (isNew) entry->second = MetricsOf(measuring.get(), character);
    return entry->second;
  }
};

Font::Font(std::string_view file) : face_(new Face{Open(file), Open(file)}) {}

Font::~Font() = default;

const Font& Font::Regular() {
  static const Font font("Play-Regular.ttf");
  return font;
}

const Font& Font::Bold() {
  static const Font font("Play-Bold.ttf");
  return font;
}

float Font::Ascent(float size) const { return Scaled(TTF_FontAscent(face_->measuring.get()), size); }
float Font::Descent(float size) const { return Scaled(-TTF_FontDescent(face_->measuring.get()), size); }
float Font::CapHeight(float size) const { return Scaled(face_->Measure('H').top, size); }

bool Font::Has(char32_t character) const { return TTF_GlyphIsProvided32(face_->measuring.get(), character) != 0; }

float Font::Advance(char32_t character, float size) const { return Scaled(face_->Measure(character).advance, size); }

float Font::Kerning(char32_t previous, char32_t next, float size) const {
  return Scaled(TTF_GetFontKerningSizeGlyphs32(face_->measuring.get(), previous, next), size);
}

float Font::Width(std::string_view text, float size) const {
  float width = 0;
  char32_t previous = 0;
  for (const char32_t character : DecodeUtf8(text))
    width += Kerning(std::exchange(previous, character), character, size) + Advance(character, size);
  return width;
}

GlyphBitmap Font::Rasterize(char32_t character, int pixelSize, float spread) const {
  TTF_Font* font = face_->drawing.get();
  TTF_SetFontSize(font, pixelSize);
  const Metrics metrics = MetricsOf(font, character);
  const Sdl::Owned<SDL_Surface> line(TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255}));
  if (!line) return {};

  // The surface is a whole line high, and grows to hold whatever sticks out of the line.
  const int inkX = std::max(0, metrics.left);
  const int inkY = std::max(0, TTF_FontAscent(font) - metrics.top);
  const int width = std::min(metrics.right - metrics.left, line->w - inkX);
  const int height = std::min(metrics.top - metrics.bottom, line->h - inkY);
  if (width <= 0 || height <= 0) return {};

  const int margin = static_cast<int>(std::ceil(spread)) + 1;
  GlyphBitmap glyph{Bitmap(width + 2 * margin, height + 2 * margin), metrics.left - margin, metrics.top + margin};
  for (int y = 0; y < height; ++y) {
    const auto* argb = static_cast<const uint32_t*>(line->pixels) + (inkY + y) * line->pitch / 4 + inkX;
    for (int x = 0; x < width; ++x) {
      if (const uint32_t ink = argb[x] >> 24) Stamp(glyph.bitmap, x + margin, y + margin, ink / 255.0f, spread);
    }
  }
  return glyph;
}

}  // namespace Engine
