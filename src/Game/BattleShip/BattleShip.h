#pragma once

#include <array>
#include <vector>

#include "Game/Enemy/BaseBossTarnel.h"

class GunShip;

/// The body of a battleship, which carries turrets. It is neither a live enemy nor counted as spawned: the level sees
/// only its turrets, and a boss body dies after its last one.
class BattleShip : public BaseBossTarnel {
 public:
  static void Describe(Engine::Schema<BattleShip>& schema);

  using BaseEnemy::Die;
  void Restart() override;
  void Die(Corvane::EnemyKilledBy type) override;
  /// Each dying turret calls this once it has left `allGun`.
  virtual void CheckDie();

  void DieBattleShip();
  /// Leaves a fire where a turret was. The decal rides on the body and goes with it.
  void HienChay(Engine::Vec2 offset, Engine::Template decal);

  std::vector<Engine::Ref<GunShip>> allGun;
  bool DieWhenAllGunDie = false;
  float DieDelay = 2;  // seconds
  /// Shots cannot sink it.
  bool VoHanMau = false;
  bool IsBoss = false;
  Engine::Template Warning;
  std::vector<Engine::Ref<Engine::Object>> listChay;
  Engine::Ref<Engine::Object> thisTrans;
  /// Where the three blasts of a boss's end go off.
  std::array<Engine::Ref<Engine::Object>, 3> point;
  bool isTauNgam = false;
  /// A submarine's body raises this once its last turret is gone.
  Engine::Event<> DieAllGun;

 protected:
  void OnEnable() override;
  void OnStart() override;
  void OnUpdate() override;

  /// The boss's warning marker, at the top of the picture.
  void ShowWarning() const;
  /// The end of a boss: its own shots vanish, and the quests count it.
  static void CreditBoss();

 private:
  /// After the frame of the spawn, by when the turn has mounted the turrets.
  Engine::Routine Announce();
  Engine::Routine StagedExplosions();
  void ReturnDecals();

  /// One end a life, however many turrets report their death.
  bool sinking_ = false;
};
