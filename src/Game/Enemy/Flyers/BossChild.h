#pragma once

#include "Game/Enemy/Flyers/PathEnemy.h"

/// What the craft that bosses launch share. They fly top first: for three seconds towards a random point above the
/// picture, and then each kind in its own way.
class BossChild : public PathEnemy {
 public:
  static void Describe(Engine::Schema<BossChild>& schema);

  void StopPath() { PausePath(); }

  float speed = 0;
  float rotateSpeed = 5;

 protected:
  BossChild() = default;

  void OnWake() override;
  /// Picks the point, at that height.
  void BeginClimb(float height);
  /// One frame of the climb.
  void Climb();
  /// One frame's turn towards a point, at full speed.
  void LookAt2D(Engine::Vec2 point);
  void LookAtPlayer();

  /// Still climbing.
  bool check = true;

 private:
  Engine::Ref<Engine::RigidBody> rig;
  Engine::Vec2 newPosition{0};
  Engine::Task climbTimer_;
  // Of the last turn.
  float distanceX = 0, distanceY = 0;
  float angle = 0;  // clockwise from straight up
  float endRotation = 0;
};
