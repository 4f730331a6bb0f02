/*
 * Lays out and moves one layer of a parallax set, either as tiles that follow each other end to
 * end or as single objects that are scattered anew once they have left. LayerDrift calls
 * SetupState, SetupScale and SetupPosition in that order, and then Update with the distance for
 * the frame. `Objects` and `ObjectRenderers` are parallel lists. For wrapping tiles their order is
 * also the order on screen, from the left or bottom end: LayEndToEnd builds it, and Wrap uses it
 * to find the neighbour and keeps it up through Reorder.
 */
#include "Game/Stages/Parallax/LayerDriftElement.h"

#include <fmt/format.h>

#include "Engine/Render/Camera.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/Describe.h"
#include "Game/Stages/Parallax/LayerDrift.h"

namespace {

using Mode = LayerDriftPositionMode;

/// Of the screen's length: a shorter tile would leave a gap while its twin jumps.
constexpr float kShortestTile = 1.1f;
constexpr float kExtraStretch = 0.1f;
/// How many screens beyond the edge a scattered object travels before it comes back.
constexpr float kScatterMargin = 1;

// Worked out for each axis, with 1 for a picture as long as the screen: a tile 12 wide in a view
// 16 wide gives 0.75.
Engine::Vec2 ShareOfScreen(const LayerDrift& parallax, const Engine::SpriteRenderer& renderer) {
  return renderer.WorldBounds().Size() / parallax.parallaxCamera->VisibleBounds().Size();
}

void Place(Engine::Object& object, const Engine::SpriteRenderer& renderer, Engine::Vec2 corner) {
  LayerDrift::SetPosition(object, renderer, corner.x, corner.y);
}

}  // namespace

void LayerDriftElementRepositionLogic::Describe(Engine::Schema<LayerDriftElementRepositionLogic>& schema) {
  schema.Field("PositionMode", &LayerDriftElementRepositionLogic::PositionMode);
  schema.Field("ScaleHeight", &LayerDriftElementRepositionLogic::ScaleHeight);
  schema.Field("SortingOrder", &LayerDriftElementRepositionLogic::SortingOrder);
  schema.Field("MinYPercent", &LayerDriftElementRepositionLogic::MinYPercent);
  schema.Field("MaxYPercent", &LayerDriftElementRepositionLogic::MaxYPercent);
  schema.Field("MinXPercent", &LayerDriftElementRepositionLogic::MinXPercent);
  schema.Field("MaxXPercent", &LayerDriftElementRepositionLogic::MaxXPercent);
}

void LayerDriftElement::Describe(Engine::Schema<LayerDriftElement>& schema) {
  schema.Field("Objects", &LayerDriftElement::Objects);
  schema.Field("ObjectRenderers", &LayerDriftElement::ObjectRenderers);
  schema.Field("SpeedRatio", &LayerDriftElement::SpeedRatio);
  schema.Field("RepositionLogic", &LayerDriftElement::RepositionLogic);
}

bool LayerDriftElement::Wraps() const {
  const Mode mode = RepositionLogic.PositionMode;
  return mode != Mode::IndividualStartOffScreen && mode != Mode::IndividualStartOnScreen;
}

// Both lists change alike, or an object would be paired with another one's renderer. `to` counts
// after the removal: moving 0 to 2 turns a, b, c into b, c, a.
void LayerDriftElement::Reorder(size_t from, size_t to) {
  const auto move = [from, to](auto& list) {
    const auto entry = list[from];
    list.erase(list.begin() + from);
    list.insert(list.begin() + to, entry);
  };
  move(Objects);
  move(ObjectRenderers);
}

// ---- Setting up

bool LayerDriftElement::SetupState(int index) {
  // While one tile jumps another has to cover the screen, so a lone tile gets a copy under the
  // same parent.
  if (Wraps() && Objects.size() == 1)
    Objects.push_back(Engine::Instantiate(Objects[0], {.parent = Objects[0]->Parent()}));

  // Goes on from the renderers already listed, so a second setup adds none twice. A failure leaves
  // the lists with different lengths, which makes Update pass over the element.
  while (ObjectRenderers.size() < Objects.size()) {
    const auto renderer = Objects[ObjectRenderers.size()]->Get<Engine::SpriteRenderer>();
    if (!renderer) {
      Engine::Log::Error(fmt::format(
          "Null renderer found at element index {}, each game object in the parallax must have a renderer", index));
      return false;
    }
    ObjectRenderers.push_back(renderer);
  }
  return true;
}

