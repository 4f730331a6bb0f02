/*
 * Gives an enemy two operations: one pauses its path and steers its rigid body at the player frame
 * by frame, the other starts its shot controller. OnWake finds the enemy and the body on the same
 * object. Without either of them homing does nothing, while shooting needs only the controller.
 */
#include "Game/Enemy/Movers/ExtendAction.h"

#include "Engine/Motion/PathFollower.h"
#include "Engine/Motion/ShotController.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Scene/Describe.h"
#include "Game/Corvane/Core/BaseEnemy.h"
#include "Game/Enemy/Steering.h"
#include "Game/Foundation/Logger.h"

REGISTER_COMPONENT(ExtendAction);

void ExtendAction::Describe(Engine::Schema<ExtendAction>& schema) {
  schema.Field("rotatingSpeed", &ExtendAction::rotatingSpeed);
  schema.Field("speed", &ExtendAction::speed);
  schema.Field("shotController", &ExtendAction::shotController);
  schema.Field("isLoopShooting", &ExtendAction::isLoopShooting);
  schema.Operation("EnemyFollowPlayer", &ExtendAction::EnemyFollowPlayer);
  schema.Operation("StartShooting", &ExtendAction::StartShooting);
}

void ExtendAction::OnWake() {
  _base = Owner().Get<Corvane::BaseEnemy>();
  _rb = Owner().Get<Engine::RigidBody>();
  if (!_base || !_rb) {
    Vorn::Logger::LogWarning("This object: " + Owner().Name() +
                             " has not valid for ExtendAction. Missing Base Enemy or RigidBody2D");
  }
}

void ExtendAction::OnStart() {
  // Replaces the loop setting that the controller came with.
  if (shotController) shotController->loop = isLoopShooting;
}

void ExtendAction::EnemyFollowPlayer() {
  if (!_base || !_rb) return;
  // The path must stand still before the body gets a velocity, or both would move the object. An
  // enemy without a mover can hunt as well.
  if (const auto mover = _base->M_SplineMove()) mover->Pause(0);
  // The hunt ends by itself when the enemy dies or is removed, and the path is not resumed here.
  // point2Target1 and value1 are outputs, overwritten at each step.
  Run(Steering::WhileHunting(_base, [this](Engine::Vec2 player) {
    Steering::HomingSteer(*_rb, player, speed, rotatingSpeed, point2Target1, value1);
  }));
}

void ExtendAction::StartShooting() {
  if (shotController) shotController->Start();
}
