/*
 * Keeps the plane's health and decides when it can be hurt. Respawn refills it and flies it in,
 * and the landing frees the gun and starts a grace period, after which hits count. Each hit that
 * counts starts a new immunity before the loss is written through SetCurrentHP, the one way to
 * GameOver. GameOver hides the plane and locks its gun and movement until the next Respawn. A
 * single timer, immunity_, stands behind all immunity, so whoever starts one cancels the last.
 */
#include "Game/Player/PlayerHealth.h"

#include <array>
#include <limits>

#include "Engine/Core/Format.h"
#include "Engine/Motion/Bullet.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Scene/Describe.h"
#include "Game/Analytics/FirebaseLogger.h"
#include "Game/Corvane/Core/BaseEnemy.h"
#include "Game/Corvane/Core/Const.h"
#include "Game/Corvane/Core/CrvBullet.h"
#include "Game/Corvane/Core/Fu.h"
#include "Game/Corvane/Core/QuickAccess/Player.h"
#include "Game/Foundation/Data/UpgradePlayer.h"
#include "Game/Foundation/Helper.h"
#include "Game/Foundation/Logger.h"
#include "Game/Foundation/Tables/AircraftSheets.h"
#include "Game/Menu/ShowPopUpChoose.h"

namespace {

namespace Player = Corvane::QuickAccess::Player;
using Corvane::LevelManagerCore;
using Vuzad::Data::UpgradeKind;
using Vuzad::Data::UpgradePlayer;

constexpr float kFlyInSeconds = 2;
constexpr float kGraceSeconds = 2;
constexpr int kPlainBulletDamage = 12;
constexpr Engine::Vec2 kOutOfSight{0, 10000};

/// What a collision with an enemy of up to `enemyHp` does to each side.
struct Collision {
  int enemyHp;
  int toEnemy;
  int toPlane;
};

// Must stay sorted by enemyHp for the binary search in Ram. The last row's limit is the largest
// int, so that a row is found for every enemy.
constexpr std::array<Collision, 4> kCollisions = {{
    {105, 105, 20},
    {500, 200, 30},
    {1005, 300, 50},
    {std::numeric_limits<int>::max(), 500, 100},
}};

/// Hurts the enemy, and returns what that costs the plane.
int Ram(Corvane::BaseEnemy& enemy) {
  // Takes the first row whose limit is not below the enemy's health: 105 gets the first row and
  // 106 the second, which deals 200 to the enemy and 30, times the hit power, to the plane.
  const Collision& collision = *std::ranges::lower_bound(kCollisions, enemy.currentHP, {}, &Collision::enemyHp);
  enemy.OnTakeDamage(collision.toEnemy);
  return static_cast<int>(collision.toPlane * Helper::GetHitPower());
}

std::string CurrentWaveName() {
  const auto level = LevelManagerCore::Instance();
  // Without a level or a wave the name stays empty, and the death is logged all the same.
  const auto wave = level ? level->GetCurrentWave().As<Engine::Component>() : nullptr;
  return wave ? wave->Owner().Name() : "";
}

}  // namespace

REGISTER_COMPONENT(PlayerHealth);

void PlayerHealth::Describe(Engine::Schema<PlayerHealth>& schema) {
  schema.Extends<APlayerHealth>();
  schema.Field("delayTakeDame", &PlayerHealth::delayTakeDame);
  schema.Field("deathEffect", &PlayerHealth::deathEffect);
  schema.Field("hitParticle", &PlayerHealth::hitParticle);
  schema.Field("spawnPos", &PlayerHealth::spawnPos);
  schema.Field("startPos", &PlayerHealth::startPos);
  schema.Operation("GameOver", &PlayerHealth::GameOver);
}

void PlayerHealth::OnStart() {
  playerCanTakeDamage = false;
  if (maxHP <= 0) maxHP = kDefaultMaxHP;
  // The "Demo" scene keeps the plane's own maximum, while elsewhere the fuel upgrade's level sets
  // it.
  if (Engine::Scenes::ActiveName() != "Demo") {
    maxHP = UpgradeFuelSheet::Get(UpgradePlayer::GetIndexLevelOfUpgrade(UpgradeKind::Fuel)).Hp;
  }
  // maxHP has to be final by now, because the health is clamped to it and a result of 0 would end
  // the game.
  SetCurrentHP(maxHP);
  Vorn::Logger::Log(Engine::Format("Health: Current hp: {0}, maxHP: {1}", CurrentHP(), maxHP));
  SubscribeCallback();
}

