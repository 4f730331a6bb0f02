/*
 * Maps the columns of the enemy strength, mission reward, assault and intercept tables onto their
 * row structs, with the key column described first because `Deserializer` takes the first field as
 * the key.
 */
#include "Game/Foundation/Tables/BattleSheets.h"

#include "Engine/Core/Schema.h"

void EnemyUpgradeSheet::Describe(Engine::Schema<EnemyUpgradeSheet>& schema) {
  // Levels 1 to 5 share key 0 and level 6 starts key 1, since (5 - 1) / 5 is 0 and (6 - 1) / 5 is
  // 1 in whole numbers.
  schema.Field("zoneIndex", &EnemyUpgradeSheet::zoneIndex);
  schema.Field("normalhpPower", &EnemyUpgradeSheet::normalhpPower);
  schema.Field("hardhpPower", &EnemyUpgradeSheet::hardhpPower);
  schema.Field("crazyhpPower", &EnemyUpgradeSheet::crazyhpPower);
}

void RewardWhenCompleteMissionSheet::Describe(Engine::Schema<RewardWhenCompleteMissionSheet>& schema) {
  // The key is `id`, one less than the campaign level: level 1 is found under 0. `level` is only a
  // column beside it, so a change to one needs the same change to the other.
  schema.Field("id", &RewardWhenCompleteMissionSheet::id);
  schema.Field("level", &RewardWhenCompleteMissionSheet::level);
  schema.Field("normal_gold", &RewardWhenCompleteMissionSheet::normal_gold);
  schema.Field("normal_gem", &RewardWhenCompleteMissionSheet::normal_gem);
  schema.Field("normal_module", &RewardWhenCompleteMissionSheet::normal_module);
  schema.Field("hard_gold", &RewardWhenCompleteMissionSheet::hard_gold);
  schema.Field("hard_gem", &RewardWhenCompleteMissionSheet::hard_gem);
  schema.Field("hard_module", &RewardWhenCompleteMissionSheet::hard_module);
  schema.Field("crazy_gold", &RewardWhenCompleteMissionSheet::crazy_gold);
  schema.Field("crazy_gem", &RewardWhenCompleteMissionSheet::crazy_gem);
  schema.Field("crazy_module", &RewardWhenCompleteMissionSheet::crazy_module);
}

void AssaultDifficultySheet::Describe(Engine::Schema<AssaultDifficultySheet>& schema) {
  // Rows are found by `id`, so this column has to follow the wave index; `wave` isn't consulted
  // when the table is filled.
  schema.Field("id", &AssaultDifficultySheet::id);
  schema.Field("wave", &AssaultDifficultySheet::wave);
  schema.Field("multiplier", &AssaultDifficultySheet::multiplier);
}

void InterceptDifficultySheet::Describe(Engine::Schema<InterceptDifficultySheet>& schema) {
  schema.Field("id", &InterceptDifficultySheet::id);
  schema.Field("multiplier", &InterceptDifficultySheet::multiplier);
}

void AssaultRewardSheet::Describe(Engine::Schema<AssaultRewardSheet>& schema) {
  // The key is the milestone's place in the table and not its `score`, so two rows with equal
  // scores would still load, while two with equal ids would not.
  schema.Field("id", &AssaultRewardSheet::id);
  schema.Field("score", &AssaultRewardSheet::score);
  schema.Field("gold", &AssaultRewardSheet::gold);
  schema.Field("module", &AssaultRewardSheet::module);
  schema.Field("gem", &AssaultRewardSheet::gem);
}

void InterceptRewardSheet::Describe(Engine::Schema<InterceptRewardSheet>& schema) {
  schema.Field("id", &InterceptRewardSheet::id);
  schema.Field("score", &InterceptRewardSheet::score);
  schema.Field("gold", &InterceptRewardSheet::gold);
  schema.Field("module", &InterceptRewardSheet::module);
  schema.Field("gem", &InterceptRewardSheet::gem);
}
