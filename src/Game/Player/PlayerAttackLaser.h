#pragma once

#include <vector>

#include "Game/Corvane/Core/QuickAccess/APlayerAttack.h"

/// The weapon part of a plane that has only laser beams. The beams watch the lock themselves.
class PlayerAttackLaser : public Corvane::QuickAccess::APlayerAttack {
 public:
  static void Describe(Engine::Schema<PlayerAttackLaser>& schema);

  /// Also hurts every enemy by `skillPower`, and clears their bullets.
  void UseSkill(int damage) override;

  /// The emitters.
  std::vector<Engine::Ref<Engine::Object>> weaponSystem;
  int skillPower = 0;

 protected:
  void OnStart() override;

 private:
  Engine::Routine Deploy();
};
