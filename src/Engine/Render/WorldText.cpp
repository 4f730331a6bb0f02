/*
 * Draws a text in two passes, outline then fill, each going through the lines from the top down,
 * with the anchor point at the object's origin.
 */
#include "Engine/Render/WorldText.h"

#include "Engine/Core/Strings.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Render/Font.h"
#include "Engine/Scene/Describe.h"

namespace Engine {

REGISTER_COMPONENT(WorldText);

void WorldText::Describe(Schema<WorldText>& schema) {
  schema.Field("text", &WorldText::text);
  schema.Extends<Visual>();
  schema.Field("size", &WorldText::size);
  schema.Field("outline", &WorldText::outline);
  schema.Field("outlineColor", &WorldText::outlineColor);
  schema.Field("bold", &WorldText::bold);
  schema.Field("align", &WorldText::align);
  schema.Operation("SetText", &WorldText::SetText);
}

void WorldText::Draw(DrawList& list) {
  constexpr float kUnitsPerPixel = 1 / Screen::kPixelsPerUnit;
  list.SetTransform(Owner().ToWorld() * Affine{{kUnitsPerPixel, 0}, {0, kUnitsPerPixel}});
  // Drawn first so that the fill covers its inner part. The fill's alpha scales it, so both fade
  // together.
  if (outline > 0) DrawLines(list, outlineColor.WithAlpha(outlineColor.a * color.a), outline);
  DrawLines(list, color, 0);
}

void WorldText::DrawLines(DrawList& list, Color ink, float spread) const {
  const Font& font = Font::Get(bold);
  const std::vector<std::string_view> lines = Split(text, '\n');
  const float shareOnTheLeft = align == Align::Left ? 0 : align == Align::Center ? 0.5f : 1;
  // Centres the capitals about zero: with 3 lines, line height 40 and cap height 24, baselines
  // fall at 28, -12 and -52, so the block spans 52 to -52.
  float baseline = ((lines.size() - 1.0f) * font.LineHeight(size) - font.CapHeight(size)) / 2;
  for (const std::string_view line : lines) {
    list.Text(font, line, {-font.Width(line, size) * shareOnTheLeft, baseline}, size, ink, spread);
    baseline -= font.LineHeight(size);
  }
}

}  // namespace Engine
