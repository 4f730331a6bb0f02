/*
 * Turns contacts with enemies and their bullets into lost lives. The enemy dies or the bullet is
 * released even while the plane is shielded; only then does playerCanTakeDamage, which
 * CrvPlayerState switches with the shield, decide whether a life is lost. The parts it steers sit
 * on the parent and are looked up once at the start.
 */
#include "Game/Corvane/Core/CrvPlayerHealth.h"

#include "Engine/Motion/Bullet.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Scene/Describe.h"
#include "Game/Corvane/Core/BaseEnemy.h"
#include "Game/Corvane/Core/CrvPlayerAttack.h"
#include "Game/Corvane/Core/CrvPlayerController.h"
#include "Game/Corvane/Core/CrvPlayerState.h"
#include "Game/Corvane/Core/Fu.h"

namespace Corvane {
namespace {

constexpr float kFlyInSeconds = 1;

}  // namespace

REGISTER_COMPONENT(CrvPlayerHealth);

void CrvPlayerHealth::Describe(Engine::Schema<CrvPlayerHealth>& schema) {
  schema.Extends<APlayerHealth>();
  schema.Field("deathEffect", &CrvPlayerHealth::deathEffect);
  schema.Field("spawnPos", &CrvPlayerHealth::spawnPos);
}

void CrvPlayerHealth::OnStart() {
  const auto plane = Owner().Parent();
  playerC = plane->Get<CrvPlayerController>();
  playerS = plane->Get<CrvPlayerState>();
  playerA = plane->Get<CrvPlayerAttack>();
  startPos = plane->Position();
  playerCanTakeDamage = true;
  if (maxHP <= 0) maxHP = kDefaultMaxHP;
  SetCurrentHP(maxHP);
}

void CrvPlayerHealth::OnTriggerEnter(Engine::Collider& other) {
  // A tag that merely contains the word passes too: it matches neither branch below, but still
  // costs a life.
  if (other.Owner().Tag().find("Enemy") == std::string::npos) return;
  if (other.HasTag("Enemy")) {
    if (const auto enemy = other.Owner().Get<BaseEnemy>()) enemy->Die(EnemyKilledBy::Player);
  } else if (other.HasTag("EnemyBullet")) {
    if (const auto bullet = other.Owner().Get<Engine::Bullet>()) bullet->Release();
  }
  if (!playerCanTakeDamage) return;
  // The count is of spare lives and is read before one is taken. With 1 left the plane respawns
  // and the count drops to 0; the next hit finds 0 and ends the game.
  CurrentHP() < 1 ? Die() : Respawn();
  SetCurrentHP(CurrentHP() - 1);
}

void CrvPlayerHealth::Respawn() {
  Fu::SpawnExplosion(deathEffect, Owner().Position());
  playerC->AutoMove(spawnPos, startPos, kFlyInSeconds);
  // The shield also turns off damage, so the plane cannot lose another life while it lasts.
  playerS->SetShieldActive(playerS->itemActiveTime);
}

void CrvPlayerHealth::GameOver() {
  AnnounceGameOver();
  playerC->TransformTo(spawnPos);
  playerC->SetEnabled(false);
  playerA->SetLockShot(true);
}

}  // namespace Corvane
