#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Template.h"

namespace Engine {
class Skeleton;
}

/// Makes effects at given frames of the animations of its object's `Skeleton`, at most one in a frame.
class PlayEffectByFrame : public Engine::Component {
 public:
  static constexpr float FPS = 60;

  struct FrameData {
    static void Describe(Engine::Schema<FrameData>& schema);

    int Frame = 0;
    Engine::Template FxObj;
    Engine::Ref<Engine::Object> Parent;
    bool SetEffectIsChild = false;
    bool UsePool = false;  // not read
  };

  struct EffectData {
    static void Describe(Engine::Schema<EffectData>& schema);

    std::string EffectName = "Effect";
    std::vector<FrameData> frames;
    std::string clip;
  };

  static void Describe(Engine::Schema<PlayEffectByFrame>& schema);

  /// Makes every entry due once more. The start of any animation does so too.
  void Play();
  /// Drops the entries that have no template, and the effects left without entries.
  void UpdateEffect();

  bool playOnEnable = true;
  std::vector<EffectData> effects;

 protected:
  void OnEnable() override;
  void OnStart() override;
  void OnUpdate() override;

 private:
  struct QueueAction : FrameData {
    std::string Clip;
    float Time;
  };

  static void Spawn(const FrameData& entry);

  Engine::Ref<Engine::Skeleton> ani;
  std::vector<QueueAction> _queue;
};
