#include "Game/Corvane/Core/ScaleHP.h"

#include "Game/Corvane/Core/BaseEnemy.h"

namespace Corvane {

void ScaleHP(BaseEnemy& enemy, float power, int unscaled) {
  if (power > 0) {
    // The template's HP is kept from the first life, so that a reused enemy is not scaled twice.
    if (enemy.baseHP == 0) enemy.baseHP = enemy.maxHP;
    enemy.maxHP = static_cast<int>(power * static_cast<float>(enemy.baseHP));
  } else {
    enemy.maxHP = unscaled;
  }
}

}  // namespace Corvane
