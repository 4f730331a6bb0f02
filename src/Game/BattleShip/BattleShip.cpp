/*
 * Runs a battleship body from spawn to sinking. Turrets add themselves to `allGun` when they
 * restart; a dying one leaves the list, then calls `HienChay` and `CheckDie`. Once the list is
 * empty, `CheckDie` starts a boss's staged end or raises `DieAllGun` for a submarine, and
 * `OnUpdate` lets the body drift. `Restart` and `Die` both hand the fires back to the pool, since
 * a pooled body must not carry them into its next life.
 */
#include "Game/BattleShip/BattleShip.h"

#include <limits>

#include "Engine/Motion/PathFollower.h"
#include "Engine/Scene/Describe.h"
#include "Engine/Scene/Scenes.h"
#include "Game/BattleShip/GunShip.h"
#include "Game/Corvane/Core/Const.h"
#include "Game/Corvane/Core/Fu.h"
#include "Game/Corvane/Core/LevelManager.h"
#include "Game/Corvane/Core/LevelManagerCore.h"
#include "Game/Foundation/Audio/SoundBase.h"
#include "Game/Foundation/Data/AchievementHandler.h"
#include "Game/Foundation/Data/DailyQuestHandler.h"
#include "Game/Player/PlayerAttack.h"

namespace {

namespace Data = Vuzad::Data;

constexpr Engine::Vec2 kWarningPlace{0, 4};
constexpr float kWarningVolume = 1;
constexpr float kFirstBlastVolume = 0.15f;
constexpr float kLastBlastVolume = 0.3f;
/// A body that has lost its turrets waits this long, then drifts down at `kDriftSpeed`.
constexpr float kDriftDelay = 2;
constexpr float kDriftSpeed = 2;

}  // namespace

REGISTER_COMPONENT(BattleShip);

void BattleShip::Describe(Engine::Schema<BattleShip>& schema) {
  schema.Extends<BaseBossTarnel>();
  schema.Field("DieWhenAllGunDie", &BattleShip::DieWhenAllGunDie);
  schema.Field("DieDelay", &BattleShip::DieDelay);
  schema.Field("VoHanMau", &BattleShip::VoHanMau);
  schema.Field("IsBoss", &BattleShip::IsBoss);
  schema.Field("Warning", &BattleShip::Warning);
  schema.Field("point", &BattleShip::point);
  schema.Field("isTauNgam", &BattleShip::isTauNgam);
  schema.Operation("DieBattleShip", &BattleShip::DieBattleShip);
  schema.Operation("CheckDie", &BattleShip::CheckDie);
}

void BattleShip::OnEnable() { Run(Announce()); }

void BattleShip::OnStart() { thisTrans = Owner(); }

Engine::Routine BattleShip::Announce() {
  // Without this wait `allGun` could still be empty, and a submarine's turrets would stay visible.
  co_await Engine::EndOfFrame();
  if (isTauNgam) {
    // Hidden turrets stay in `allGun`, so they still count as alive, and `TauNgam::RaiseGuns`
    // finds them there.
    for (const Engine::Ref<GunShip>& gun : allGun) gun->Owner().SetActive(false);
  }
  if (IsBoss) {
    ShowWarning();
    SoundBase::Play(&SoundBase::WarningBossShip, kWarningVolume);
  }
}

void BattleShip::ShowWarning() const {
  if (Warning) Corvane::Const::ItemPool()->Spawn(Warning, kWarningPlace);
}

void BattleShip::Restart() {
  // Reads `listChay`, so it has to come before the clear.
  ReturnDecals();
  listChay.clear();
  sinking_ = false;
  BaseEnemy::Restart();
  // Erased after the base restart, so that the body is in neither collection whatever that restart
  // did.
  std::erase(Corvane::LevelManager::aliveEnemy, this);
  Corvane::LevelManagerCore::enemySpawned.erase(ID);
  if (VoHanMau) currentHP = std::numeric_limits<int>::max();
}

void BattleShip::HienChay(Engine::Vec2 offset, Engine::Template decal) {
  const Engine::Vec2 place = Owner().Position() + offset;
  listChay.push_back(Corvane::Const::ExplosionPool()->Spawn(decal, place, Owner().Angle(), Owner()));
}

void BattleShip::CheckDie() {
  // A body that is no boss does not die here even with `DieWhenAllGunDie` set; it only drifts away
  // in `OnUpdate`.
  if (DieWhenAllGunDie && allGun.empty() && IsBoss && !sinking_) {
    // Set before the delayed death, so that a further call during the delay cannot start a second
    // end.
    sinking_ = true;
    if (const auto mover = M_SplineMove()) mover->Stop();
    PlayerAttack::ReleaseEnemyBullets();
    CreditBoss();
    Run(StagedExplosions());
    // The last blast comes 0.8 s after the start, so the default delay of 2 s leaves time for all
    // three. A `DieDelay` below 0.8 would put the death before the last blast.
    Corvane::Fu::Delay(
        DieDelay, [this] { Die(Corvane::EnemyKilledBy::Player); }, *this);
  }
  // Not guarded by `sinking_`: each call with an empty list raises the event, so a listener must
  // tolerate repeats.
  if (isTauNgam && allGun.empty()) DieAllGun.Raise();
}

void BattleShip::CreditBoss() {
  // Only a scene with "Level" in its name counts, in that exact case: "Level12" does, "level12"
  // does not.
  if (Engine::Scenes::ActiveName().find("Level") == std::string::npos) return;
  Data::DailyQuestHandler::Instance()->PlusQuest(1, Data::DailyQuestType::DestroyBosses);
  Data::AchievementHandler::Instance()->PlusAchievement(Data::AchievementType::DestroyBosses, 1);
}

Engine::Routine BattleShip::StagedExplosions() {
  const auto blast = [this](int at) {
    // An unset point skips its explosion only; the sounds and the timing stay the same.
    if (point[at]) Corvane::Fu::SpawnExplosion(dieExplosion, point[at]->Position());
  };
  SoundBase::Play(&SoundBase::ExploseBoss, kFirstBlastVolume);
  blast(0);
  co_await Engine::Seconds(0.3);
  blast(1);
  co_await Engine::Seconds(0.5);
  SoundBase::Play(&SoundBase::ExploseBoss, kLastBlastVolume);
  blast(2);
}

void BattleShip::OnUpdate() {
  if (!DieWhenAllGunDie || !allGun.empty()) return;
  // Each frame's step is taken two seconds late, so the drift begins two seconds after the last turret.
  const float step = kDriftSpeed * Engine::Time::Delta();
  // At 0.02 s a frame the step is 0.04 units, and about 100 steps are waiting at any moment. The
  // step is fixed now, but the position is read when it is applied, so the waiting steps add up.
  Corvane::Fu::Delay(
      kDriftDelay, [this, step] { Owner().SetPosition(Owner().Position() - Owner().ToWorld().y * step); }, *this);
}

void BattleShip::DieBattleShip() { Die(Corvane::EnemyKilledBy::DeadZone); }

void BattleShip::Die(Corvane::EnemyKilledBy type) {
  ReturnDecals();
  // The fires hang on the body, so they go back before the base class ends it.
  BaseBossTarnel::Die(type);
}

// The list keeps its entries, so `Die` and a later `Restart` may both walk it. The `IsSpawned`
// test skips fires that have already gone back.
void BattleShip::ReturnDecals() {
  const auto pool = Corvane::Const::ExplosionPool();
  for (const Engine::Ref<Engine::Object>& decal : listChay) {
    if (decal && pool->IsSpawned(decal)) pool->Despawn(decal, Corvane::Const::ExplosionPoolTransform());
  }
}
