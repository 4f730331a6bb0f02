#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Template.h"
#include "Game/Foundation/Saves/ExtendConstKey.h"

namespace Engine {
class RectTransform;
class Text;
}  // namespace Engine

/// One reward of a milestone track, with its amount and the tick that says it has been received.
class ItemModeReward : public Engine::Component {
 public:
  static void Describe(Engine::Schema<ItemModeReward>& schema);

  void SetContent(int value);
  /// Pays the reward, once.
  void TriggerReward();
  /// Marks it received without paying.
  void SetRewarded();
  bool IsRewarded() const { return _rewarded; }

  ExtendConstKey::RewardType type = ExtendConstKey::RewardType::Stars;
  Engine::Ref<Engine::Text> _text;
  Engine::Ref<Engine::Object> _tick;
  /// The flying currency icons; none for a currency that has no counter to fly to.
  Engine::Template animTrans;
  /// Where they set out from.
  Engine::Ref<Engine::RectTransform> dirSpawner;
  int _value = 0;
  bool _rewarded = false;

 private:
  void Pay() const;
  void FlyToTheCounter() const;
};