void LayerDriftElement::SetupScale(const LayerDrift& parallax, int index) {
  for (size_t slot = 0; slot < Objects.size(); ++slot) {
    Engine::Object& object = *Objects[slot];
    const Engine::SpriteRenderer& renderer = *ObjectRenderers[slot];
    if (RepositionLogic.ScaleHeight > 0) {
      // Back to 1 first, so that the share below is that of the unscaled picture and a repeated
      // setup gives the same result. A picture that covers 0.5 of the screen at scale 1 gets scale
      // 2 for a `ScaleHeight` of 1. In a vertical set it is the width that is fitted.
      object.SetLocalScale(1);
      object.SetLocalScale(RepositionLogic.ScaleHeight / ShareOfScreen(parallax, renderer)[parallax.Across()]);
    }

    const float covered = ShareOfScreen(parallax, renderer)[parallax.Along()];
    // A tile needs the full length only if it wraps, and a layer whose ratio is 0 or less is not
    // stretched either.
    if (!Wraps() || SpeedRatio <= 0 || covered >= kShortestTile) continue;
    Engine::Log::Warning(
        fmt::format("Game object in element index {0} did not fit the screen {1} but was asked to wrap, so it was "
                    "stretched. This can be fixed by making sure any parallax graphics that wrap are at least 1.1x "
                    "times the largest {1} resolution you support.",
                    index, parallax.IsHorizontal ? "width" : "height"));
    Engine::Vec2 scale = object.LocalScale();
    // Dividing by the share makes the tile one screen long, and the extra is added to the scale,
    // not to the share: a tile at scale 1 that covers 0.8 gets 1 / 0.8 + 0.1 = 1.35 and then
    // covers 1.08 screens.
    scale[parallax.Along()] = scale[parallax.Along()] / covered + kExtraStretch;
    object.SetLocalScale(scale);
  }
}

void LayerDriftElement::SetupPosition(const LayerDrift& parallax) {
  // An order of 0 leaves the renderers as they are.
  if (RepositionLogic.SortingOrder != 0) {
    for (const auto& renderer : ObjectRenderers) renderer->order = RepositionLogic.SortingOrder;
  }
  if (Wraps()) return LayEndToEnd(parallax);
  if (RepositionLogic.PositionMode == Mode::IndividualStartOnScreen) return;

  // Off to the side, where the first update finds them gone and scatters them.
  const int across = parallax.Across();
  const float farEdge = parallax.parallaxCamera->VisibleBounds().max[across];
  for (size_t slot = 0; slot < Objects.size(); ++slot) {
    Engine::Vec2 corner{0};
    // With the far edge at 5 and a picture of size 2, the corner goes to 8, which is beyond the
    // view in either direction of travel.
    corner[across] = farEdge + 1 + ObjectRenderers[slot]->WorldBounds().Size()[across];
    Place(*Objects[slot], *ObjectRenderers[slot], corner);
  }
}

void LayerDriftElement::LayEndToEnd(const LayerDrift& parallax) {
  const Mode mode = RepositionLogic.PositionMode;
  const int along = parallax.Along(), across = parallax.Across();
  const Engine::Bounds screen = parallax.parallaxCamera->VisibleBounds();

  // Starts one tile too far, as the loop subtracts a tile before it places one. With the screen
  // starting at -8 and two tiles 20 long without overlap, the cursor goes from 12 to -8 and then
  // to -28.
  float cursor = screen.min[along] + ObjectRenderers[0]->WorldBounds().Size()[along];
  for (size_t slot = 0; slot < Objects.size(); ++slot) {
    Engine::Object& object = *Objects[slot];
    // Update moves a tile along its own right or up direction, so a turned tile would leave the
    // axis. The angle also has to be settled before the bounds are read.
    object.SetAngle(0);
    if (mode == Mode::WrapAnchorNone && !parallax.firstResetPosition) continue;

    const Engine::Bounds bounds = ObjectRenderers[slot]->WorldBounds();
    cursor -= bounds.Size()[along] - parallax.WrapOverlap;
    Engine::Vec2 corner = bounds.min;
    corner[along] = cursor;
    if (mode == Mode::WrapAnchorBottom) corner[across] = screen.min[across];
    if (mode == Mode::WrapAnchorTop) {
      corner[across] = screen.max[across] - bounds.Size()[across];
      // In a vertical set the anchor above is the right edge of the screen, and here each tile is
      // raised by its own height: tiles 12 high that would start at -5 and -17 start at 7 and -5.
      if (!parallax.IsHorizontal) corner.y += bounds.Size().y;
    }
    Place(object, *ObjectRenderers[slot], corner);
    // Each tile is placed before the last one, so moving it to the front leaves the list in screen
    // order. The slots still to come keep their index. Tiles skipped above are not sorted and must
    // already be listed in that order.
    Reorder(slot, 0);
  }
}

