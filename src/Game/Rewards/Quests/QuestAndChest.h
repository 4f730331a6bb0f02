#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {
class Image;
class Text;
class Button;
class Popup;
}  // namespace Engine

/// The home page's two progress widgets: today's quests out of five, and the star chest, which opens once ten new level
/// stars are in.
class QuestAndChest : public Engine::Component {
 public:
  static constexpr int kQuestsADay = 5;
  static constexpr int kStarsAChest = 10;

  static void Describe(Engine::Schema<QuestAndChest>& schema);

  void ClaimStarChestReward();
  void UpdateUI();
  void OnResetQuest();
  void ResetToBeginning();

  Engine::Ref<Engine::Image> questProgress;
  Engine::Ref<Engine::Text> questProgressText;
  Engine::Ref<Engine::Object> questDotNotify;
  Engine::Ref<Engine::Image> chestProgress;
  Engine::Ref<Engine::Text> starLevelProgress;
  Engine::Ref<Engine::Button> chestRewardButton;
  Engine::Ref<Engine::Popup> chestRewardPanel;
  Engine::Ref<Engine::Object> dotNotify;
  Engine::Ref<Engine::Object> textNotify;
  int totalStarRemain = 0;
  bool canOpenStarChest = false;

 protected:
  void OnStart() override;

 private:
  void ShowChestDot(bool shown) const;
};
