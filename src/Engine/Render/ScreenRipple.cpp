/*
 * Lays a grid over the whole picture and redraws the picture through it, each grid point reading
 * from a place shifted by the passing waves. `Draw` first asks whether a wave is still in sight,
 * then has `Disturb` sum up the drops at each point and `Triangulate` join the points. The bent
 * picture is drawn first and the additive sheen over it, both from the same triangles. Nothing
 * here moves the time of a drop.
 */
#include "Engine/Render/ScreenRipple.h"

#include "Engine/Render/Screen.h"
#include "Engine/Scene/Describe.h"

namespace Engine {
namespace {

constexpr int kCell = 16;
// The cell divides both sides exactly, into 45 columns and 80 rows. A size that did not would
// leave a strip at the edge uncovered.
constexpr int kColumns = Screen::kWidth / kCell, kRows = Screen::kHeight / kCell;
// What a full crest does at full strength: how far it shifts the picture, and how much of its colour it adds.
constexpr float kLargestShift = 36;
constexpr float kBrightestSheen = 0.3f;

// A row of cells has one more point than it has cells, so `kStride` leads to the point above. Each
// cell becomes two triangles that share the diagonal from 0 to `kStride + 1`.
std::vector<Vertex> Triangulate(const std::vector<Vertex>& grid) {
  constexpr int kStride = kColumns + 1;
  std::vector<Vertex> triangles;
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      for (const int corner : {0, 1, kStride + 1, 0, kStride + 1, kStride})
        triangles.push_back(grid[row * kStride + column + corner]);
    }
  }
  return triangles;
}

}  // namespace

REGISTER_COMPONENT(ScreenRipple);

void ScreenRipple::Drop::Describe(Schema<Drop>& schema) {
  schema.Field("position", &Drop::position);
  schema.Field("time", &Drop::time);
}

void ScreenRipple::Describe(Schema<ScreenRipple>& schema) {
  schema.Field("waveform", &ScreenRipple::waveform);
  schema.Extends<Drawable>();
  schema.Field("drops", &ScreenRipple::drops);
  schema.Field("waveSpeed", &ScreenRipple::waveSpeed);
  schema.Field("refractionStrength", &ScreenRipple::refractionStrength);
  schema.Field("reflectionColor", &ScreenRipple::reflectionColor);
  schema.Field("reflectionStrength", &ScreenRipple::reflectionStrength);
}

void ScreenRipple::Draw(DrawList& list) {
  if (std::ranges::none_of(drops, [&](const Drop& drop) { return IsInSight(drop); })) return;

  std::vector<Vertex> grid;
  for (int row = 0; row <= kRows; ++row) {
    for (int column = 0; column <= kColumns; ++column) grid.push_back(Disturb(Vec2(column, row) * float{kCell}));
  }
  std::vector<Vertex> triangles = Triangulate(grid), sheen;
  // The sheen has to be copied out before the loop below overwrites the colours with white.
  // Triangles without any sheen are left out.
  for (auto first = triangles.begin(); first != triangles.end(); first += 3) {
    if (first[0].color.a + first[1].color.a + first[2].color.a > 0) sheen.insert(sheen.end(), first, first + 3);
  }
  for (Vertex& vertex : triangles) vertex.color = kWhite;

  // The vertices are in the picture's own units, so neither the camera nor the object may move
  // them.
  list.SetView({});
  list.SetTransform({});
  list.Warp(triangles);
  list.SetBlend(Blend::Additive);
  list.Triangles({}, {}, sheen);
}

bool ScreenRipple::IsInSight(const Drop& drop) const {
  const Vec2 toFarthestCorner = glm::max(drop.position, 1.0f - drop.position) * Vec2(Screen::kAspect, 1);
  // A point is disturbed for one unit of time after the front, so a drop is done once the tail has
  // passed the farthest corner. From the middle that is 0.574 heights away, and at a speed of 1.25
  // the drop lasts until about 1.46. A speed of zero ends here too, before `Disturb` divides by
  // it.
  return waveSpeed > 0 && (drop.time - 1) * waveSpeed < glm::length(toFarthestCorner);
}

Vertex ScreenRipple::Disturb(Vec2 point) const {
  Vec2 shift{0};
  float crest = 0;
  for (const Drop& drop : drops) {
    const Vec2 outwards = point - drop.position * Screen::kSize;
    const float distance = glm::length(outwards);
    const float sinceFront = drop.time - distance / Screen::kHeight / waveSpeed;
    if (sinceFront <= 0 || sinceFront >= 1) continue;
    // The waveform's 0 to 1 becomes -1 to 1, so that level water at 0.5 neither shifts nor shines.
    const float height = 2 * waveform.At(sinceFront) - 1;
    // Damped at the very middle, where the directions meet.
    shift += outwards / (distance + 2 * kLargestShift) * height;
    crest += height;
  }
  crest = Clamp01(crest);
  // Reading from further in moves the picture outwards on a crest. The clamp keeps the source
  // inside the picture near its edges.
  const Vec2 source = glm::clamp(point - shift * kLargestShift * refractionStrength, Vec2(0), Screen::kSize);
  return {point, source / Screen::kSize,
          reflectionColor.WithAlpha(reflectionColor.a * crest * crest * reflectionStrength * kBrightestSheen)};
}

}  // namespace Engine