void PlayerHealth::SubscribeCallback() {
  if (const auto level = LevelManagerCore::Instance()) {
    level->OnGameStateChange.Subscribe(this, &PlayerHealth::OnGameStateChanged);
  }
}

void PlayerHealth::DestroyCallback() {
  if (const auto level = LevelManagerCore::Instance()) level->OnGameStateChange.Unsubscribe(this);
}

void PlayerHealth::OnGameStateChanged(Corvane::GameStateType obj) {
  if (obj != Corvane::GameStateType::Victory) return;
  hasWon_ = true;
  // Stops the timer that would make the plane vulnerable again. hasWon_ does the same for an
  // immunity that starts later.
  immunity_.Cancel();
}

void PlayerHealth::SetCurrentHP(int hp) {
  // With a maxHP of 100, 130 is stored as 100 and -20 as 0. The value is stored before GameOver
  // runs.
  APlayerHealth::SetCurrentHP(std::max(0, std::min(hp, maxHP)));
  if (hp <= 0) GameOver();
}

void PlayerHealth::TakeDamage(int damage) {
  if (playerCanTakeDamage) SetCurrentHP(CurrentHP() - damage);
}

void PlayerHealth::OnTriggerEnter(Engine::Collider& other) {
  if (other.Owner().Tag().find("Enemy") == std::string::npos) return;
  int damage = 0;
  if (other.HasTag("Enemy")) {
    const auto enemy = other.Owner().Get<Corvane::BaseEnemy>();
    if (!enemy) return;
    damage = Ram(*enemy);
  } else if (other.HasTag("EnemyBullet")) {
    damage = Absorb(other.Owner());
  }
  // Immunity spares only the plane: by now the enemy has been rammed or the bullet absorbed.
  if (!playerCanTakeDamage) return;
  // Comes before the loss, so that a Respawn set off by a fatal hit can still cancel this timer.
  BeImmuneFor(delayTakeDame);
  SetCurrentHP(CurrentHP() - damage);
}

int PlayerHealth::Absorb(Engine::Object& shot) const {
  const auto bullet = shot.Get<Corvane::CrvBullet>();
  if (!bullet) return kPlainBulletDamage;
  Corvane::Fu::SpawnExplosion(hitParticle, shot.Position());
  bullet->GetBullet()->Release();
  return static_cast<int>(bullet->power);
}

Engine::Task PlayerHealth::BeImmuneFor(float seconds) {
  playerCanTakeDamage = false;
  // An older timer left running would end the new immunity too early.
  immunity_.Cancel();
  if (!hasWon_) immunity_ = Engine::DelayedCall(this, seconds, [this] { playerCanTakeDamage = true; });
  return immunity_;
}

void PlayerHealth::Respawn() {
  // The fatal hit's second of immunity would otherwise run out in the middle of the fly-in.
  immunity_.Cancel();
  playerCanTakeDamage = false;
  SetCurrentHP(maxHP);
  Player::Move()->SetLockMove(false);
  // The gun stays locked through the fly-in, until OnFlownIn.
  Player::Attack()->SetLockShot(true);
  Player::Move()->AutoMove(startPos, spawnPos, kFlyInSeconds, [this] { OnFlownIn(); }).Eased(Engine::Ease::OutBack);
}

void PlayerHealth::OnFlownIn() {
  Player::Attack()->SetLockShot(false);
  BeImmuneFor(kGraceSeconds).InRealTime();
}

void PlayerHealth::GameOver() {
  AnnounceGameOver();
  if (Corvane::Const::ExplosionPool()) Corvane::Fu::SpawnExplosion(deathEffect, Owner().Position());
  // The explosion above needs the plane's real position, so the move out of sight has to follow
  // it.
  Owner().SetPosition(kOutOfSight);
  Player::Attack()->SetLockShot(true);
  Player::Move()->SetLockMove(true);
  FirebaseLogger::LogUserDead(CurrentWaveName(), ShowPopUpChoose::openLevel);
}
