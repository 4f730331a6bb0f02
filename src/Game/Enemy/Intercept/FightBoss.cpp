/*
 * Runs a timed boss fight. OnStart clears the shared damage score and sets three things going side
 * by side: a routine that spawns the warning and later sends the boss away, a repeating coin
 * payment and a repeating item drop. Each hit adds to the score and to dame, which a payment turns
 * into coins and clears. Being shot down and leaving both end in Die, and the boss can still be
 * shot down on its way out.
 */
#include "Game/Enemy/Intercept/FightBoss.h"

#include <fmt/format.h>

#include "Engine/Core/Random.h"
#include "Engine/Motion/PathFollower.h"
#include "Engine/Motion/Pool.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Scene/Describe.h"
#include "Engine/Time/Tweens.h"
#include "Game/Corvane/Core/CrvItem.h"
#include "Game/Endless/EndBoss.h"
#include "Game/Enemy/BaseEnemyTarnel.h"
#include "Game/Foundation/Logger.h"
#include "Game/Rewards/Event/EventInit.h"

namespace {

constexpr float kWarningAfter = 2;
/// From the warning to the leaving.
constexpr float kFightAfterWarning = 123;
constexpr float kLeaveSeconds = 2;
constexpr Engine::Vec2 kWarningPlace{0, 4};
constexpr Engine::Vec2 kLeavingPlace{0, 10};

// A payment brings one coin for every 100 damage. Above 40 coins, the first 20 are plain and the rest are fewer coins
// worth more, so that the screen is not buried.
constexpr float kCoinsPerDamage = 0.01f;
constexpr int kMostPlainCoins = 40;
constexpr int kPlainCoinsOfABigPayment = 20;
constexpr int kCoinsPerWorth = 40;

Engine::Ref<Engine::Pool> Items() { return Engine::Pool::Named("ItemPool"); }

}  // namespace

REGISTER_COMPONENT(FightBoss);

void FightBoss::Describe(Engine::Schema<FightBoss>& schema) {
  schema.Extends<Corvane::BaseEnemy>();
  schema.Field("Star", &FightBoss::Star).Required();
  schema.Field("Warning", &FightBoss::Warning).Required();
  schema.Field("box", &FightBoss::box).Required();
  schema.Field("checkEndFightBoss", &FightBoss::checkEndFightBoss);
  schema.Field("TypeItem", &FightBoss::TypeItem).Required();
  schema.Field("timeLoopDropItem", &FightBoss::timeLoopDropItem);
  schema.Field("timeStartLoopItem", &FightBoss::timeStartLoopItem);
  schema.Field("timeLoopDropStar", &FightBoss::timeLoopDropStar);
  schema.Field("timeStartLoopStar", &FightBoss::timeStartLoopStar);
  schema.Field("dame", &FightBoss::dame);
  schema.Operation("RewardFightBoss", &FightBoss::RewardFightBoss);
  schema.Operation("DropItem", &FightBoss::DropItem);
  schema.Operation("SetSpeed", &FightBoss::SetSpeed);
}

// Splits a damage sum into coins, rounding down at each step. 3,050 damage makes 30 plain coins.
// 10,050 makes 100 coins: 20 plain, and for the other 80 a worth of 80 / 40 + 1 = 3, so 80 / 3 =
// 26 valued coins. That pays 20 + 78 = 98 in all; the remainder is dropped.
FightBoss::Payment FightBoss::CoinsFor(int damage) {
  const int coins = static_cast<int>(static_cast<float>(damage) * kCoinsPerDamage);
  // Damage too small for two coins, zero included, still pays one.
  if (coins < 2) return {.plain = 1};
  if (coins <= kMostPlainCoins) return {.plain = coins};
  // Worth grows with the sum, which keeps the valued coins below 40 and a whole payment below 60,
  // however great the damage. The + 1 also keeps the divisor in the next line from being zero.
  const int worth = (coins - kPlainCoinsOfABigPayment) / kCoinsPerWorth + 1;
  return {.plain = kPlainCoinsOfABigPayment, .valued = (coins - kPlainCoinsOfABigPayment) / worth, .worth = worth};
}

