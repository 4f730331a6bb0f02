#pragma once

#include <vector>

#include "Engine/Render/Sprite.h"
#include "Game/Rewards/Boxes/BoxType.h"

namespace Engine {
template <class T>
class Schema;
}

/// One possible reward of a lucky box: its chance in percent and its amount range, both ends included.
struct UnstableRewardItem {
  static void Describe(Engine::Schema<UnstableRewardItem>& schema);

  UnstableRewardItem() = default;
  UnstableRewardItem(int min, int max, LuckyBoxType type) : min(min), max(max), type(type) {}
  UnstableRewardItem(int percentage, int min, int max, LuckyBoxType type)
      : percentage(percentage), min(min), max(max), type(type) {}

  int percentage = 100;
  int min = 0;
  int max = 0;
  LuckyBoxType type = LuckyBoxType::Gold;
};

/// What the two boxes can hold, and an icon for each row's place in its list.
struct LuckyBoxData {
  static void Describe(Engine::Schema<LuckyBoxData>& schema);

  std::vector<UnstableRewardItem> rewardNormalBox;
  std::vector<UnstableRewardItem> rewardEpicBox;
  std::vector<Engine::Sprite> visualIcon;
};
