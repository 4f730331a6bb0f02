#pragma once

#include <string>
#include <vector>

#include "Engine/Scene/Component.h"

namespace Engine {
class RectTransform;
}

/// A group of currency icons that fly from where a reward was paid to the counter that it went to.
class AnimMoneyUICtrl : public Engine::Component {
 public:
  static constexpr float kTakeOff = 0.75f;  // seconds that the icons rest before they fly

  static void Describe(Engine::Schema<AnimMoneyUICtrl>& schema);

  /// One after another, each punching the counter as it lands.
  void RunAnim();
  /// All together, punching nothing.
  void RunDifferAnim();

  Engine::Ref<Engine::Object> currentPoolT;
  Engine::Ref<Engine::RectTransform> target;
  /// A group made from a template cannot refer to the counters: it names its target instead, which is looked up
  /// among the fly-in's targets when it first flies.
  std::string targetName;
  std::vector<Engine::Ref<Engine::RectTransform>> animUI;
  float speedBase = 1;
  float delayAnimUI = 0.1f;
  bool usePool = false;

 protected:
  void OnWake() override;

 private:
  Engine::Routine FlyInTurn();
  void Fly(Engine::Ref<Engine::RectTransform> icon, bool punch);
  void Land(Engine::Ref<Engine::RectTransform> icon, bool punch, Engine::Vec2 position, Engine::Vec2 min,
            Engine::Vec2 max);
  void PunchCounter() const;
  /// The layer of the popup that the group lies in, or else the one over the whole menu.
  Engine::Ref<Engine::Object> FlightLayerOf() const;
  bool FindTarget();
};
