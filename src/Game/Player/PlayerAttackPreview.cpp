/*
 * Shows one shot pattern at a time, picked by the weapon's current rank. The start chooses the
 * pattern and fires it after a few frames, and later enables fire it again at once. An upgrade
 * flashes the effect object and runs a routine that changes the pattern only if the clamped rank
 * has moved.
 */
#include "Game/Player/PlayerAttackPreview.h"

#include <algorithm>

#include "Engine/Motion/ShotController.h"
#include "Engine/Scene/Describe.h"
#include "Game/Foundation/Tables/WeaponSheets.h"
#include "Game/Menu/Hangar/DataUpgradeAdvanced.h"

namespace {

constexpr int kSettleFrames = 3;
constexpr float kFlashSeconds = 0.5f;

}  // namespace

REGISTER_COMPONENT(PlayerAttackPreview);

void PlayerAttackPreview::Describe(Engine::Schema<PlayerAttackPreview>& schema) {
  using Self = PlayerAttackPreview;
  schema.Field("type", &Self::type);
  schema.Field("controls", &Self::controls).Required();
  schema.Field("fxItem", &Self::fxItem);
  schema.Operation("UpgradeBullet", &Self::UpgradeBullet);
}

int PlayerAttackPreview::ClampedRank() const {
  // With 3 patterns, rank 5 gives 2 and rank -1 gives 0. The inner max keeps the upper bound at 0
  // for an empty list, because std::clamp needs a lower bound that is not above the upper one.
  return std::clamp(DataUpgradeAdvanced::GetCurrentRank(type), 0, std::max(controlLength - 1, 0));
}

void PlayerAttackPreview::Fire() const {
  if (!shot->Owner().IsActive()) shot->Owner().SetActive(true);
  shot->Start();
}

void PlayerAttackPreview::OnStart() {
  controlLength = static_cast<int>(controls.size());
  // With no patterns shot stays null, which is what OnEnable and ChangePattern check for.
  if (controlLength == 0) return;
  lvBullet = ClampedRank();
  shot = controls[lvBullet];
  Run(FireAfterSettling());
}

Engine::Routine PlayerAttackPreview::FireAfterSettling() {
  // The page lays itself out first, so that the shots leave from the aircraft's place.
  for (int i = 0; i < kSettleFrames; ++i) co_await Engine::EndOfFrame();
  Fire();
}

void PlayerAttackPreview::OnEnable() {
  // On the first enable shot is not yet chosen, so the first firing is left to OnStart's routine.
  if (shot) Fire();
}

void PlayerAttackPreview::UpgradeBullet() {
  if (type == AdvancedKind::Rocket) {
    // Raised on each rocket upgrade, even when the pattern stays the same, since the radius
    // follows the level and not the rank.
    OnChange.Raise(RocketWeaponSheet::Get(DataUpgradeAdvanced::GetLevelDataUpgrade(AdvancedKind::Rocket)).radius);
  }
  Run(ChangePattern());
  if (fxItem) {
    fxItem->SetActive(true);
    // The delayed call holds its own reference, so it switches off the same object that was
    // switched on even if fxItem is changed meanwhile.
    const Engine::Ref<Engine::Object> flash = fxItem;
    Engine::DelayedCall(this, kFlashSeconds, [flash] { flash->SetActive(false); });
  }
}

Engine::Routine PlayerAttackPreview::ChangePattern() {
  co_await Engine::EndOfFrame();
  const int rank = ClampedRank();
  // An upgrade that does not reach a new rank ends here, and the current pattern goes on without a
  // restart.
  if (rank == lvBullet || !shot) co_return;
  lvBullet = rank;
  // The old pattern must be switched off before shot is replaced, as nothing else keeps track of
  // it. The new one starts at the end of the next frame wait.
  shot->Owner().SetActive(false);
  shot = controls[rank];
  co_await Engine::EndOfFrame();
  Fire();
}
