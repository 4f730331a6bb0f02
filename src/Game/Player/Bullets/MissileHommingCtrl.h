#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {
class Bullet;
class RigidBody;
}  // namespace Engine

/// A missile whose nose is its object's underside. It homes on the first object with a tag for a while, and then speeds
/// straight on.
class MissileHommingCtrl : public Engine::Component {
 public:
  static void Describe(Engine::Schema<MissileHommingCtrl>& schema);

  float CurrentVelocity() const { return _currentVelocity; }
  void SetCurrentVelocity(float velocity) { _currentVelocity = velocity; }

  /// Starts again at the initial velocity.
  void FindTarget();

  void OnTriggerEnter(Engine::Collider& other) override;

  float initialVelocity = 0;
  float acceleration = 0;
  /// The share of the way to the target's bearing that it turns in a second.
  float speedRotation = 0;
  std::string tagNameTarget = "Enemy";
  /// Where it flies without a target, in its own space.
  Engine::Vec2 direction{0, -1};

 protected:
  void OnWake() override;
  void OnEnable() override { FindTarget(); }
  void OnUpdate() override;

 private:
  void Search();
  void Home(float seconds);

  Engine::Ref<Engine::RigidBody> rg;
  Engine::Ref<Engine::Bullet> _bullet;
  Engine::Ref<Engine::Object> m_target;
  float _currentVelocity = 0;
};
