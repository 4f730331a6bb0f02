#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"

/// Flashes the picture when the plane is hurt, and carries out the blast of a bombing enemy.
class GameEffect : public Engine::Component {
 public:
  /// Clears the enemies' bullets at once, and hurts every enemy a moment later.
  static inline Engine::Event<> TakeDameAllEnemy;

  static void Describe(Engine::Schema<GameEffect>& schema);

  void MinusHPAllEnemy();

  /// The flash.
  Engine::Ref<Engine::Object> nhay;
  int takeDameEnemyWhenDie = 500;

 protected:
  void OnStart() override;

 private:
  void OnHealthChange(int change);
  Engine::Routine HurtEnemiesSoon();

  /// The first loss only sets this, and flashes nothing.
  bool armed_ = false;
};
