#pragma once

#include <vector>

#include "Game/Foundation/Singletons/Singleton.h"

class LayerDrift;

/// Gives a scene's parallax sets one speed, and hands the screen from one set to the next without a seam.
class DecorationController : public TessalyGame::Tools::Singleton<DecorationController> {
 public:
  static void Describe(Engine::Schema<DecorationController>& schema);

  /// One hand-over.
  struct ParallaxDynamic {
    static void Describe(Engine::Schema<ParallaxDynamic>& schema);

    /// Lets the root drift out, with the next set's tiles stacked on top of it.
    void ActiveNextParallax() const;

    Engine::Ref<LayerDrift> parallaxRoot;
    Engine::Ref<LayerDrift> parallaxNext;
    /// Seconds since the step before.
    float duration = 0;
  };

  void ForceChangeSpeed(float speedInput) { speed = speedInput; }
  float GetSpeed() const { return speed; }
  /// Does nothing after the last step.
  void NextParallaxDynamic();

  /// World units a second, downwards.
  float speed = 0;
  std::vector<ParallaxDynamic> parallaxDynamics;
  /// The sets that take no part in the chain.
  std::vector<Engine::Ref<LayerDrift>> layerDriftIdles;
  int indexParallaxDynamic = 0;
  bool autoNextParallaxDynamic = false;

 protected:
  void OnStart() override;

 private:
  void ShareSpeed();
  Engine::Routine RunChain();

  float sharedSpeed_ = 0;
};
