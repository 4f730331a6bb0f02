#pragma once

#include <array>

#include "Engine/Render/ScreenRipple.h"
#include "Game/Foundation/Singletons/Singleton.h"

namespace Engine {
class Camera;
}

/// Sends rings through the picture from the last three great explosions. It belongs on the battle's camera.
class RippleEffect : public TessalyGame::Tools::Singleton<RippleEffect> {
 public:
  using Droplet = Engine::ScreenRipple::Drop;

  static void Describe(Engine::Schema<RippleEffect>& schema);

  /// Does nothing without a camera.
  void Explosion(Engine::Vec2 worldPosition);
  /// The position is in fractions of the picture.
  void Emit(Engine::Vec2 position);

  /// The water's height, as times and values with smooth steps between them.
  std::vector<Engine::Vec2> waveform = {{0, 0.5f},      {0.05f, 1},     {0.15f, 0.1f}, {0.25f, 0.8f},
                                        {0.35f, 0.3f},  {0.45f, 0.6f},  {0.55f, 0.4f}, {0.65f, 0.55f},
                                        {0.75f, 0.46f}, {0.85f, 0.52f}, {0.99f, 0.5f}};
  float refractionStrength = 0.5f;
  Engine::Color reflectionColor{0.5f, 0.5f, 0.5f, 1};
  float reflectionStrength = 0.7f;
  float waveSpeed = 1.25f;
  float dropInterval = 0.5f;  // not read
  Engine::Ref<Engine::Camera> c;

 protected:
  void OnWake() override;
  void OnUpdate() override;

 private:
  void UpdateMaterial();

  std::array<Droplet, 3> droplets;
  Engine::Ref<Engine::ScreenRipple> material;
  size_t dropCount = 0;
  bool isPlayingEffect = false;
  Engine::Task ending_;
};
