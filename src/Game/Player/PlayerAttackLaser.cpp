/*
 * Turns on two of the emitters a few seconds after the start and adds the field effects to the
 * skill. It borrows the skill damage, the enemy sweep and the bullet clearing from PlayerAttack's
 * static functions, so a change there also changes this plane.
 */
#include "Game/Player/PlayerAttackLaser.h"

#include "Engine/Scene/Describe.h"
#include "Engine/Scene/Scenes.h"
#include "Game/Player/PlayerAttack.h"

namespace {

constexpr float kDeploySeconds = 3;
constexpr size_t kLeftEmitter = 1;
constexpr size_t kRightEmitter = 3;
constexpr int kDemoSkillPower = 8;

}  // namespace

REGISTER_COMPONENT(PlayerAttackLaser);

void PlayerAttackLaser::Describe(Engine::Schema<PlayerAttackLaser>& schema) {
  schema.Extends<APlayerAttack>();
  schema.Field("weaponSystem", &PlayerAttackLaser::weaponSystem);
}

void PlayerAttackLaser::OnStart() {
  SetBulletLevel(0);
  Run(Deploy());
  skillPower = Engine::Scenes::ActiveName() == "Demo" ? kDemoSkillPower : PlayerAttack::UpgradedSkillDamage();
}

Engine::Routine PlayerAttackLaser::Deploy() {
  co_await Engine::Seconds(kDeploySeconds);
  // Sets every entry, not just the chosen two: with five emitters, 1 and 3 go on while 0, 2 and 4
  // go off. A shorter list is fine, as the indices are only compared.
  for (size_t i = 0; i < weaponSystem.size(); ++i) weaponSystem[i]->SetActive(i == kLeftEmitter || i == kRightEmitter);
}

void PlayerAttackLaser::UseSkill(int damage) {
  APlayerAttack::UseSkill(damage);
  // The passed damage goes to the base class only; the enemies take skillPower, set in OnStart.
  PlayerAttack::HurtAllEnemies(skillPower);
  PlayerAttack::ReleaseEnemyBullets();
}
