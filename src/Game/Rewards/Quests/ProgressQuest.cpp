/*
 * Pays the extra gold for claimed daily quests and shows which milestones are done. QuestManager
 * drives it: SetupProgressQuest moves the slider and calls OpenR1 or OpenR3 when the claim count
 * matches. A stored flag for each milestone guards its payment, and QuestManager clears both flags
 * when it resets the quests.
 */
#include "Game/Rewards/Quests/ProgressQuest.h"

#include "Engine/Scene/Describe.h"
#include "Engine/UI/AnimatedView.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Slider.h"
#include "Game/Foundation/Data/GameUnit.h"
#include "Game/Menu/Popups/KivManager.h"
#include "Game/Rewards/Quests/QuestManager.h"
#include "Platform/Storage/Preferences.h"

namespace Preferences = Platform::Preferences;

REGISTER_COMPONENT(ProgressQuest);

void ProgressQuest::Describe(Engine::Schema<ProgressQuest>& schema) {
  schema.Field("slideProgressQuest", &ProgressQuest::slideProgressQuest).Required();
  schema.Field("listIcon", &ProgressQuest::listIcon);
  schema.Field("iconTickR1", &ProgressQuest::iconTickR1);
  schema.Field("iconTickR3", &ProgressQuest::iconTickR3);
  schema.Field("popupReaward", &ProgressQuest::popupReaward);
  schema.Field("rewardR1", &ProgressQuest::rewardR1);
  schema.Field("rewardR3", &ProgressQuest::rewardR3);
}

void ProgressQuest::OnWake() {
  if (!instance) instance = this;
}

void ProgressQuest::OnEnable() {
  // The ticks of milestones already paid today.
  if (iconTickR1)
    iconTickR1->SetActive(Preferences::GetInt(kFirstMilestoneKey) == 1 || Preferences::GetInt(kLastMilestoneKey) == 1);
  if (iconTickR3) iconTickR3->SetActive(Preferences::GetInt(kLastMilestoneKey) == 1);
  // This can open a milestone straight away if the count already stands at 3 or 5 and its flag is
  // not yet set.
  if (const auto quests = QuestManager::instance) quests->SetupProgressQuest();
}

void ProgressQuest::OnDestroy() {
  // Only the published component clears the reference, so a second one going away leaves it
  // intact.
  if (instance.Get() == this) instance = {};
}

void ProgressQuest::HideTicks() {
  if (iconTickR1) iconTickR1->SetActive(false);
  if (iconTickR3) iconTickR3->SetActive(false);
}

void ProgressQuest::OpenR1() {
  // SetupProgressQuest calls this on every refresh while the count is 3, so without this test each
  // refresh would pay again.
  if (Preferences::GetInt(kFirstMilestoneKey) == 1) return;
  if (iconTickR1) iconTickR1->SetActive(true);
  Preferences::SetInt(kFirstMilestoneKey, 1);
  Preferences::Flush();  // held back no longer: it lands with the gold, in the frame's one commit
  Vuzad::Data::GameUnit::Instance()->AddStar(kFirstMilestoneGold);
  ShowReward(false);
}

void ProgressQuest::OpenR3() {
  if (Preferences::GetInt(kLastMilestoneKey) == 1) return;
  // The last milestone implies the first, so both ticks are lit, just as OnEnable lights the first
  // tick when either flag is set.
  if (iconTickR1) iconTickR1->SetActive(true);
  if (iconTickR3) iconTickR3->SetActive(true);
  Preferences::SetInt(kLastMilestoneKey, 1);
  Preferences::Flush();
  Vuzad::Data::GameUnit::Instance()->AddStar(kLastMilestoneGold);
  ShowReward(true);
}

void ProgressQuest::ShowReward(bool last) const {
  // The reward to show is chosen before the popup opens, and the other one is hidden.
  if (rewardR1) rewardR1->SetActive(!last);
  if (rewardR3) rewardR3->SetActive(last);
  if (popupReaward) KivManager::Instance()->OpenPopup(popupReaward);
}
