#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Signal.h"

namespace Engine {
class Visual;
}

/// Makes a loss of health felt: the picture jolts, and the hull blinks for as long as the plane is immune.
class HurtFlash : public Engine::Component {
 public:
  static void Describe(Engine::Schema<HurtFlash>& schema);

  Engine::Ref<Engine::Visual> hull;
  Engine::Color tint = Engine::kWhite;
  /// The place for a sound and sparks.
  Engine::Signal<> hurt;

 protected:
  void OnStart() override;

 private:
  Engine::Routine Blink(float seconds);

  Engine::Task blinking_;
};
