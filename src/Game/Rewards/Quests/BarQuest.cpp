/*
 * Draws one daily quest's row and handles its claim. The row keeps no progress of its own:
 * typeQuest selects a record in DailyQuestHandler, and drawing, claiming and resetting all go
 * through that record. Colours and sprites come from QuestManager, which may be absent, in which
 * case the row keeps the look it has. A claim also redraws the milestone bar through QuestManager.
 */
#include "Game/Rewards/Quests/BarQuest.h"

#include <algorithm>

#include "Engine/Scene/Describe.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Foundation/Audio/SoundBase.h"
#include "Game/Rewards/Quests/QuestManager.h"

using Vuzad::Data::DailyQuestHandler;

namespace {

constexpr int kFirstTerm = 2;  // the terms of kind k are numbered k + 2

}  // namespace

REGISTER_COMPONENT(BarQuest);

void BarQuest::Describe(Engine::Schema<BarQuest>& schema) {
  schema.Field("iconQuest", &BarQuest::iconQuest);
  schema.Field("txtName", &BarQuest::txtName).Required();
  schema.Field("txtDescription", &BarQuest::txtDescription).Required();
  schema.Field("imgValueProgress", &BarQuest::imgValueProgress).Required();
  schema.Field("txtValueProgress", &BarQuest::txtValueProgress).Required();
  schema.Field("txtValueClaim", &BarQuest::txtValueClaim).Required();
  schema.Field("btnClaim", &BarQuest::btnClaim).Required();
  schema.Field("typeQuest", &BarQuest::typeQuest);
  schema.Operation("ClaimRewardQuest", &BarQuest::ClaimRewardQuest);
  schema.Operation("CheatProgress", &BarQuest::CheatProgress);
  schema.Operation("ResetQuest", &BarQuest::ResetQuest);
}

// Returns a reference into the handler's list, not a copy, so a write through it changes the
// shared quest. The value of typeQuest is the index, and at() rejects one past the end.
Vuzad::Data::DailyQuestImp& BarQuest::data() const {
  return DailyQuestHandler::Instance()->dailyQuestImps.at(static_cast<size_t>(typeQuest));
}

// A claimed quest still counts as completed, since isClaim is not looked at; QuestManager's
// completed count relies on this.
bool BarQuest::IsCompleted() const { return data().isOpen && data().process >= data().target; }

void BarQuest::SetupBarQuest() {
  const auto& quest = data();
  const std::string number = std::to_string(static_cast<int>(typeQuest) + kFirstTerm);
  txtName->SetTerm("quest_name_" + number);
  txtDescription->SetTerm("quest_desname_" + number, {std::to_string(quest.target)});
  txtValueClaim->SetNumber(DailyQuestHandler::GetRewardDailyQuest(typeQuest));

  // The clamp keeps an overshoot within the bar: 6 of 4 fills it to 1, while the text still reads
  // 6/4. A target of 0 gives 0 rather than a division by zero.
  const float fill = quest.target > 0 ? std::clamp(static_cast<float>(quest.process) / quest.target, 0.0f, 1.0f) : 0;
  imgValueProgress->SetFillAmount(fill);
  txtValueProgress->SetText(std::to_string(quest.process) + "/" + std::to_string(quest.target));
  const auto manager = QuestManager::instance;
  if (manager) {
    txtValueProgress->SetColor(manager->colorTxtStateOneProgress);
    imgValueProgress->SetSprite(manager->sprProgress);
  }
  const bool full = fill >= 1;
  btnClaim->Owner().SetActive(full && !quest.isClaim);
  // Comes last because ShowClaimed replaces the text, colour and sprite set above for a quest in
  // progress.
  if (full && quest.isClaim) ShowClaimed();
}

void BarQuest::ShowClaimed() const {
  btnClaim->Owner().SetActive(false);
  txtValueProgress->SetTerm("quest_complete");
  if (const auto manager = QuestManager::instance) {
    txtValueProgress->SetColor(manager->colorTxtStateTwoProgress);
    imgValueProgress->SetSprite(manager->sprProgressComplete);
  }
}

void BarQuest::ClaimRewardQuest() {
  const auto quests = DailyQuestHandler::Instance();
  if (data().isClaim || !IsCompleted()) return;  // a second tap on the way out pays nothing
  // The count goes up before SetupProgressQuest, which reads it to pick the milestone: a claim
  // that takes it from 2 to 3 opens the first one.
  quests->ChangeNumberOfMissionComplete(quests->NumberOfMissionComplete() + 1);
  quests->ClaimQuest(typeQuest);
  if (const auto manager = QuestManager::instance) manager->SetupProgressQuest();
  ShowClaimed();
  SoundBase::Play(&SoundBase::Click);
}

void BarQuest::CheatProgress() {
  DailyQuestHandler::Instance()->PlusQuest(data().target, typeQuest);
  SetupBarQuest();
}

void BarQuest::ResetQuest() {
  auto& quest = data();
  // With isOpen cleared, IsCompleted is false whatever the target.
  quest.isOpen = quest.isClaim = false;
  quest.process = 0;
  SetupBarQuest();
}
