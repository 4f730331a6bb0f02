/*
 * Binds the weapon tables' fields, describing the shared ones once in `WeaponRow` and adding them
 * to the other rows through `Extends`.
 */
#include "Game/Foundation/Tables/WeaponSheets.h"

#include "Engine/Core/Schema.h"

void WeaponRow::Describe(Engine::Schema<WeaponRow>& schema) {
  schema.Field("id", &WeaponRow::id);
  schema.Field("level", &WeaponRow::level);
  schema.Field("multiplier", &WeaponRow::multiplier);
  schema.Field("info2", &WeaponRow::info2);
  schema.Field("module", &WeaponRow::module);
  schema.Field("Gem", &WeaponRow::Gem);
}

// `FocusWeaponSheet` and `SpreadWeaponSheet` declare no `Describe` of their own and inherit this
// one, so a change here reaches both.
void GunRow::Describe(Engine::Schema<GunRow>& schema) {
  schema.Extends<WeaponRow>();
  schema.Field("info1", &GunRow::info1);
}

void FlameWeaponSheet::Describe(Engine::Schema<FlameWeaponSheet>& schema) {
  schema.Extends<WeaponRow>();
  schema.Field("range", &FlameWeaponSheet::range);
}

void RocketWeaponSheet::Describe(Engine::Schema<RocketWeaponSheet>& schema) {
  schema.Extends<WeaponRow>();
  schema.Field("radius", &RocketWeaponSheet::radius);
}