// ---- Moving

void LayerDriftElement::Update(LayerDrift& parallax, float t) {
  // Passes over an element whose setup failed and a set without a camera.
  if (Objects.empty() || Objects.size() != ObjectRenderers.size() || !parallax.parallaxCamera) return;
  for (const auto& object : Objects)
    object->Translate((parallax.IsHorizontal ? object->Right() : object->Up()) * SpeedRatio * t);
  // A held game must not count as moving backward.
  if (t == 0) return;

  const bool forward = t > 0;
  for (size_t slot = 0; slot < Objects.size(); ++slot) {
    const Engine::Bounds bounds = ObjectRenderers[slot]->WorldBounds();
    // Looks at the trailing edge, since a tile has left only when that edge has: the lower corner
    // when moving forward, gone at 1, and the upper one when moving backward, gone at 0.
    const Engine::Vec2 corner = parallax.parallaxCamera->WorldToViewport(forward ? bounds.min : bounds.max);
    const float progress = corner[parallax.Along()];
    if (Wraps()) {
      if (forward ? progress >= 1 : progress <= 0) Wrap(parallax, slot, forward);
      continue;
    }

    const bool hasPassed = forward ? progress >= 1 + kScatterMargin : progress < -kScatterMargin;
    // The second test catches objects that lie beyond the far edge across the axis, which is where
    // SetupPosition parks those that start off screen.
    if (!hasPassed && corner[parallax.Across()] < 1) continue;
    if (RepositionLogicFunction) {
      // Replaces Scatter altogether, so it has to move the object back within the limits, or it is
      // called again on the next moving frame.
      RepositionLogicFunction(parallax, *this, t, *Objects[slot], *ObjectRenderers[slot]);
    } else {
      Scatter(parallax, slot, forward);
    }
  }
}

void LayerDriftElement::Wrap(const LayerDrift& parallax, size_t slot, bool forward) {
  const int along = parallax.Along();
  const size_t end = forward ? 0 : Objects.size() - 1;
  const Engine::Bounds bounds = ObjectRenderers[slot]->WorldBounds();
  const Engine::Bounds neighbour = ObjectRenderers[end]->WorldBounds();

  Engine::Vec2 corner = bounds.min;
  // Measured from the neighbour and not from the screen's edge, so a tile that overshot the edge
  // by part of a step leaves no gap. Moving forward, a tile 20 long whose neighbour starts at -9.9
  // goes to -29.9, or to -29.4 with an overlap of 0.5.
  corner[along] = forward ? neighbour.min[along] - bounds.Size()[along] + parallax.WrapOverlap
                          : neighbour.max[along] - parallax.WrapOverlap;
  Place(*Objects[slot], *ObjectRenderers[slot], corner);
  Reorder(slot, end);
}

void LayerDriftElement::Scatter(LayerDrift& parallax, size_t slot, bool forward) {
  const int along = parallax.Along();
  const Engine::Bounds screen = parallax.parallaxCamera->VisibleBounds();
  const float x = parallax.random.Range(RepositionLogic.MinXPercent, RepositionLogic.MaxXPercent);
  const float y = parallax.random.Range(RepositionLogic.MinYPercent, RepositionLogic.MaxYPercent);

  Engine::Vec2 corner = parallax.parallaxCamera->ViewportToWorld({x, y});
  // The coordinate drawn along the axis serves as a distance from the edge where objects enter. On
  // a screen from -10 to 10, a drawn 4 puts the corner at -14 when moving forward and at 14 when
  // moving backward. The other coordinate is used as drawn.
  corner[along] = forward ? screen.min[along] - corner[along] : screen.max[along] + corner[along];
  Place(*Objects[slot], *ObjectRenderers[slot], corner);
}
