/*
 * Draws one achievement's row from the handler's data and passes claims back to it. The row keeps
 * no progress of its own: typeA selects the entry, and ChangeUIAchievement reads it afresh on
 * setup and after each claim or cheat. Shared icons come from AchievementManager, which in turn
 * reads onTop to order the rows.
 */
#include "Game/Rewards/Quests/AchievementBar.h"

#include <algorithm>

#include "Engine/Scene/Describe.h"
#include "Engine/Time/Task.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Foundation/Audio/SoundBase.h"
#include "Game/Rewards/Quests/AchievementManager.h"

using Vuzad::Data::AchievementHandler;

namespace {

constexpr int kCheatProgress = 50;

}  // namespace

REGISTER_COMPONENT(AchievementBar);

void AchievementBar::Describe(Engine::Schema<AchievementBar>& schema) {
  schema.Field("IconReward", &AchievementBar::IconReward).Required();
  schema.Field("IconA", &AchievementBar::IconA);
  schema.Field("txtNameA", &AchievementBar::txtNameA).Required();
  schema.Field("imgProcessA", &AchievementBar::imgProcessA).Required();
  schema.Field("processA", &AchievementBar::processA).Required();
  schema.Field("txtValueRewardA", &AchievementBar::txtValueRewardA).Required();
  schema.Field("btnGetReward", &AchievementBar::btnGetReward).Required();
  schema.Field("typeA", &AchievementBar::typeA);
  schema.Field("isSpawnUI", &AchievementBar::isSpawnUI);
  schema.Operation("ClaimReward", &AchievementBar::ClaimReward);
  schema.Operation("Cheat", &AchievementBar::Cheat);
  schema.Operation("SetupFirstTime", &AchievementBar::SetupFirstTime);
  schema.Operation("ChangeUIAchievement", &AchievementBar::ChangeUIAchievement);
}

// typeA is used directly as an index, so the handler's list must follow the enum's order; at()
// throws when there is no such entry.
Vuzad::Data::AchievementImp& AchievementBar::data() const {
  return AchievementHandler::Instance()->achievements.at(static_cast<size_t>(typeA));
}

void AchievementBar::OnWake() {
  btnGetReward->onClick.Subscribe(this, [this] {
    ClaimReward();
    SoundBase::Play(&SoundBase::Click);
  });
}

void AchievementBar::SetupFirstTime() {
  // Term numbers start at 1 while the enum value is an index: value 0 gives
  // "achievement_mission_1".
  txtNameA->SetTerm("achievement_mission_" + std::to_string(static_cast<int>(typeA) + 1));
  ChangeUIAchievement();
}

void AchievementBar::ChangeUIAchievement() {
  const auto handler = AchievementHandler::Instance();
  const int progress = data().numberCurrentOfAchievement;
  const int target = handler->GetNumberOfMission(typeA);
  // Reaching the target exactly is enough. The manager sorts by this flag, so it must be refreshed
  // before the rows are stacked.
  onTop = progress >= target;
  btnGetReward->Owner().SetActive(onTop);
  const auto manager = AchievementManager::instance;
  if (manager && IconA) IconA->SetSprite(onTop ? manager->iconAComplete : manager->iconAUnComplete);
  processA->SetText(std::to_string(progress) + "/" + std::to_string(target));
  // The cast avoids integer division: 30 of 50 fills 0.6. At 80 of 50 the text still reads 80/50
  // but the fill stops at 1, and a target of 0 gives an empty bar instead of a division by zero.
  imgProcessA->SetFillAmount(target > 0 ? std::clamp(static_cast<float>(progress) / target, 0.0f, 1.0f) : 0);
  if (manager) {
    IconReward->SetSprite(data().PaysGems() ? manager->iconGem : manager->iconStar);
  }
  txtValueRewardA->SetNumber(handler->GetNumberOfReward(typeA));
}

// The gate closes before the claim, so a quick second press returns without claiming again. It
// reopens after kClaimDebounce, counted in real time and not in game time.
void AchievementBar::ClaimReward() {
  if (!delayClaimAchievement) return;
  delayClaimAchievement = false;
  AchievementHandler::Instance()->ClaimAchivement(typeA);
  ChangeUIAchievement();
  Engine::DelayedCall(this, kClaimDebounce, [this] { delayClaimAchievement = true; }).InRealTime();
}

void AchievementBar::Cheat() {
  AchievementHandler::Instance()->PlusAchievement(typeA, kCheatProgress);
  ChangeUIAchievement();
}
