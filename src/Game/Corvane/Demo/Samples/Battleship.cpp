/*
 * Keeps a body alive through its HP until its guns are gone or its turn removes it; both ways end
 * in `Die`, with a different cause.
 */
#include "Game/Corvane/Demo/Samples/Battleship.h"

#include <limits>

#include "Engine/Scene/Describe.h"
#include "Game/Corvane/Core/Fu.h"

namespace Corvane::Demo {

REGISTER_COMPONENT(Battleship);

void Battleship::Describe(Engine::Schema<Battleship>& schema) {
  schema.Extends<BaseEnemy>();
  schema.Field("DieWhenAllGunDie", &Battleship::DieWhenAllGunDie);
  schema.Field("DieDelay", &Battleship::DieDelay);
}

void Battleship::Restart() {
  BaseEnemy::Restart();
  // Set after the base's `Restart`, so that whatever HP that gives does not stand.
  currentHP = std::numeric_limits<int>::max();
}

void Battleship::ForceRemove() {
  Die(EnemyKilledBy::TimeOut);
  BaseEnemy::ForceRemove();
}

void Battleship::OnGunDie() {
  const auto sink = [this] { Die(EnemyKilledBy::Player); };
  // The gun must have left `allGun` before this call, or the list would not be empty for the last
  // one.
  if (DieWhenAllGunDie && allGun.empty()) Fu::Delay(DieDelay, sink, *this);
}

}  // namespace Corvane::Demo
