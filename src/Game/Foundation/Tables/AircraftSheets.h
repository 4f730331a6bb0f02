#pragma once

#include <string>

#include "Game/Foundation/Tables/Sheet.h"

/// An aircraft and its price, by `AirCraftKind`.
struct AirCraftInfoSheet : Sheet<AirCraftInfoSheet> {
  static void Describe(Engine::Schema<AirCraftInfoSheet>& schema);

  int numberOrder = 0;
  std::string name;
  std::string nameToDisplay;
  std::string keyName;  // starts the store keys of the aircraft's upgrades
  std::string description;
  bool isUnlock = false;  // owned from the first run
  int starRank = 0;
  int goldToBuy = 0;
  int gemToBuy = 0;
  int craftToBuy = 0;
};

/// An aircraft's wingman and its price, by `AirCraftKind`.
struct WingmanInfoSheet : Sheet<WingmanInfoSheet> {
  static void Describe(Engine::Schema<WingmanInfoSheet>& schema);

  int index = 0;
  std::string name;
  std::string nameToDisplay;
  bool isUnlock = false;  // owned from the first run
  int goldToBuy = 0;
  int gemToBuy = 0;
  int craftToBuy = 0;
  std::string iapPrice;
  std::string packageName;
};

/// The main gun and the air strike, by aircraft x 36 + level. The prices are those of the step from this level.
struct UpgradeBulletDamageSheet : Sheet<UpgradeBulletDamageSheet> {
  static void Describe(Engine::Schema<UpgradeBulletDamageSheet>& schema);

  int id = 0;
  int level = 0;
  float ratio = 0;
  float baseBullet = 0;  // the power of one main-gun bullet
  int gold = 0;
  int Gem = 0;
  int skillDamage = 0;
  float timeCoolDownSkill = 0;  // seconds
  int dps = 0;
  int id_plane = 0;
};

/// The plane's health, by aircraft x 36 + level.
struct UpgradeFuelSheet : Sheet<UpgradeFuelSheet> {
  static void Describe(Engine::Schema<UpgradeFuelSheet>& schema);

  int id = 0;
  int level = 0;
  int ratioplus = 0;
  int Hp = 0;
  int gold = 0;
  int gem = 0;
  int id_plane = 0;
};

/// The wingmen's guns, by aircraft x 36 + level.
struct UpgradeWingManSheet : Sheet<UpgradeWingManSheet> {
  static void Describe(Engine::Schema<UpgradeWingManSheet>& schema);

  int id = 0;
  int level = 0;
  float Ratio = 0;
  float bulletNumber = 0;  // the power of one wingman bullet, not a count
  int gold = 0;
  int gem = 0;
  int dps = 0;
  int id_plane = 0;
};

/// A pick-up duration track that the hangar does not sell.
struct UpgradeItemSheet : Sheet<UpgradeItemSheet> {
  static void Describe(Engine::Schema<UpgradeItemSheet>& schema);

  int id = 0;
  int level = 0;
  float Ratio = 0;
  float Times = 0;
  int gold = 0;
  int gem = 0;
  int id_plane = 0;
};
