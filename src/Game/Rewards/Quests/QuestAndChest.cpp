/*
 * Shows quest progress and the star balance, and trades stars for a chest. UpdateUI reads both
 * sources and caches the balance and whether a chest can open; the button handler then works from
 * those cached values, so UpdateUI has to run before a click can open a chest. OnStart sees to
 * that, and also subscribes to the button and to QuestManager's reset event. The chest's contents
 * and their payment belong to ChestReward.
 */
#include "Game/Rewards/Quests/QuestAndChest.h"

#include <algorithm>

#include "Engine/Scene/Describe.h"
#include "Engine/UI/AnimatedView.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Foundation/Audio/SoundBase.h"
#include "Game/Foundation/Saves/ClientDataCache.h"
#include "Game/Menu/Popups/KivManager.h"
#include "Game/Rewards/Quests/ChestReward.h"
#include "Game/Rewards/Quests/QuestManager.h"
#include "Platform/Storage/SaveStore.h"

REGISTER_COMPONENT(QuestAndChest);

void QuestAndChest::Describe(Engine::Schema<QuestAndChest>& schema) {
  schema.Field("questProgress", &QuestAndChest::questProgress);
  schema.Field("questProgressText", &QuestAndChest::questProgressText);
  schema.Field("questDotNotify", &QuestAndChest::questDotNotify);
  schema.Field("chestProgress", &QuestAndChest::chestProgress);
  schema.Field("starLevelProgress", &QuestAndChest::starLevelProgress);
  schema.Field("chestRewardButton", &QuestAndChest::chestRewardButton).Required();
  schema.Field("chestRewardPanel", &QuestAndChest::chestRewardPanel).Required();
  schema.Field("dotNotify", &QuestAndChest::dotNotify);
  schema.Field("textNotify", &QuestAndChest::textNotify);
  schema.Operation("UpdateUI", &QuestAndChest::UpdateUI);
  schema.Operation("ResetToBeginning", &QuestAndChest::ResetToBeginning);
}

void QuestAndChest::OnStart() {
  chestRewardButton->onClick.Subscribe(this, &QuestAndChest::ClaimStarChestReward);
  QuestManager::OnResetQuest.Subscribe(this, &QuestAndChest::OnResetQuest);
  UpdateUI();
}

void QuestAndChest::ShowChestDot(bool shown) const {
  if (dotNotify && dotNotify->IsActive() != shown) dotNotify->SetActive(shown);
}

void QuestAndChest::UpdateUI() {
  // Without a QuestManager the widget shows 0 of 5. Three completed quests give the text 3/5 and a
  // fill of 0.6.
  const int completed = QuestManager::instance ? QuestManager::instance->NumberQuestCompleted() : 0;
  if (questProgressText) questProgressText->SetText(std::to_string(completed) + "/" + std::to_string(kQuestsADay));
  if (questProgress) questProgress->SetFillAmount(static_cast<float>(completed) / kQuestsADay);
  totalStarRemain = ClientDataCache::TotalStarRemaining();
  if (starLevelProgress)
    starLevelProgress->SetText(std::to_string(totalStarRemain) + "/" + std::to_string(kStarsAChest));
  // The balance can exceed one chest: 23 stars read 23/10, and the fill stops at 1.
  if (chestProgress) chestProgress->SetFillAmount(std::min(1.0f, static_cast<float>(totalStarRemain) / kStarsAChest));
  canOpenStarChest = totalStarRemain >= kStarsAChest;
  ShowChestDot(canOpenStarChest);
}

void QuestAndChest::OnResetQuest() {
  // Only the quest widgets are cleared, as a new day does not touch the star balance.
  if (questDotNotify) questDotNotify->SetActive(false);
  if (questProgressText) questProgressText->SetText("0/" + std::to_string(kQuestsADay));
  if (questProgress) questProgress->SetFillAmount(0);
}

void QuestAndChest::ClaimStarChestReward() {
  SoundBase::Play(&SoundBase::Click);
  if (!canOpenStarChest) {
    if (textNotify) textNotify->SetActive(true);
    return;
  }
  // One chest's worth is taken and the rest carries over. From 23 stars, the first claim leaves
  // 13, so the bar stays full and the dot stays lit; the second leaves 3, which drops the bar to
  // 0.3 and hides the dot.
  totalStarRemain -= kStarsAChest;
  if (starLevelProgress)
    starLevelProgress->SetText(std::to_string(totalStarRemain) + "/" + std::to_string(kStarsAChest));
  // The lower balance is handed to the cache before the popup opens, so the stars are spent even
  // if the popup is closed without a claim.
  ClientDataCache::SetTotalStarRemaining(totalStarRemain);
  if (totalStarRemain < kStarsAChest) {
    if (chestProgress) chestProgress->SetFillAmount(static_cast<float>(totalStarRemain) / kStarsAChest);
    ShowChestDot(false);
  }
  KivManager::Instance()->OpenPopup(chestRewardPanel);
  canOpenStarChest = totalStarRemain >= kStarsAChest;
}

void QuestAndChest::ResetToBeginning() {
  ClientDataCache::SetTotalStarRemaining(ClientDataCache::TotalStarLevel());
  // With no saved index, ChestReward falls back to its currentIndexReward field.
  Platform::SaveStore::Delete(ChestReward::kChestIndexKey);
}
