#pragma once

#include "Game/Enemy/Flyers/PathEnemy.h"

/// A fighter that leaves its path to attack: as a jet that makes one pass, or as a rammer that never lets go.
class EnemyDragonFL : public PathEnemy {
 public:
  static void Describe(Engine::Schema<EnemyDragonFL>& schema);

  void SetAnimFL(const std::string& trigger);
  void StopPath() { PausePath(); }
  /// Homes on the player, right side first, and then pulls up and away.
  void JetPlaneFollowPlayer();
  /// Flies straight at the player, bottom first.
  void EnemyPlaneSon();

  float speed = 5;
  float rotatingSpeed = 300;
  /// The `ID` of the kind that dies by itself after seven seconds.
  std::string JetPlane = "EnemyJetPlane";
  /// Seconds between the rammer's corrections.
  float timeCur = 0.04f;

 private:
  /// How long the jet homes.
  static constexpr float tempWait = 1.6f;

  void OnWake() override;
  void OnEnable() override;
  void Home(Engine::Vec2 player);
  void PullUp();

  Engine::Ref<Engine::RigidBody> rb;
  bool checkfollowJet = true;
  /// Seconds of homing so far.
  float temp = 0;
  Engine::Vec2 point2Target2{0};
  float value2 = 0;
  Engine::Vec2 lastDirection{0};
  /// The game time of the rammer's next correction.
  double timer = 0;
};
