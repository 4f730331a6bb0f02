#pragma once

#include "Game/Foundation/Tables/Sheet.h"

/// How much stronger enemies are in a zone of five campaign levels, by (level - 1) / 5.
struct EnemyUpgradeSheet : Sheet<EnemyUpgradeSheet> {
  static void Describe(Engine::Schema<EnemyUpgradeSheet>& schema);

  int zoneIndex = 0;
  float normalhpPower = 0;
  float hardhpPower = 0;
  float crazyhpPower = 0;
};

/// What the first clear of a campaign level pays, by level - 1.
struct RewardWhenCompleteMissionSheet : Sheet<RewardWhenCompleteMissionSheet> {
  static void Describe(Engine::Schema<RewardWhenCompleteMissionSheet>& schema);

  int id = 0;
  int level = 0;
  int normal_gold = 0;
  int normal_gem = 0;
  int normal_module = 0;
  int hard_gold = 0;
  int hard_gem = 0;
  int hard_module = 0;
  int crazy_gold = 0;
  int crazy_gem = 0;
  int crazy_module = 0;
};

/// How much stronger enemies are in an assault, by wave index.
struct AssaultDifficultySheet : Sheet<AssaultDifficultySheet> {
  static void Describe(Engine::Schema<AssaultDifficultySheet>& schema);

  int id = 0;
  int wave = 0;
  float multiplier = 0;
};

/// How much harder the intercept boss hits, by the aircraft that faces it.
struct InterceptDifficultySheet : Sheet<InterceptDifficultySheet> {
  static void Describe(Engine::Schema<InterceptDifficultySheet>& schema);

  int id = 0;
  float multiplier = 0;
};

/// An assault milestone. The mode's popup has its own copy.
struct AssaultRewardSheet : Sheet<AssaultRewardSheet> {
  static void Describe(Engine::Schema<AssaultRewardSheet>& schema);

  int id = 0;
  int score = 0;
  int gold = 0;
  int module = 0;
  int gem = 0;
};

/// An intercept milestone. The mode's popup has its own copy.
struct InterceptRewardSheet : Sheet<InterceptRewardSheet> {
  static void Describe(Engine::Schema<InterceptRewardSheet>& schema);

  int id = 0;
  int score = 0;
  int gold = 0;
  int module = 0;
  int gem = 0;
};
