/*
 * Answers two events of the battle. A loss of health shows a flash for a second, and the static
 * blast event clears the bullets and then hurts the enemies after a short delay.
 */
#include "Game/Stages/Hud/GameEffect.h"

#include "Engine/Scene/Describe.h"
#include "Game/Corvane/Core/Fu.h"
#include "Game/Corvane/Core/QuickAccess/Player.h"
#include "Game/Player/PlayerAttack.h"

namespace {

constexpr int kLeastLossShown = 2;
constexpr float kFlashSeconds = 1;
constexpr float kBlastDelay = 0.2f;

}  // namespace

REGISTER_COMPONENT(GameEffect);

void GameEffect::Describe(Engine::Schema<GameEffect>& schema) {
  schema.Field("nhay", &GameEffect::nhay).Required();
  schema.Field("takeDameEnemyWhenDie", &GameEffect::takeDameEnemyWhenDie);
  schema.Operation("MinusHPAllEnemy", &GameEffect::MinusHPAllEnemy);
}

void GameEffect::OnStart() {
  TakeDameAllEnemy.Subscribe(this, &GameEffect::MinusHPAllEnemy);
  if (const auto health = Corvane::QuickAccess::Player::Health()) {
    health->onCurrentHPChange.Subscribe(this, &GameEffect::OnHealthChange);
  }
}

void GameEffect::OnHealthChange(int change) {
  // A change of -1 is ignored and -2 goes on. Gains are positive and stop here too.
  if (change > -kLeastLossShown) return;
  // The exchange arms the flash even as it returns. A flash already showing is not prolonged, so a
  // second timer never starts beside the first.
  if (!std::exchange(armed_, true) || nhay->IsActive()) return;
  nhay->SetActive(true);
  const auto hide = [this] { nhay->SetActive(false); };
  Corvane::Fu::Delay(kFlashSeconds, hide, *this);
}

void GameEffect::MinusHPAllEnemy() {
  Run(HurtEnemiesSoon());
  PlayerAttack::ReleaseEnemyBullets();
}

Engine::Routine GameEffect::HurtEnemiesSoon() {
  co_await Engine::Seconds(kBlastDelay);
  PlayerAttack::HurtAllEnemies(takeDameEnemyWhenDie);
}
