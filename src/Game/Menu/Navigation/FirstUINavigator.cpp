/*
 * Decides on waking whether the player is new, from the highest normal level and a stored
 * preference, and holds back notifications and daily rewards accordingly. OnWake must settle the
 * cached values before OnStart uses them to decide on the rewards. TryToNotifyAgain later lifts
 * the hold on notifications.
 */
#include "Game/Menu/Navigation/FirstUINavigator.h"

#include "Engine/Scene/Describe.h"
#include "Game/Foundation/Data/GameUnit.h"
#include "Game/Foundation/Saves/ClientDataCache.h"
#include "Game/Foundation/Saves/ExtendConstKey.h"
#include "Game/Rewards/Notify/NotificationUIAuto.h"
#include "Platform/Storage/Preferences.h"

namespace Preferences = Platform::Preferences;
using ExtendConstKey::KEY_NEW_USER;

namespace {

constexpr int kLastBeginnerLevel = 2;

}  // namespace

REGISTER_COMPONENT(FirstUINavigator);

void FirstUINavigator::Describe(Engine::Schema<FirstUINavigator>& schema) {
  schema.Field("dailyRewards", &FirstUINavigator::dailyRewards);
  schema.Field("dailyAllowLevel", &FirstUINavigator::dailyAllowLevel);
  schema.Field("notifyAuto", &FirstUINavigator::notifyAuto);
  schema.Operation("TryToNotifyAgain", &FirstUINavigator::TryToNotifyAgain);
  schema.Operation("ResetTest", &FirstUINavigator::ResetTest);
}

void FirstUINavigator::OnWake() {
  cacheHighestNormal = ClientDataCache::LevelHighestNormalMode();
  cacheNewUser = CheckNewUser();
  if (preventNotify && notifyAuto) notifyAuto->Owner().SetActive(false);
}

bool FirstUINavigator::CheckNewUser() {
  const bool isBeginner = cacheHighestNormal <= kLastBeginnerLevel;
  // A stored 1 keeps the player new even at level 5; a stored 0 still yields to a highest level of
  // 2 or less.
  if (Preferences::HasKey(KEY_NEW_USER)) return isBeginner || Preferences::GetInt(KEY_NEW_USER) != 0;
  Preferences::SetInt(KEY_NEW_USER, isBeginner ? 1 : 0);
  // Reached only while the key is absent, so later visits do not hold the notifications back.
  preventNotify = isBeginner;
  return isBeginner;
}

void FirstUINavigator::OnStart() {
  // With dailyAllowLevel at 2, a new player at level 1 gets no call, and one at level 2 does.
  if (!cacheNewUser || cacheHighestNormal >= dailyAllowLevel) dailyRewards.Raise();
}

void FirstUINavigator::TryToNotifyAgain() {
  // The exchange clears the hold, so a second call returns here.
  if (!std::exchange(preventNotify, false) || !notifyAuto) return;
  notifyAuto->Owner().SetActive(true);
  notifyAuto->TrackingNotify();
}

void FirstUINavigator::ResetTest() {
  Preferences::DeleteKey(KEY_NEW_USER);
  Preferences::DeleteKey(ExtendConstKey::KEY_2ND_PLAY);
  Vuzad::Data::GameUnit::NUMBER_PLAYED = 1;
}
