/*
 * Tracks the progress and claims of the daily quests. Records are loaded on waking and get their
 * texts and targets from the table at the end of that frame. Progress and openings change only
 * memory until SaveAll runs, on a pause, a quit, a reset or a claim. A claim is marked and saved
 * before Claim pays it.
 */
#include "Game/Foundation/Data/DailyQuestHandler.h"

#include "Engine/Scene/Describe.h"
#include "Game/Analytics/ResourceConstants.h"
#include "Game/Foundation/Data/Claim.h"
#include "Game/Foundation/Data/Records.h"
#include "Game/Foundation/Tables/RewardSheets.h"

namespace Vuzad::Data {
namespace {

/// Stands in until the table has been read.
DailyQuestImp DefaultQuest(int index) {
  using Handler = DailyQuestHandler;
  // The members not named here keep their defaults: no progress, not open, not claimed.
  return {.name = std::string(Handler::defaultName.at(index)),
          .description = std::string(Handler::defaultDescription.at(index)),
          .target = Handler::defaultQuestTarget.at(index)};
}

}  // namespace

void DailyQuestImp::Describe(Engine::Schema<DailyQuestImp>& schema) {
  schema.Field("name", &DailyQuestImp::name);
  schema.Field("description", &DailyQuestImp::description);
  schema.Field("process", &DailyQuestImp::process);
  schema.Field("target", &DailyQuestImp::target);
  schema.Field("isOpen", &DailyQuestImp::isOpen);
  schema.Field("isClaim", &DailyQuestImp::isClaim);
}

REGISTER_COMPONENT(DailyQuestHandler);

void DailyQuestHandler::Describe(Engine::Schema<DailyQuestHandler>& schema) {
  schema.Operation("OpenQuest", &DailyQuestHandler::OpenQuest);
  schema.Operation("ResetQuests", &DailyQuestHandler::ResetQuests);
  schema.Operation("ClaimQuest", &DailyQuestHandler::ClaimQuest);
  schema.Operation("SaveAll", &DailyQuestHandler::SaveAll);
}

void DailyQuestHandler::OnWake() {
  for (int i = 0; i < numberOfQuest; ++i) dailyQuestImps[i] = LoadOrCreate(keys[i], DefaultQuest(i));
  claimedToday_ = LoadOrCreate(NUMBER_MISSION_COMPLETE_KEY, 0);
  // Until this routine resumes, the quests show their stored or default texts and targets.
  Run(RefreshFromTable());
  Engine::Scenes::Changed.Subscribe(this, &DailyQuestHandler::OnSceneChanged);
}

Engine::Routine DailyQuestHandler::RefreshFromTable() {
  co_await Engine::EndOfFrame();  // the tables' loader may wake after this
  // Progress and the two flags are left alone, so a new target applies to a quest under way: with
  // 4 done, a target lowered from 5 to 3 makes an open, unclaimed quest claimable.
  for (int i = 0; i < numberOfQuest; ++i) {
    const DailyQuestSheet& row = DailyQuestSheet::Get(i);
    dailyQuestImps[i].name = row.name;
    dailyQuestImps[i].description = row.description;
    dailyQuestImps[i].target = row.questTarget;
  }
}

void DailyQuestHandler::OnSceneChanged(const std::string& scene) {
  // Matches "Menu" anywhere in the scene's name, with that capital.
  if (scene.find("Menu") != std::string::npos && CheckCanClaim()) DailyquestCompleted.Raise();
}

void DailyQuestHandler::OnApplicationPause(bool paused) {
  if (paused) SaveAll();
}

void DailyQuestHandler::OnApplicationQuit() { SaveAll(); }

// A null result lets PlusQuest and OpenQuest ignore a kind outside the list. ClaimQuest uses at()
// instead and throws.
DailyQuestImp* DailyQuestHandler::Find(DailyQuestType kind) {
  const int index = static_cast<int>(kind);
  return index >= 0 && index < numberOfQuest ? &dailyQuestImps[index] : nullptr;
}

// Progress may run past the target, which is why CanClaim compares with >=.
void DailyQuestHandler::PlusQuest(int amount, DailyQuestType kind) {
  if (DailyQuestImp* quest = Find(kind)) quest->process = SaturatingAdd(quest->process, amount);
}

void DailyQuestHandler::OpenQuest(DailyQuestType kind) {
  if (DailyQuestImp* quest = Find(kind)) quest->isOpen = true;
}

// Leaves every quest closed, so CheckNoQuest is true until OpenQuest is called. Names and targets
// stay. The claim count is zeroed directly, without raising NumberOfMissionCompleteChanged.
void DailyQuestHandler::ResetQuests() {
  for (DailyQuestImp& quest : dailyQuestImps) {
    quest.process = 0;
    quest.isOpen = false;
    quest.isClaim = false;
  }
  claimedToday_ = 0;
  SaveAll();
}

bool DailyQuestHandler::CheckCanClaim() const { return std::ranges::any_of(dailyQuestImps, &DailyQuestImp::CanClaim); }

bool DailyQuestHandler::CheckNoQuest() const { return std::ranges::none_of(dailyQuestImps, &DailyQuestImp::isOpen); }

int DailyQuestHandler::GetRewardDailyQuest(DailyQuestType kind) {
  const DailyQuestSheet& row = DailyQuestSheet::Get(static_cast<int>(kind));
  // Gems take precedence: a row with 5 gems and 100 gold gives 5, one with 0 gems gives 100.
  return row.gemReward != 0 ? row.gemReward : row.starReward;
}

void DailyQuestHandler::ClaimQuest(DailyQuestType kind) {
  const int index = static_cast<int>(kind);
  DailyQuestImp& quest = dailyQuestImps.at(index);
  // Only a repeated claim is stopped here; progress is not checked.
  if (quest.isClaim) return;
  const DailyQuestSheet& row = DailyQuestSheet::Get(index);
  // The test for gems is the one GetRewardDailyQuest makes, and the two must agree or the amount
  // would be paid in the wrong currency.
  const Claim claim{.inGems = row.gemReward != 0,
                    .amount = GetRewardDailyQuest(kind),
                    .itemType = ResourceConstants::ITEM_QUEST,
                    .itemId = Engine::EnumName(kind),
                    .changeType = "COIN_CHANGE_TYPE_CLAIM_DAILY_QUEST"};
  quest.isClaim = true;
  // Now rather than at the next pause, so that the claim lands with its payment in the frame's commit. All of them:
  // were this the only open quest on disk, a crash would cost the player the day's others.
  SaveAll();
  claim.Pay();
  // Carries both columns of the row, although only one was paid. The count of claims is not
  // changed in this method; ChangeNumberOfMissionComplete does that.
  DailyQuestClaimed.Raise(kind, row.starReward, row.gemReward);
}

void DailyQuestHandler::ChangeNumberOfMissionComplete(int amount) {
  // The amount is the new total, not an increase. It reaches the store with the next SaveAll.
  claimedToday_ = amount;
  NumberOfMissionCompleteChanged.Raise(amount);
}

void DailyQuestHandler::SaveAll() {
  for (int i = 0; i < numberOfQuest; ++i) Platform::SaveStore::Save(keys[i], dailyQuestImps[i]);
  Platform::SaveStore::Save(NUMBER_MISSION_COMPLETE_KEY, claimedToday_);
}

}  // namespace Vuzad::Data
