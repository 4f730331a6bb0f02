/*
 * Resizes the main camera once, on waking, if there is one.
 */
#include "Game/Foundation/Screen/FixedWidthCamera.h"

#include "Engine/Render/Camera.h"
#include "Engine/Render/Screen.h"
#include "Engine/Scene/Describe.h"

namespace {

constexpr float kWideAspect = 0.68f;
constexpr float kFieldWidth = 9;

}  // namespace

REGISTER_COMPONENT(FixedWidthCamera);

float FixedWidthCamera::SizeFor(float aspect, float size) {
  // The size is half the visible height, so the width is 2 * size * aspect: at 0.5 the size
  // becomes 9 and the width stays 9.
  return aspect >= kWideAspect ? size : kFieldWidth / (2 * aspect);
}

void FixedWidthCamera::FixCamera() const {
  if (const auto camera = Engine::Camera::Main())
    camera->orthographicSize = SizeFor(Engine::Screen::kAspect, camera->orthographicSize);
}
