/*
 * Declares a row whose display is rebuilt from the achievement handler, with typeA choosing the
 * entry.
 */
#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Foundation/Data/AchievementHandler.h"

namespace Engine {
class Image;
class Text;
class Button;
}  // namespace Engine

/// One achievement's row: its progress toward the current step, that step's reward and the claim button.
class AchievementBar : public Engine::Component {
 public:
  // Seconds during which further claims are ignored.
  static constexpr float kClaimDebounce = 0.17f;

  static void Describe(Engine::Schema<AchievementBar>& schema);

  void ClaimReward();
  void Cheat();
  void SetupFirstTime();
  void ChangeUIAchievement();

  Engine::Ref<Engine::Image> IconReward, IconA;
  Engine::Ref<Engine::Text> txtNameA;
  Engine::Ref<Engine::Image> imgProcessA;
  Engine::Ref<Engine::Text> processA, txtValueRewardA;
  Engine::Ref<Engine::Button> btnGetReward;
  Vuzad::Data::AchievementType typeA = Vuzad::Data::AchievementType::TotalCollectedMedals;
  // Set by ChangeUIAchievement when progress has reached the target; AchievementManager stacks
  // such rows first.
  bool onTop = false;
  bool isSpawnUI = false;
  // True while a claim is accepted; false during the debounce.
  bool delayClaimAchievement = true;

  Vuzad::Data::AchievementImp& data() const;

 protected:
  void OnWake() override;
};
