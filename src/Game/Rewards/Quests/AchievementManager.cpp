/*
 * Refreshes the achievement rows and orders them whenever the list is enabled, with claimable ones
 * at the top. Rows move between two parents, contentT while shown and hideContentT while disabled,
 * and are never created or destroyed here. The instance also lends its icons to the rows.
 */
#include "Game/Rewards/Quests/AchievementManager.h"

#include "Engine/Scene/Describe.h"
#include "Engine/Time/Task.h"
#include "Game/Foundation/Audio/SoundBase.h"
#include "Game/Rewards/Quests/AchievementBar.h"

REGISTER_COMPONENT(AchievementManager);

void AchievementManager::Describe(Engine::Schema<AchievementManager>& schema) {
  schema.Field("contentT", &AchievementManager::contentT).Required();
  schema.Field("hideContentT", &AchievementManager::hideContentT).Required();
  schema.Field("iconGem", &AchievementManager::iconGem);
  schema.Field("iconStar", &AchievementManager::iconStar);
  schema.Field("iconAComplete", &AchievementManager::iconAComplete);
  schema.Field("iconAUnComplete", &AchievementManager::iconAUnComplete);
  schema.Field("listABar", &AchievementManager::listABar);
  schema.Operation("GetStackBarAchivements", &AchievementManager::GetStackBarAchivements);
  schema.Operation("PlaySound", &AchievementManager::PlaySound);
}

void AchievementManager::OnWake() {
  if (!instance) instance = this;
}

void AchievementManager::OnDestroy() {
  if (instance.Get() == this) instance = {};
}

void AchievementManager::OnEnable() {
  // Setup comes first because it computes each row's onTop, which the stacking below reads. Every
  // entry of listABar must be set.
  for (const auto& bar : listABar) bar->SetupFirstTime();
  GetStackBarAchivements();
}

void AchievementManager::GetStackBarAchivements() {
  // The rows that can be claimed first, each group in the order written.
  for (const auto& bar : listABar) {
    if (!bar->onTop) continue;
    bar->Owner().SetParent(contentT, Engine::Keep::Local);
    bar->Owner().SetLocalScale(1);
    bar->Owner().SetSiblingIndex(contentT->ChildCount() - 1);
  }
  // The remaining rows follow in a delayed call, after the claimable ones are placed. With rows A,
  // B and C and only B claimable, B is appended first, then A and C. onTop is read when the call
  // runs.
  Engine::DelayedCall(this, 0, [this] {
    for (const auto& bar : listABar) {
      if (bar->onTop) continue;
      bar->Owner().SetParent(contentT, Engine::Keep::Local);
      bar->Owner().SetLocalScale(1);
      bar->Owner().SetSiblingIndex(contentT->ChildCount() - 1);
    }
  });
}

void AchievementManager::OnDisable() {
  for (const auto& bar : listABar) bar->Owner().SetParent(hideContentT, Engine::Keep::Local);
}

void AchievementManager::PlaySound() { SoundBase::Play(&SoundBase::Click); }
