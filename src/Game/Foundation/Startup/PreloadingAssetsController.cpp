/*
 * Sets the display resolution from the main camera's aspect, then loads the logo scene in the
 * background.
 */
#include "Game/Foundation/Startup/PreloadingAssetsController.h"

#include "Engine/Render/Camera.h"
#include "Engine/Render/Display.h"
#include "Engine/Scene/Describe.h"
#include "Engine/Scene/Scenes.h"

REGISTER_COMPONENT(PreloadingAssetsController);

void PreloadingAssetsController::Describe(Engine::Schema<PreloadingAssetsController>& schema) {
  schema.Field("HD_Resolution", &PreloadingAssetsController::HD_Resolution);
}

glm::ivec2 PreloadingAssetsController::ResolutionFor(float aspect) const {
  const auto [width, height] = HD_Resolution;
  // A screen wider than 9:16 keeps the base height and any other keeps the base width, so neither
  // side drops below the base. With 720 x 1280, an aspect of 0.75 gives 960 x 1280, and 0.5 gives
  // 720 x 1440.
  if (aspect > 9.0f / 16) return {static_cast<int>(aspect * static_cast<float>(height)), height};
  return {width, static_cast<int>(static_cast<float>(width) / aspect)};
}

void PreloadingAssetsController::OnStart() {
  Engine::Log::SetEnabled(true);
  SetResolution();
  Run(LoadYourAsyncScene());
}

void PreloadingAssetsController::SetResolution() const {
  Engine::Display::resolution = ResolutionFor(Engine::Camera::Main()->Aspect());
}

Engine::Routine PreloadingAssetsController::LoadYourAsyncScene() {
  const auto load = Engine::Scenes::LoadInBackground("Logo");
  while (!load->isDone) co_await Engine::NextFrame();
}
