#pragma once

#include <vector>

#include "Engine/Scene/Template.h"
#include "Engine/Time/Task.h"
#include "Game/Corvane/Core/BaseEnemy.h"

namespace Engine {
class PolygonCollider;
}
namespace Corvane {
class CrvItem;
}

/// The intercept's boss. The play is scored by the damage it takes, and it pays coins for that damage as the fight goes
/// on. It warns of itself at 2 s and leaves 125 s after it starts, unless it is shot down first.
class FightBoss : public Corvane::BaseEnemy {
 public:
  /// Raised with the play's damage so far after every hit.
  static inline Engine::Event<int> OnBossTakeDamage;

  static void Describe(Engine::Schema<FightBoss>& schema);

  /// How many coins a payment for that damage brings, and what each of the valued ones is worth.
  struct Payment {
    int plain = 0;
    int valued = 0;
    int worth = 1;
  };
  static Payment CoinsFor(int damage);

  void OnTakeDamage(int damage) override;
  void RewardFightBoss();
  void DropItem();
  /// The path's action that brings it within reach.
  void SetSpeed(float speed);

  Engine::Template Star;
  Engine::Template Warning;
  Engine::Ref<Engine::PolygonCollider> box;
  Engine::Ref<Engine::Object> thisTrans;
  /// It is leaving, and pays no more.
  bool checkEndFightBoss = false;
  std::vector<Engine::Template> TypeItem;
  float timeLoopDropItem = 15;
  float timeStartLoopItem = 20;
  float timeLoopDropStar = 15;
  float timeStartLoopStar = 20;
  /// Damage since the last payment.
  int dame = 0;
  /// The last valued coin of the last payment.
  Engine::Ref<Corvane::CrvItem> _star;
  Engine::Ref<Engine::Object> _trans;

 protected:
  void OnStart() override;

 private:
  Engine::Routine Warn();
  void Leave();
  Engine::Ref<Engine::Object> SpawnCoin();
  /// Starts a timer that calls `action` after `first` seconds and then every `period`.
  void RepeatFrom(float first, float period, void (FightBoss::*action)());
};
