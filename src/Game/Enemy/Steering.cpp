/*
 * Works out single steps of turning and flying, and repeats such steps frame by frame. The homing
 * functions set a rigid body's velocities and leave the motion to physics, while the easing ones
 * write the object's angle directly. WhileHunting wraps a step so that it gets the player's
 * position and hands it to WhileAlive, which waits a frame, checks the enemy and then takes the
 * step.
 */
#include "Game/Enemy/Steering.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Physics/RigidBody.h"
#include "Game/Corvane/Core/BaseEnemy.h"
#include "Game/Corvane/Core/QuickAccess/Player.h"

namespace Steering {

void HomingTurn(Engine::RigidBody& body, Engine::Vec2 player, float gain, Engine::Vec2& point2Target, float& value) {
  point2Target = Engine::Normalized(body.Owner().Position() - player);
  const Engine::Vec2 right = body.Owner().Right();
  // A 2D cross product of two unit vectors, so it is the sine of the angle to the player. With
  // right at (1, 0) and the player straight above, point2Target is (0, -1) and the value 1, a full
  // turn rate anticlockwise. It is 0 when the player lies on the axis, ahead or behind.
  value = right.y * point2Target.x - right.x * point2Target.y;
  body.angularVelocity = value * gain;
}

void HomingSteer(Engine::RigidBody& body, Engine::Vec2 player, float speed, float gain, Engine::Vec2& point2Target,
                 float& value) {
  HomingTurn(body, player, gain, point2Target, value);
  body.velocity = body.Owner().Right() * speed;
}

float TwistTurn(Engine::Object& object, Engine::Vec2 direction, float gain) {
  // The bottom of an unturned object points to -90 degrees, hence the offset: a target straight
  // below gives -90 + 90 = 0.
  const float angle = Engine::AngleOf(direction) + 90;
  EaseAngle(object, angle, gain);
  return angle;
}

void EaseAngle(Engine::Object& object, float angle, float gain) {
  // A gain of 2.5 closes 5% of the gap in a 0.02 s frame. The clamp keeps a frame longer than 0.4
  // s from overshooting the angle.
  object.SetAngle(object.Angle() +
                  Engine::DeltaAngle(object.Angle(), angle) * Engine::Clamp01(Engine::Time::Delta() * gain));
}

void PlayDirection(Engine::Animator& animator, const Engine::Object& object, Engine::Vec2& lastPos) {
  const Engine::Vec2 position = object.Position();
  animator.Play(position.x > lastPos.x ? "Right" : position.x < lastPos.x ? "Left" : "Fly");
  lastPos = position;
}

Engine::Routine WhileAlive(Engine::Ref<Corvane::BaseEnemy> enemy, std::function<void()> step) {
  while (true) {
    co_await Engine::NextFrame();
    // Checked after the wait, as the enemy may have died or gone since the last step.
    if (!enemy || enemy->isRemoved || enemy->currentHP <= 0) co_return;
    step();
  }
}

Engine::Routine WhileHunting(Engine::Ref<Corvane::BaseEnemy> enemy, std::function<void(Engine::Vec2 player)> step) {
  // The step is moved into the lambda because this function returns at once, while the routine
  // goes on calling it in later frames.
  return WhileAlive(enemy, [step = std::move(step)] {
    if (const auto player = Corvane::QuickAccess::Player::transform()) step(player->Position());
  });
}

}  // namespace Steering