void FightBoss::OnStart() {
  // The score is static and outlives a boss, so a new fight has to clear it before the first hit.
  EndBoss::takeDameBoss = 0;
  thisTrans = Owner();
  Run(Warn());
  RepeatFrom(timeStartLoopStar, timeLoopDropStar, &FightBoss::RewardFightBoss);
  RepeatFrom(timeStartLoopItem, timeLoopDropItem, &FightBoss::DropItem);
}

// Both timers end when the boss is hidden, as a pooled enemy is when it dies.
void FightBoss::RepeatFrom(float first, float period, void (FightBoss::*action)()) {
  Engine::After(*this, first, [this, period, action] {
    (this->*action)();
    // Started only after the first call, so with the default times the action runs at 20, 35 and
    // 50 s and so on.
    Engine::Every(*this, period, [this, action] { (this->*action)(); });
  });
}

Engine::Routine FightBoss::Warn() {
  co_await Engine::Seconds(kWarningAfter);
  Items()->Spawn(Warning, kWarningPlace);
  // Counted from the warning, not from the start: 2 + 123 = 125 s. The way out takes 2 s more, so
  // a boss that is not shot down dies at about 127 s.
  co_await Engine::Seconds(kFightAfterWarning);
  Leave();
}

void FightBoss::Leave() {
  // Set before the move begins, so a payment that falls due on the way out is skipped. Damage
  // dealt since the last payment then brings no coins, though it still counts for the score.
  checkEndFightBoss = true;
  // The path has to let go first, or it would pull the boss against the tween.
  if (const auto mover = M_SplineMove()) mover->Stop();
  // A boss that gets away is also reported as killed by the player, just like one that is shot
  // down.
  Engine::Tweens::Move(Owner(), kLeavingPlace, kLeaveSeconds).OnComplete(this, [this] {
    Die(Corvane::EnemyKilledBy::Player);
  });
}

void FightBoss::SetSpeed(float speed) {
  M_SplineMove()->ChangeSpeed(speed);
  // Nothing else in this class enables the collider, so a boss whose box starts disabled depends
  // on this call to be hit.
  box->SetEnabled(true);
}

// Every hit counts for the score, also those that land after the HP has run out.
void FightBoss::OnTakeDamage(int damage) {
  currentHP -= damage;
  EndBoss::takeDameBoss += damage;
  // The braces pass on a copy of the running total, not the static that the next hit changes.
  if (OnBossTakeDamage.HasSubscribers()) OnBossTakeDamage.Raise(int{EndBoss::takeDameBoss});
  dame += damage;
  const bool killed = currentHP <= 0;
  if (killed) Die(Corvane::EnemyKilledBy::Player);
  PlayHitSound(killed);
}

void FightBoss::RewardFightBoss() {
  if (checkEndFightBoss) return;
  const Payment payment = CoinsFor(dame);
  for (int coin = 0; coin < payment.plain; ++coin) SpawnCoin();
  if (payment.valued > 0) {
    Vorn::Logger::Log(fmt::format("Multiply is: {} with number other left to drop: {}", payment.worth, payment.valued));
    for (int coin = 0; coin < payment.valued; ++coin) {
      _trans = SpawnCoin();
      _star = _trans->Get<Corvane::CrvItem>();
      _star->value = payment.worth;
    }
  }
  // Cleared once the coins are out, so no damage is paid for twice.
  dame = 0;
  if (EventInit::IsInitialized) EventInit::Instance()->BossDropOutItem(Owner().Position());
}

Engine::Ref<Engine::Object> FightBoss::SpawnCoin() { return Items()->Spawn(Star, Owner().Position()); }

// TypeItem must hold at least one template, as at() fails on an empty list. Unlike the payments,
// these drops go on while the boss is leaving.
void FightBoss::DropItem() {
  const int pick = Engine::Random::Range(0, static_cast<int>(TypeItem.size()));
  Items()->Spawn(TypeItem.at(pick), Owner().Position());
}
