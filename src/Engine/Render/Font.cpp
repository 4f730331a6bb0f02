#include "Engine/Render/Font.h"

#include <cmath>
#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

#include <SDL_ttf.h>

#include "Engine/Core/Log.h"
#include "Engine/Render/Backend/Sdl.h"

namespace Engine {
namespace {

constexpr std::string_view kFolder = "/usr/share/fonts/truetype/play/";
// Measures are taken at this size, where rounding to whole pixels loses nothing.
constexpr int kMeasuringSize = 1000;
constexpr char32_t kReplacement = 0xFFFD;

/// A typeface that draws the characters the game's own lacks: names from the world, in any script.
struct FallbackFile {
  /// Without a bold file, bold text thickens the regular one.
  std::string_view regular, bold, package;
};

// Tried in order, at the fixed places where their Debian packages put them. The first covers Latin with every accent,
// Greek, Cyrillic and Arabic; the second Chinese, Japanese and Korean.
constexpr FallbackFile kFallbacks[] = {
    {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
     "fonts-dejavu-core"},
    {"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", "", "fonts-wqy-microhei"},
};

using OwnedFont = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

void StartFontLibrary() {
  if (!TTF_WasInit() && TTF_Init() != 0) Sdl::Fail("cannot start the font library");
}

OwnedFont Open(const std::string& path) {
  StartFontLibrary();
  OwnedFont font(TTF_OpenFont(path.c_str(), kMeasuringSize), TTF_CloseFont);
  if (font) TTF_SetFontHinting(font.get(), TTF_HINTING_LIGHT);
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
      const auto ink = static_cast<uint8_t>(std::lround(Clamp01(coverage + spread - glm::length(Vec2(dx, dy))) * 255));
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

/// One typeface file, opened once to measure and once to be set to whatever size is drawn.
struct Typeface {
  OwnedFont measuring, drawing;
  /// Brings its capitals to the height of the main typeface's, so that a stand-in character does not stick out.
  float scale = 1;

  bool Has(char32_t character) const { return TTF_GlyphIsProvided32(measuring.get(), character) != 0; }
};

struct Font::Face {
  /// Where one character comes from, found once.
  struct Glyph {
    const Typeface* typeface;
    Metrics metrics;
  };

  Typeface main;
  std::vector<Typeface> fallbacks;
  std::unordered_map<char32_t, Glyph> glyphs;

  const Glyph& Find(char32_t character) {
    const auto [entry, isNew] = glyphs.try_emplace(character);
    if (isNew) {
      const Typeface* typeface = TypefaceFor(character);
      entry->second = {typeface, MetricsOf(typeface->measuring.get(), character)};
    }
    return entry->second;
  }

  // What no typeface has stays with the main one, which draws it as it always did. So do the control characters,
  // which measure as they did.
  const Typeface* TypefaceFor(char32_t character) const {
    if (character < U' ' || main.Has(character)) return &main;
    for (const Typeface& fallback : fallbacks) {
      if (fallback.Has(character)) return &fallback;
    }
    return &main;
  }
};

namespace {

Typeface OpenMain(std::string_view file) {
  const std::string path = std::string(kFolder).append(file);
  Typeface typeface{Open(path), Open(path)};
  if (!typeface.measuring || !typeface.drawing) Sdl::Fail("the package fonts-play is needed");
  return typeface;
}

int CapTop(const Typeface& typeface) { return MetricsOf(typeface.measuring.get(), 'H').top; }

// A fallback that is not installed leaves its characters to the main typeface, and says so once.
std::vector<Typeface> OpenFallbacks(const Typeface& main, bool bold) {
  static std::set<std::string_view> reported;
  std::vector<Typeface> fallbacks;
  for (const FallbackFile& file : kFallbacks) {
    const bool thickened = bold && file.bold.empty();
    const std::string path(bold && !thickened ? file.bold : file.regular);
    Typeface typeface{Open(path), Open(path)};
    if (!typeface.measuring || !typeface.drawing) {
      if (reported.insert(file.package).second)
        Log::Warning("Without the package " + std::string(file.package) +
                     ", text shows only the characters that the other fonts have");
      continue;
    }
    if (thickened) {
      TTF_SetFontStyle(typeface.measuring.get(), TTF_STYLE_BOLD);
      TTF_SetFontStyle(typeface.drawing.get(), TTF_STYLE_BOLD);
    }
    if (const int top = CapTop(typeface); top > 0) typeface.scale = static_cast<float>(CapTop(main)) / top;
    fallbacks.push_back(std::move(typeface));
  }
  return fallbacks;
}

}  // namespace

Font::Font(std::string_view file, bool bold) : face_(new Face{OpenMain(file)}) {
  face_->fallbacks = OpenFallbacks(face_->main, bold);
}

Font::~Font() = default;

const Font& Font::Regular() {
  static const Font font("Play-Regular.ttf", false);
  return font;
}

const Font& Font::Bold() {
  static const Font font("Play-Bold.ttf", true);
  return font;
}

float Font::Ascent(float size) const { return Scaled(TTF_FontAscent(face_->main.measuring.get()), size); }
float Font::Descent(float size) const { return Scaled(-TTF_FontDescent(face_->main.measuring.get()), size); }
float Font::CapHeight(float size) const { return Scaled(face_->Find('H').metrics.top, size); }

bool Font::Has(char32_t character) const { return face_->Find(character).typeface->Has(character); }

float Font::Advance(char32_t character, float size) const {
  const Face::Glyph& glyph = face_->Find(character);
  return Scaled(glyph.metrics.advance, size * glyph.typeface->scale);
}

float Font::Kerning(char32_t previous, char32_t next, float size) const {
  // Two typefaces know nothing of each other's pairs.
  const Typeface* typeface = face_->Find(previous).typeface;
  if (face_->Find(next).typeface != typeface) return 0;
  return Scaled(TTF_GetFontKerningSizeGlyphs32(typeface->measuring.get(), previous, next), size * typeface->scale);
}

float Font::Width(std::string_view text, float size) const {
  float width = 0;
  char32_t previous = 0;
  for (const char32_t character : DecodeUtf8(text))
    width += Kerning(std::exchange(previous, character), character, size) + Advance(character, size);
  return width;
}

GlyphBitmap Font::Rasterize(char32_t character, int pixelSize, float spread) const {
  const Typeface& typeface = *face_->Find(character).typeface;
  TTF_Font* font = typeface.drawing.get();
  TTF_SetFontSize(font, std::max(1, static_cast<int>(std::lround(static_cast<float>(pixelSize) * typeface.scale))));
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
