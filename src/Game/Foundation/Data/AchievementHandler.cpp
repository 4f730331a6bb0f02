/*
 * Keeps a running total and a claimed level for each achievement, and pays a reward for each step
 * reached. On waking, records are loaded from the save, and at the end of the frame the table's
 * names, targets and rewards are laid over them, while levels stay as saved. PlusAchievement
 * raises the totals and announces waiting rewards; ClaimAchivement moves a record one step up.
 */
#include "Game/Foundation/Data/AchievementHandler.h"

#include "Engine/Scene/Describe.h"
#include "Engine/Time/Tweens.h"
#include "Game/Analytics/ResourceConstants.h"
#include "Game/Foundation/Data/Claim.h"
#include "Game/Foundation/Data/GameUnit.h"
#include "Game/Foundation/Data/Records.h"
#include "Game/Foundation/Tables/RewardSheets.h"

namespace Vuzad::Data {
namespace {

// The enum's value indexes the records, keys, defaults and table rows, so all of them must keep
// the enum's order.
int IndexOf(AchievementType kind) { return static_cast<int>(kind); }

/// Stands in until the table has been read.
AchievementImp DefaultAchievement(int index) {
  using Handler = AchievementHandler;
  // The level and the running total are not named here, so they start at 0.
  return {.name = std::string(Handler::defaultName.at(index)),
          .startNumberOfMissionToAchieve = Handler::defaultStartNumberMission.at(index),
          .amountOfNextMission = Handler::defaultAmountNextMission.at(index),
          .maxNumberOfMission = Handler::defaultMaxOfMission.at(index),
          .rewardStar = Handler::defaultRewardStar.at(index),
          .reward = Handler::defaultReward.at(index),
          .amountOfNextReward = Handler::defaultAmountReward.at(index)};
}

}  // namespace

void AchievementImp::Describe(Engine::Schema<AchievementImp>& schema) {
  schema.Field("name", &AchievementImp::name);
  schema.Field("startNumberOfMissionToAchieve", &AchievementImp::startNumberOfMissionToAchieve);
  schema.Field("amountOfNextMission", &AchievementImp::amountOfNextMission);
  schema.Field("level", &AchievementImp::level);
  schema.Field("maxNumberOfMission", &AchievementImp::maxNumberOfMission);
  schema.Field("rewardStar", &AchievementImp::rewardStar);
  schema.Field("reward", &AchievementImp::reward);
  schema.Field("amountOfNextReward", &AchievementImp::amountOfNextReward);
  schema.Field("numberCurrentOfAchievement", &AchievementImp::numberCurrentOfAchievement);
  schema.Field("flagOfPlusingAchievement", &AchievementImp::flagOfPlusingAchievement);
}

REGISTER_COMPONENT(AchievementHandler);

void AchievementHandler::Describe(Engine::Schema<AchievementHandler>& schema) {
  schema.Operation("ClaimAchivement", &AchievementHandler::ClaimAchivement);
  schema.Operation("SaveAll", &AchievementHandler::SaveAll);
}

void AchievementHandler::OnWake() {
  CreateDefault();
  // The same default is handed over as a fallback for the load.
  for (int i = 0; i < numberOfAchievementKind; ++i)
    achievements[i] = Platform::SaveStore::Load(keys[i], DefaultAchievement(i));
  Run(RefreshFromTable());
  Engine::Scenes::Changed.Subscribe(this, &AchievementHandler::OnSceneChanged);
}

void AchievementHandler::CreateDefault() {
  for (int i = 0; i < numberOfAchievementKind; ++i) LoadOrCreate(keys[i], DefaultAchievement(i));
}

Engine::Routine AchievementHandler::RefreshFromTable() {
  co_await Engine::EndOfFrame();  // the tables' loader may wake after this
  // This total follows the wallet's medals instead of the saved record, and is set before the
  // table's rows are applied.
  achievements[IndexOf(AchievementType::TotalCollectedMedals)].numberCurrentOfAchievement =
      GameUnit::Instance()->MedalNumber();
  for (int i = 0; i < numberOfAchievementKind; ++i) {
    const AchievementSheet& row = AchievementSheet::Get(i);
    AchievementImp& achievement = achievements[i];
    achievement.name = row.nameOfAchievement;
    achievement.startNumberOfMissionToAchieve = row.startNumberOfMissionToAchieve;
    achievement.amountOfNextMission = row.amountOfNextAchievement;
    achievement.maxNumberOfMission = row.maxOfNumberMission;
    achievement.rewardStar = row.rewardStar;
    achievement.reward = row.reward;
    achievement.amountOfNextReward = row.amountOfNextReward;
  }
}

void AchievementHandler::OnSceneChanged(const std::string& scene) {
  // Being told of every scene change, this is also where the last scene's tweens are swept up.
  if (scene.find("Loading") != std::string::npos) Engine::Tweens::KillAll();
  // Repeats the announcement on reaching a menu, so that a reward earned elsewhere is shown there
  // too.
  if (scene.find("Menu") != std::string::npos && CheckCanClaim()) AchievementComplete.Raise();
}

void AchievementHandler::OnApplicationPause(bool paused) {
  if (paused) SaveAll();
}

void AchievementHandler::OnApplicationQuit() { SaveAll(); }

void AchievementHandler::PlusAchievement(AchievementType kind, int amount) {
  AchievementImp& achievement = achievements.at(IndexOf(kind));
  // Stops at the limit of the type, where a plain sum could overflow.
  achievement.numberCurrentOfAchievement = SaturatingAdd(achievement.numberCurrentOfAchievement, amount);
  ++achievement.flagOfPlusingAchievement;
  // Looks at all achievements, so the event can also be raised for one that was already waiting
  // and not for the kind just added to.
  if (CheckCanClaim()) AchievementComplete.Raise();
}

// The target grows with the level: by the defaults, DestroyEnemies at level 2 needs 1000 + 1000 *
// 2 = 3000.
bool AchievementHandler::CheckCanClaim() const { return std::ranges::any_of(achievements, &AchievementImp::CanClaim); }

bool AchievementHandler::IsReachedAnyAchievement() const {
  return std::ranges::any_of(achievements, [](const AchievementImp& achievement) { return achievement.level > 0; });
}

int AchievementHandler::GetNumberOfMission(AchievementType kind) const {
  return achievements.at(IndexOf(kind)).Target();
}

// The amount for the next claim, at the present level. By the defaults, TotalCollectedMedals at
// level 2 pays 10 + 15 * 2 = 40 gems.
int AchievementHandler::GetNumberOfReward(AchievementType kind) const {
  return achievements.at(IndexOf(kind)).RewardAmount();
}

void AchievementHandler::ClaimAchivement(AchievementType kind) {
  AchievementImp& achievement = achievements.at(IndexOf(kind));
  // Must be built before the level goes up, because the amount depends on it: the first
  // TotalCollectedMedals claim pays 10 by the defaults, but 25 if read after the increment.
  const Claim claim{.inGems = achievement.PaysGems(),
                    .amount = achievement.RewardAmount(),
                    .itemType = ResourceConstants::ITEM_ACHIEVEMENT,
                    .itemId = Engine::EnumName(kind),
                    .changeType = "COIN_CHANGE_CLAIM_ACHIEVEMENT"};
  // The running total is kept, since the next target counts from the start as well. A large total
  // can therefore cover several claims in a row.
  ++achievement.level;
  achievement.flagOfPlusingAchievement = 0;
  // Stored before the payment, so that a stop between the two cannot lead to the same step being
  // paid twice.
  Platform::SaveStore::Save(keys[IndexOf(kind)], achievement);
  claim.Pay();
  // Raised last, when the new level is stored and the payment has been made.
  AchievementClaim.Raise();
}

void AchievementHandler::SaveAll() {
  for (int i = 0; i < numberOfAchievementKind; ++i) Platform::SaveStore::Save(keys[i], achievements[i]);
}

}  // namespace Vuzad::Data
