/*
 * Shows one of two tabs and hides the other, with both click handlers going through the same Show,
 * so the two are never set alike there.
 */
#include "Game/Rewards/Quests/UIQuestAchievement.h"

#include "Engine/Scene/Describe.h"
#include "Game/Foundation/Audio/SoundBase.h"

REGISTER_COMPONENT(UIQuestAchievement);

void UIQuestAchievement::Describe(Engine::Schema<UIQuestAchievement>& schema) {
  schema.Field("tabQuest", &UIQuestAchievement::tabQuest).Required();
  schema.Field("lightTabQuest", &UIQuestAchievement::lightTabQuest);
  schema.Field("tabAchievement", &UIQuestAchievement::tabAchievement).Required();
  schema.Field("lightTabAchievement", &UIQuestAchievement::lightTabAchievement);
  schema.Operation("OnClickTabQuest", &UIQuestAchievement::OnClickTabQuest);
  schema.Operation("OnClickTabAchievement", &UIQuestAchievement::OnClickTabAchievement);
}

void UIQuestAchievement::Show(bool quests) const {
  tabQuest->SetActive(quests);
  // The highlights are optional and follow their tab; the tabs themselves are required fields and
  // are used without a test.
  if (lightTabQuest) lightTabQuest->SetActive(quests);
  tabAchievement->SetActive(!quests);
  if (lightTabAchievement) lightTabAchievement->SetActive(!quests);
  SoundBase::Play(&SoundBase::Click);
}
