#pragma once

#include "Engine/Scene/Component.h"

namespace Corvane {
class BaseEnemy;
}
namespace Engine {
class Image;
}

/// What the game's hit boxes share: an HP bar that shows for two seconds after each bullet. Unlike the kit's hit box,
/// they ignore rocket blasts.
class EnemyHitWithBar : public Engine::Component {
 public:
  static void Describe(Engine::Schema<EnemyHitWithBar>& schema);

  void OnTriggerEnter(Engine::Collider& other) override;

  Engine::Ref<Corvane::BaseEnemy> m_BaseEnemy;
  Engine::Ref<Engine::Image> barHp;
  Engine::Ref<Engine::Object> bar;
  /// Seconds since the last bullet.
  float timer = 0;
  /// The bar is being shown.
  bool check = false;

 protected:
  static constexpr float kBarSeconds = 2;

  EnemyHitWithBar() = default;

  void OnEnable() override;
  /// After the damage, which may have killed.
  virtual void OnBulletHit() {}

 private:
  void OnUpdate() override;
};

/// The hit box of an aircraft.
class EnemyHitAirForce : public EnemyHitWithBar {};

/// The hit box of a boss's gun.
class EnemyHitGunBossPlane : public EnemyHitWithBar {};
