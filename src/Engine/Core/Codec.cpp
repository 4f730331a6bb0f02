/*
 * Holds the conversions that need more than one accessor call: text, pairs, colours and
 * enumerators. The two colour parsers return nothing on bad input, and Codec<Color>::Read turns
 * that into an error tied to the value being read.
 */
#include "Engine/Core/Codec.h"

#include <fmt/format.h>

#include "Engine/Core/Content.h"
#include "Engine/Core/Strings.h"

namespace Engine {
namespace {

constexpr std::string_view kPaletteFile = "art/palette.yaml";

std::optional<Color> ParseHexColor(std::string_view text) {
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
  const std::optional<int64_t> digits = ParseInteger(text.substr(1), 16);
  // A minus sign would fit the length check, as in #-12345, so negative results are refused here.
  if (!digits || *digits < 0) return std::nullopt;
  // Six digits get an opaque alpha appended: #ff8000 becomes 0xff8000ff, whose bytes are 255, 128,
  // 0 and 255.
  const int64_t rgba = text.size() == 7 ? *digits << 8 | 0xFF : *digits;
  const auto byte = [&](int shift) { return static_cast<int>(rgba >> shift & 0xFF); };
  return Color::FromBytes(byte(24), byte(16), byte(8), byte(0));
}

std::optional<Color> ParsePaletteColor(std::string_view text) {
  const std::vector<std::string_view> words = Split(text, ' ');
  if (words.size() > 2 || !Content::Exists(kPaletteFile)) return std::nullopt;
  const Value* entry = Content::Document(kPaletteFile).Find(words[0]);
  const std::optional<Color> color = entry ? ParseHexColor(entry->AsText()) : std::nullopt;
  const std::optional<double> opacity = words.size() == 2 ? ParseReal(words[1]) : 1;
  if (!color || !opacity) return std::nullopt;
  // The opacity scales the palette entry's own alpha: 0.5 on an entry ending in 80 gives about
  // 0.25.
  return color->WithAlpha(color->a * static_cast<float>(*opacity));
}

}  // namespace

void Codec<std::string>::Read(std::string& value, const Value& from, const Reader&) {
  value = from.IsNull() ? "" : from.AsText();
}

void Codec<Vec2>::Read(Vec2& value, const Value& from, const Reader&) {
  if (!from.IsList()) {
    value = Vec2(from.AsFloat());
  } else if (from.Items().size() == 2) {
    value = {from.Items()[0].AsFloat(), from.Items()[1].AsFloat()};
  } else {
    from.Fail("expected two numbers");
  }
}

Value Codec<Vec2>::Write(Vec2 value) { return Value::List{value.x, value.y}; }

void Codec<Color>::Read(Color& value, const Value& from, const Reader&) {
  const std::string text = from.IsText() ? from.AsText() : "";
  const std::optional<Color> color = text.starts_with('#') ? ParseHexColor(text) : ParsePaletteColor(text);
  // The dereference below relies on this call not returning. YAML takes an unquoted # as the start
  // of a comment, hence the mention of quotes.
  if (!color) from.FailExpecting("a colour of the palette or a quoted \"#rrggbb\"");
  value = *color;
}

Value Codec<Color>::Write(Color value) {
  const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
  // Clamping keeps each channel within two digits. A palette name is not kept: the colour is
  // written as its hex value.
  return fmt::format("#{:02x}{:02x}{:02x}{:02x}", byte(value.r), byte(value.g), byte(value.b), byte(value.a));
}

int Detail::ReadEnumerator(const Value& from, std::span<const std::string_view> names) {
  // Text that spells a number, such as a CSV cell, is treated like a number. Numbers are not
  // checked against the names.
  if (!from.IsText() || ParseInteger(from.AsText())) return from.AsInt();
  const std::string text = from.AsText();
  std::vector<std::string_view> choices;
  for (size_t index = 0; index < names.size(); ++index) {
    if (names[index].empty()) continue;
    // The table starts at kFirstNamedValue, so the index alone is not the enumerator's value.
    if (names[index] == text) return static_cast<int>(index) + kFirstNamedValue;
    choices.push_back(names[index]);
  }
  from.FailExpecting(fmt::format("one of {}", fmt::join(choices, ", ")));
}

// A shared_ptr<void> cannot delete its object unaided; it keeps destroy, which knows the type.
std::shared_ptr<void> Detail::Adopt(void* value, void (*destroy)(void*)) { return {value, destroy}; }

}  // namespace Engine
