#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Foundation/Data/DailyQuestHandler.h"

namespace Engine {
class Image;
class Text;
class Button;
}  // namespace Engine

/// One daily quest's row: its name, its progress toward the target, its reward and its claim button.
class BarQuest : public Engine::Component {
 public:
  static void Describe(Engine::Schema<BarQuest>& schema);

  void ClaimRewardQuest();
  void CheatProgress();
  void ResetQuest();
  void SetupBarQuest();
  bool IsCompleted() const;

  Engine::Ref<Engine::Image> iconQuest;
  Engine::Ref<Engine::Text> txtName, txtDescription;
  Engine::Ref<Engine::Image> imgValueProgress;
  Engine::Ref<Engine::Text> txtValueProgress, txtValueClaim;
  Engine::Ref<Engine::Button> btnClaim;
  Vuzad::Data::DailyQuestType typeQuest = Vuzad::Data::DailyQuestType::DestroyBosses;

  Vuzad::Data::DailyQuestImp& data() const;

 protected:
  void OnEnable() override { SetupBarQuest(); }

 private:
  void ShowClaimed() const;
};
