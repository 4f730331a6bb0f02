#pragma once

#include "Game/Enemy/Flyers/PathEnemy.h"

/// A diver. It swoops on the player, or waits above the picture behind a warning and then drops down its path.
class EnemyPurble : public PathEnemy {
 public:
  static void Describe(Engine::Schema<EnemyPurble>& schema);

  /// Leaves its path for the player, bottom first and half as fast again.
  void EnemyPurbleFL();
  /// Waits three seconds, with the marker at the top of its lane.
  void WarningEnemy(Engine::Template marker);
  /// Banks the way it moves from now on.
  void EnemySub0Down();
  /// For the dive and the next path; the move under way keeps its speed.
  void SetSpeed(float speed);
  /// Goes to that state at once.
  void SetAnim(const std::string& state);

  /// Seconds between the dive's corrections.
  float TimeCurrent = 0.05f;

 private:
  void OnWake() override;

  Engine::Ref<Engine::RigidBody> rb;
  /// The game time of the next correction.
  double TimeDelay = 0;
  float newRotation = 0;
  /// Where the last marker was put.
  Engine::Vec2 pos{0};
  Engine::Vec2 lastPos{0};
};
