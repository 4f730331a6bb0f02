/*
 * Keeps a gun at a fixed place on a battleship's body, aims it, and tells the body of its end.
 * Restart enters the gun in the body's `allGun` and Die takes it out, so `battleshipBody` must be
 * set before either runs. The spawn point reuses all this, but starts turns in place of shots.
 */
#include "Game/Corvane/Demo/Samples/GunTurret.h"

#include "Engine/Motion/ShotController.h"
#include "Engine/Scene/Describe.h"
#include "Game/Corvane/Core/CrvExplosion.h"
#include "Game/Corvane/Core/ExtensionMethods.h"
#include "Game/Corvane/Core/QuickAccess/Player.h"
#include "Game/Corvane/Demo/FreeWave.h"
#include "Game/Corvane/Demo/Samples/Battleship.h"

namespace Corvane::Demo {
namespace {

/// A gun's muzzle is its bottom.
constexpr float kMuzzleAngle = 270;
constexpr float kSecondsBetweenLaunches = 10;

}  // namespace

REGISTER_COMPONENT(GunTurret);

void GunTurret::Describe(Engine::Schema<GunTurret>& schema) {
  schema.Extends<BaseEnemy>();
  schema.Field("battleshipBody", &GunTurret::battleshipBody);
  schema.Field("offsetToBody", &GunTurret::offsetToBody);
  schema.Field("IsRunning", &GunTurret::IsRunning);
  schema.Field("startShotOnRestart", &GunTurret::startShotOnRestart);
  schema.Field("LookAtPlayer", &GunTurret::LookAtPlayer);
  schema.Field("_shotCtrl", &GunTurret::_shotCtrl);
}

void GunTurret::Restart() {
  BaseEnemy::Restart();
  IsRunning = true;
  if (startShotOnRestart && _shotCtrl) _shotCtrl->Start();
  battleshipBody->allGun.emplace_back(this);
}

void GunTurret::OnUpdate() {
  Owner().SetPosition(battleshipBody->Owner().ToWorld().Point(offsetToBody));
  const auto player = LookAtPlayer ? QuickAccess::Player::transform() : nullptr;
  // With the player straight below, 270 - 270 leaves the gun unturned; straight to the right, 0 -
  // 270 is a turn that points its bottom there.
  if (player) Owner().SetAngle(Engine::AngleOf(player->Position() - Owner().Position()) - kMuzzleAngle);
}

void GunTurret::Die(EnemyKilledBy type) {
  if (IsSpawned()) {
    CountTurnDown();
    ExplodeOnBody();
    if (type == EnemyKilledBy::Player) CreditKill();
    LeaveLevel();
  }
  // Runs even for a gun that is not spawned. The gun leaves the list before the report, so
  // OnGunDie finds only the others there.
  std::erase(battleshipBody->allGun, this);
  battleshipBody->OnGunDie();
}

void GunTurret::ExplodeOnBody() const {
  const auto effect = Fu::SpawnExplosion(dieExplosion, Owner().Position());
  const auto rider = effect ? effect->Get<CrvExplosion>() : nullptr;
  if (!rider) return;
  rider->target = battleshipBody->Owner();
  rider->offset = offsetToBody;
}

void GunTurret::ForceRemove() {
  // With TimeOut, Die credits no kill. IsRunning then falls, which keeps GunDemo1::SetCountToShow
  // from showing the gun again.
  Die(EnemyKilledBy::TimeOut);
  IsRunning = false;
  BaseEnemy::ForceRemove();
}

REGISTER_COMPONENT(BattleshipSpawnPoint);

void BattleshipSpawnPoint::Describe(Engine::Schema<BattleshipSpawnPoint>& schema) {
  schema.Extends<GunTurret>();
  schema.Operation("StartSpawnEnemy", &BattleshipSpawnPoint::StartSpawnEnemy);
}

void BattleshipSpawnPoint::Restart() {
  // Cleared before the base restart, which would otherwise start a `_shotCtrl`.
  startShotOnRestart = false;
  GunTurret::Restart();
}

void BattleshipSpawnPoint::StartSpawnEnemy() {
  const auto launch = [this] { FreeWave::Instance()->StartTurn("FreeTurn1", Owner()); };
  ExtensionMethods::DoActionEveryTime(*this, kSecondsBetweenLaunches, launch, true);
}

}  // namespace Corvane::Demo
