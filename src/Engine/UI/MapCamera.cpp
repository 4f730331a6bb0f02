/*
 * Moves a camera over a map by dragging and lets it coast on after the release. A press on the map
 * takes hold of a point in the world; from then on a frame either drags that point along with the
 * pointer or carries on with the last step, which fades. Moves are clamped to the map in MoveTo,
 * and LetGo ends both dragging and coasting.
 */
#include "Engine/UI/MapCamera.h"

#include "Engine/Input/Input.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/Describe.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Pointer.h"

namespace Engine {
namespace {

// Shares for one frame.
constexpr float kSpeedKept = 0.94f;
constexpr float kSpeedSmoothing = 0.4f;

constexpr float kRestStep = 0.001f;

}  // namespace

REGISTER_COMPONENT(MapCamera);

void MapCamera::Describe(Schema<MapCamera>& schema) {
  schema.Field("min", &MapCamera::min).Required();
  schema.Field("max", &MapCamera::max).Required();
  schema.Field("onlyWhile", &MapCamera::onlyWhile);
  schema.Field("dragThreshold", &MapCamera::dragThreshold);
  schema.Field("wheelStep", &MapCamera::wheelStep);
}

bool MapCamera::PointerIsOnMap() {
  const Ref<Object> hit = Canvas::Raycast(Input::PointerPosition());
  return !hit || hit->GetInParents<Canvas>()->inWorld;
}

void MapCamera::SetPosition(Vec2 position) {
  LetGo();
  MoveTo(position);
}

void MapCamera::OnUpdate() {
  if (onlyWhile && !onlyWhile->IsActiveInHierarchy()) return LetGo();
  if (Input::PointerWentDown()) Press();
  held_ ? Drag() : Coast();
}

void MapCamera::Press() {
  LetGo();
  moving_ = false;
  held_ = PointerIsOnMap();
  pressedAt_ = Input::PointerPosition();
  grip_ = Owner().Get<Camera>()->ScreenToWorld(pressedAt_);
}

void MapCamera::Drag() {
  const Vec2 pointer = Input::PointerPosition();
  // The frame of the release still drags; coasting starts in the next.
  held_ = Input::IsPointerHeld();
  if (!moving_ && glm::distance(pointer, pressedAt_) > dragThreshold) {
    moving_ = true;
    // Once it is a drag, the release should not click what lay under the press.
    Pointer::CancelPress();
  }
  if (!moving_) return;

  const Ref<Camera> camera = Owner().Get<Camera>();
  const Vec2 from = Owner().Position();
  MoveTo(from + grip_ - camera->ScreenToWorld(pointer));
  grip_ = camera->ScreenToWorld(pointer);  // it slips at the map's edge
  // Measured after clamping, so that pushing against the map's edge builds up no speed.
  step_ = Lerp(step_, Owner().Position() - from, kSpeedSmoothing);
}

void MapCamera::Coast() {
  // Steps that shrink by kSpeedKept add up to the first one divided by 1 - kSpeedKept, so one unit
  // of the wheel moves the camera by about wheelStep in all.
  if (Input::Wheel() != 0 && PointerIsOnMap()) step_.y += Input::Wheel() * wheelStep * (1 - kSpeedKept);
  if (glm::length(step_) < kRestStep) return;
  MoveTo(Owner().Position() + step_);
  step_ *= kSpeedKept;
}

void MapCamera::LetGo() {
  held_ = false;
  step_ = Vec2(0);
}

void MapCamera::MoveTo(Vec2 position) {
  // Along an axis on which the map is smaller than the view, it stays in the middle.
  const Vec2 room = glm::max(max - min - Owner().Get<Camera>()->VisibleBounds().Size(), Vec2(0)) * 0.5f;
  // A map from 0 to 100 with a view of 60 has its middle at 50 and a room of 20, so the camera
  // stays between 30 and 70.
  const Vec2 middle = (min + max) * 0.5f;
  Owner().SetPosition(glm::clamp(position, middle - room, middle + room));
}

}  // namespace Engine
