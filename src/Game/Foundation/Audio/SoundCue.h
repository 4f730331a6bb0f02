#pragma once

#include "Engine/Audio/Sound.h"
#include "Engine/Scene/Component.h"

/// Lets content play an effect through `SoundBase`: when its object is shown, or from a bound call.
class SoundCue : public Engine::Component {
 public:
  static void Describe(Engine::Schema<SoundCue>& schema);

  void Play();

  Engine::Sound sound;
  float volume = 1;
  bool playOnEnable = true;

 protected:
  void OnEnable() override;
};
