#pragma once

#include <string>

#include "Game/Foundation/Tables/Sheet.h"

/// What the four advanced weapons' tables share. The key is the weapon's level.
struct WeaponRow {
  static void Describe(Engine::Schema<WeaponRow>& schema);

  int id = 0;
  int level = 0;
  float multiplier = 0;  // of the main gun's `dps`
  std::string info2;
  // The price of the step from this level: the gems, or the modules when there are none.
  int module = 0;
  int Gem = 0;
};

/// A level of a weapon that fires plain bullets.
struct GunRow : WeaponRow {
  static void Describe(Engine::Schema<GunRow>& schema);

  std::string info1;
};

struct FocusWeaponSheet : GunRow, Sheet<FocusWeaponSheet> {};
struct SpreadWeaponSheet : GunRow, Sheet<SpreadWeaponSheet> {};

struct FlameWeaponSheet : WeaponRow, Sheet<FlameWeaponSheet> {
  static void Describe(Engine::Schema<FlameWeaponSheet>& schema);

  float range = 0;
};

struct RocketWeaponSheet : WeaponRow, Sheet<RocketWeaponSheet> {
  static void Describe(Engine::Schema<RocketWeaponSheet>& schema);

  float radius = 0;  // of the blast
};
