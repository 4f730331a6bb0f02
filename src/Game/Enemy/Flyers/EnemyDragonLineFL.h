#pragma once

#include "Game/Enemy/Flyers/PathEnemy.h"

/// A helicopter. It keeps to its path, and turns its right side, where its gun is, to the player.
class EnemyDragonLineFL : public PathEnemy {
 public:
  static void Describe(Engine::Schema<EnemyDragonLineFL>& schema);

  void SetAnimFL(const std::string& trigger);
  /// There is no end animation, so this does nothing. Content may still bind it.
  void SetAnimEndFL() {}
  void StopPath(float seconds) { PausePath(seconds); }
  /// Comes up into the fight.
  void Show();
  /// Starts aiming, and shows itself if it has not yet.
  void EnemyHelicorpter();

  float rotatingSpeed = 200;
  Engine::Ref<Engine::Collider> box;

 private:
  void OnWake() override;
  void OnEnable() override;

  Engine::Ref<Engine::RigidBody> rb;
  Engine::Vec2 point2Target{0};
  float value = 0;
  bool isShowHelicorpter = false;
};
