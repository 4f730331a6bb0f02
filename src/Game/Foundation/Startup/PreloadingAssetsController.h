#pragma once

#include <array>

#include "Engine/Scene/Component.h"

/// The first scene's one job: switch the log on, choose the resolution and go on to the logo.
class PreloadingAssetsController : public Engine::Component {
 public:
  static void Describe(Engine::Schema<PreloadingAssetsController>& schema);

  /// The base resolution, made wider or taller to match a screen's width over height.
  glm::ivec2 ResolutionFor(float aspect) const;

  /// Width and height.
  std::array<int, 2> HD_Resolution = {720, 1280};

 protected:
  void OnStart() override;

 private:
  void SetResolution() const;
  Engine::Routine LoadYourAsyncScene();
};
