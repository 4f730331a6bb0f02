/*
 * Links a submarine's hull to the battleship body that holds its turrets and HP. Surfacing plays
 * the animation and then wakes the turrets; when the last one dies, the body's event enables the
 * hull's collider. From then on player bullets that touch the hull hurt the body.
 */
#include "Game/BattleShip/TauNgam.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Motion/PathFollower.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Scene/Describe.h"
#include "Game/BattleShip/BattleShip.h"
#include "Game/BattleShip/GunShip.h"
#include "Game/Corvane/Core/CrvBullet.h"

namespace {

/// How long the boat takes to break the surface.
constexpr float kSurfacingSeconds = 1.6f;

}  // namespace

REGISTER_COMPONENT(TauNgam);

void TauNgam::Describe(Engine::Schema<TauNgam>& schema) {
  schema.Field("anim", &TauNgam::anim);
  schema.Field("box", &TauNgam::box).Required();
  schema.Field("battleShip", &TauNgam::battleShip).Required();
  schema.Operation("SetActionTroiLen", &TauNgam::SetActionTroiLen);
  schema.Operation("StopPatch", &TauNgam::StopPatch);
  schema.Operation("CheckDieAllGun", &TauNgam::CheckDieAllGun);
}

// The body raises this event only with `isTauNgam` set; without it the hull would never open.
void TauNgam::OnStart() { battleShip->DieAllGun.Subscribe(this, &TauNgam::CheckDieAllGun); }

// Closes the hull again, so that a boat enabled once more does not start with it open.
void TauNgam::OnDisable() { box->SetEnabled(false); }

void TauNgam::SetActionTroiLen() {
  if (anim) anim->SetTrigger("troilen");
  Run(RaiseGuns());
}

Engine::Routine TauNgam::RaiseGuns() {
  co_await Engine::Seconds(kSurfacingSeconds);
  // Wakes only the turrets still listed after the wait.
  for (const Engine::Ref<GunShip>& gun : battleShip->allGun) gun->Owner().SetActive(true);
}

void TauNgam::StopPatch() {
  if (const auto mover = battleShip->M_SplineMove()) mover->Stop();
}

void TauNgam::CheckDieAllGun() { box->SetEnabled(true); }

void TauNgam::OnTriggerEnter(Engine::Collider& other) {
  if (!other.HasTag("PlayerBullet")) return;
  const auto bullet = other.Owner().Get<Corvane::CrvBullet>();
  // The cast drops any fraction, so a power of 7.9 takes 7 HP. It is read before `Explosion` uses
  // up the bullet.
  battleShip->OnTakeDamage(static_cast<int>(bullet->power));
  bullet->Explosion();
}
