#pragma once

#include <vector>

#include "Engine/Render/Sprite.h"
#include "Engine/Scene/Component.h"
#include "Game/Foundation/Saves/ExtendConstKey.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

/// The cell that shows what a claimed milestone paid.
class DetailEventItem : public Engine::Component {
 public:
  static void Describe(Engine::Schema<DetailEventItem>& schema);

  void SetReward(ExtendConstKey::RewardType type, int value);
  void SetValue(int value);

  std::vector<Engine::Sprite> rewardedSprites;  // by reward type
  Engine::Ref<Engine::Image> iconReward;
  Engine::Ref<Engine::Text> textValue;
};
