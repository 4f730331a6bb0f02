/*
 * Keeps the enabled cameras in the order they were enabled, and turns one's placement and size
 * into the map between world and picture. The conversions go through `SteadyView` or its inverse,
 * while `View` adds the offset that `OnLateUpdate` picks afresh from the strength set by `Shake`.
 */
#include "Engine/Render/Camera.h"

#include "Engine/Render/DrawList.h"
#include "Engine/Render/Screen.h"
#include "Engine/Scene/Describe.h"

namespace Engine {
namespace {

std::vector<Ref<Camera>> enabledCameras;

}  // namespace

REGISTER_COMPONENT(Camera);

void Camera::Describe(Schema<Camera>& schema) {
  schema.Field("orthographicSize", &Camera::orthographicSize);
  schema.Field("background", &Camera::background);
}

Ref<Camera> Camera::Main() { return enabledCameras.empty() ? nullptr : enabledCameras.front(); }

Vec2 Camera::InWorld(Vec2 screenPoint) {
  const Ref<Camera> camera = Main();
  return camera ? camera->ScreenToWorld(screenPoint) : Screen::kWorldToPicture.Inverse().Point(screenPoint);
}

Vec2 Camera::WorldToScreen(Vec2 point) const { return SteadyView().Point(point); }
Vec2 Camera::ScreenToWorld(Vec2 point) const { return SteadyView().Inverse().Point(point); }
Vec2 Camera::WorldToViewport(Vec2 point) const { return WorldToScreen(point) / Screen::kSize; }
Vec2 Camera::ViewportToWorld(Vec2 point) const { return ScreenToWorld(point * Screen::kSize); }
Bounds Camera::VisibleBounds() const { return BoundsAround(Screen::kBounds, SteadyView().Inverse()); }
float Camera::Aspect() const { return Screen::kAspect; }

// A weaker jolt than the one still running is ignored. The strength falls in a straight line:
// `Shake(0.5, 2)` loses 0.25 a second.
void Camera::Shake(float strength, float seconds) {
  if (strength < shakeStrength_ || seconds <= 0) return;
  shakeStrength_ = strength;
  shakeDecay_ = strength / seconds;
}

Affine Camera::View() const { return SteadyView() * Affine{.origin = shakeOffset_}; }

void Camera::OnEnable() { enabledCameras.emplace_back(this); }

void Camera::OnDisable() { std::erase(enabledCameras, Ref<Camera>(this)); }

void Camera::OnLateUpdate() {
  shakeOffset_ = shakeStrength_ > 0 ? random_.InsideUnitCircle() * shakeStrength_ : Vec2(0);
  shakeStrength_ = MoveTowards(shakeStrength_, 0, shakeDecay_ * Time::RealDelta());
}

// Undoes the object's placement, then scales so that `2 * orthographicSize` world units fill the
// picture's height, with the camera's position at the picture's centre.
Affine Camera::SteadyView() const {
  const float scale = Screen::kHeight / (2 * orthographicSize);
  const Affine placement{Owner().Right(), Owner().Up(), Owner().Position()};
  return Affine{{scale, 0}, {0, scale}, Screen::kBounds.Center()} * placement.Inverse();
}

}  // namespace Engine
