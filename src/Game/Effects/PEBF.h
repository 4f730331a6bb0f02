#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Template.h"

namespace Engine {
class Animation;
}

/// Makes effects at given frames of the clips of its object's `Animation`, and keeps them on what they belong to.
class PEBF : public Engine::Component {
 public:
  static constexpr float FPS = 30;

  struct FrameData {
    static void Describe(Engine::Schema<FrameData>& schema);

    int frame = 0;
    Engine::Template fxObj;
    /// What the effect follows; without one, this object.
    Engine::Ref<Engine::Object> parent;
    bool removeOnFinishClip = false;
  };

  struct EffectData {
    static void Describe(Engine::Schema<EffectData>& schema);

    std::vector<FrameData> frames;
    std::string clip;
  };

  using OnSpawn = Engine::Event<Engine::Ref<Engine::Object>>;

  static void Describe(Engine::Schema<PEBF>& schema);

  void Play();
  /// Destroys the effects that are showing.
  void Stop();
  static bool IsPlayingAnimationClip(const Engine::Animation& ani, std::string_view clip);

  bool playOnEnable = true;
  std::vector<EffectData> effects;
  OnSpawn On_Spawn;

 protected:
  void OnEnable() override;
  void OnUpdate() override;

 private:
  struct QueueAction : FrameData {
    std::string clip;
    float time;
  };

  struct FxParentData {
    Engine::Ref<Engine::Object> effect, parent;
    std::string clipName;
    bool removeOnFinishClip;
  };

  void SpawnDue();
  void Spawn(const QueueAction& action);
  void Follow();

  Engine::Ref<Engine::Animation> ani;
  std::vector<QueueAction> queue;
  std::vector<FxParentData> playingEffects;
  bool isPlayEffect = false;
};
