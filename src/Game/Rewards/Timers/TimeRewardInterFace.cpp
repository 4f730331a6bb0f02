/*
 * Shows the countdown that TimeReward runs and turns button presses into claims and resets. Each
 * frame it copies the remaining time into the text and the claim flag into the button, so it keeps
 * no state of its own for them. A claim goes to TimeReward first, and then the gold is added to
 * GameUnit and logged. The two event subscriptions last only while the component is enabled.
 */
#include "Game/Rewards/Timers/TimeRewardInterFace.h"

#include "Engine/Core/Format.h"
#include "Engine/Scene/Describe.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Game/Analytics/LogManager.h"
#include "Game/Foundation/Audio/SoundBase.h"
#include "Game/Foundation/Data/GameUnit.h"
#include "Game/Foundation/Saves/ClientDataCache.h"
#include "Game/Menu/Shop/ShopManager.h"
#include "Game/Rewards/Timers/TimeReward.h"

REGISTER_COMPONENT(TimeRewardInterFace);

void TimeRewardInterFace::Describe(Engine::Schema<TimeRewardInterFace>& schema) {
  schema.Field("textInfo", &TimeRewardInterFace::textInfo).Required();
  schema.Field("shop", &TimeRewardInterFace::shop);
  schema.Field("prizeGold", &TimeRewardInterFace::prizeGold);
  schema.Field("claimButton", &TimeRewardInterFace::claimButton);
  schema.Operation("ClaimReward", &TimeRewardInterFace::ClaimReward);
  schema.Operation("OnResetClick", &TimeRewardInterFace::OnResetClick);
  schema.Operation("OnCanClaim", &TimeRewardInterFace::OnCanClaim);
}

std::function<void()> TimeRewardInterFace::OnClickReward(int index) {
  // The callback holds a raw pointer to this component, so it must not be called after the
  // component is gone.
  return [this, index] { ClaimReward(index); };
}

void TimeRewardInterFace::ClaimReward(int index) {
  const auto reward = TimeReward::Instance();
  // A claim before the hour is up would only restart the countdown, and pays nothing.
  if (!reward || !reward->GetClaim()) return;
  // Clears the claim flag before any gold is added, so a second press stops at the check above
  // until the flag is set again.
  reward->ClaimReward(index);
  // An index outside prizeGold, or a prize of zero or less, adds no gold, though the countdown has
  // already restarted.
  if (index >= 0 && index < static_cast<int>(prizeGold.size()) && prizeGold[index] > 0) {
    Vuzad::Data::GameUnit::Instance()->AddStar(prizeGold[index]);
    LogManager::LogResource(ResourceConstants::FLOWTYPE_SOURCE, ResourceConstants::ITEM_TIME_REWARD,
                            std::to_string(index), ResourceConstants::CURRENCY_GOLD, prizeGold[index],
                            ClientDataCache::OpenLevelNormal());
  }
  SoundBase::Play(&SoundBase::Click);
}

void TimeRewardInterFace::OnResetClick() {
  if (const auto reward = TimeReward::Instance()) reward->Reset();
}

void TimeRewardInterFace::OnInitialize(bool error, const std::string& /*errorMessage*/) {
  if (error) return;
  // A start 4000 seconds ago with a length of 3600 reads back as -400 seconds, so the reward is
  // due at once.
  if (const auto reward = TimeReward::Instance()) reward->canClaim = reward->timer <= Engine::TimeSpan{};
}

void TimeRewardInterFace::OnEnable() {
  TimeReward::onCanClaim.Subscribe(this, &TimeRewardInterFace::OnCanClaim);
  TimeReward::OnInitialize.Subscribe(this, &TimeRewardInterFace::OnInitialize);
}

void TimeRewardInterFace::OnDisable() {
  TimeReward::onCanClaim.Unsubscribe(this);
  TimeReward::OnInitialize.Unsubscribe(this);
}

void TimeRewardInterFace::OnUpdate() {
  const auto reward = TimeReward::Instance();
  if (!reward) return;
  const Engine::TimeSpan left = reward->timer;
  const bool counting = left > Engine::TimeSpan{};
  if (counting) textInfo->SetText(Engine::Format("{0:D2}:{1:D2}:{2:D2}", left.Hours(), left.Minutes(), left.Seconds()));
  textInfo->SetEnabled(counting);
  if (claimButton) claimButton->SetInteractable(reward->GetClaim());
}
