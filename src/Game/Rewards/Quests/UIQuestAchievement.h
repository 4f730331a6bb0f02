#pragma once

#include "Engine/Scene/Component.h"

/// Switches the quests popup between its daily quests and its achievements.
class UIQuestAchievement : public Engine::Component {
 public:
  static void Describe(Engine::Schema<UIQuestAchievement>& schema);

  void OnClickTabQuest() { Show(true); }
  void OnClickTabAchievement() { Show(false); }

  Engine::Ref<Engine::Object> tabQuest, lightTabQuest, tabAchievement, lightTabAchievement;

 private:
  void Show(bool quests) const;
};
