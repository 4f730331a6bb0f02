#pragma once

#include <array>
#include <vector>

#include "Game/Corvane/Core/QuickAccess/APlayerAttack.h"
#include "Game/Menu/Hangar/AdvancedKind.h"

namespace Engine {
class ShotController;
}
namespace Corvane {
class CrvBullet;
}

/// The plane's weapons: a gun for each kind and rank, of which one fires at a time. `BulletLevel` is the kind in use.
class PlayerAttack : public Corvane::QuickAccess::APlayerAttack {
 public:
  /// A weapon's guns, by rank.
  using Controls = std::vector<Engine::Ref<Engine::ShotController>>;

  static void Describe(Engine::Schema<PlayerAttack>& schema);

  // What skills do to the field. Both go from the newest to the oldest.
  static void HurtAllEnemies(int damage);
  static void ReleaseEnemyBullets();
  /// The skill's damage at the chosen aircraft's gun level.
  static int UpgradedSkillDamage();

  void SetLockShot(bool locked) override;
  void SetBulletLevel(int level) override;
  /// Uses the plane's own skill power, whatever is passed.
  void UseSkill(int damage) override;

  /// The new gun starts to fire even while the weapon is locked.
  void ChangeShotControl(int type, bool forceChange);
  /// -1 for a kind that this plane has no guns of.
  int GetHighestRankPossible(int level, AdvancedKind type) const;
  void CalculateLevelItemBullet();
  void TestChangeShot(AdvancedKind type, int level);

  /// The enemies' bullets in flight. Releasing one takes it off the list, so release them over a copy.
  static inline std::vector<Engine::Ref<Corvane::CrvBullet>> onScreenBulletList;

  void CheckContent() const override;

 protected:
  void OnStart() override;

 private:
  /// The members that hold one kind's guns and the index of the one that it uses.
  struct Weapon {
    Controls PlayerAttack::*controls;
    int PlayerAttack::*level;
  };
  static const std::array<Weapon, 5> kWeapons;

  /// Null for a value that is no kind.
  static const Weapon* WeaponOf(AdvancedKind type);
  void SetRank(AdvancedKind type, int rank);
  /// The basic gun stands in for a kind that the plane lacks.
  Engine::Ref<Engine::ShotController> ControlOf(const Weapon& weapon) const;

  Controls _baseShotControls, _focusControls, _spreadControls, _flameControls, _rocketControls;
  int _lvBullet = 0, _lvBulletFocus = -1, _lvBulletSpread = -1, _lvBulletFlame = -1, _lvBulletRocket = -1;
  int _skillPower = 0;
  Engine::Ref<Engine::ShotController> _currentControl;
  int _currentBulletType = 0;
};
