#pragma once

namespace Corvane {

class BaseEnemy;

/// Sets the enemy's `maxHP` to its template's times `power`, or to `unscaled` when the power is not positive.
void ScaleHP(BaseEnemy& enemy, float power, int unscaled);

}  // namespace Corvane
