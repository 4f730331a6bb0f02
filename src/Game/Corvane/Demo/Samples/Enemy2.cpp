/*
 * Moves an enemy in two ways that share `dir`: the routine rewrites it as a velocity each frame,
 * and the escape takes its heading from the latest value.
 */
#include "Game/Corvane/Demo/Samples/Enemy2.h"

#include "Engine/Motion/PathFollower.h"
#include "Engine/Scene/Describe.h"

namespace Corvane::Demo {
namespace {

constexpr float kRadius = 2;
constexpr float kEscapeDistance = 20;
constexpr float kEscapeSeconds = 4;

}  // namespace

REGISTER_COMPONENT(Enemy2);

void Enemy2::Describe(Engine::Schema<Enemy2>& schema) {
  schema.Extends<BaseEnemy>();
  schema.Field("dir", &Enemy2::dir);
  schema.Operation("MoveCircle", &Enemy2::MoveCircle);
  schema.Operation("GoAway", &Enemy2::GoAway);
}

void Enemy2::MoveCircle() {
  // The path is paused first, so that it and the circle do not both move the enemy.
  M_SplineMove()->Pause();
  Run(Circle());
}

Engine::Routine Enemy2::Circle() {
  const float side = !properties.empty() && properties[0] < 0 ? 1 : -1;
  co_await Engine::NextFrame();
  for (float radians = 0; !isRemoved && currentHP > 0;) {
    // A speed of 2 that turns by 1 radian a second gives a circle of radius 2, and a lap in about
    // 6.3 seconds.
    dir = kRadius * Engine::Vec2(std::cos(radians), side * std::sin(radians));
    Owner().Translate(dir * Engine::Time::Delta());
    radians += Engine::Time::Delta();
    co_await Engine::NextFrame();
  }
}

void Enemy2::GoAway() {
  dir = Engine::Normalized(Engine::Rotated(dir, -90));
  Engine::Tweens::Move(Owner(), Owner().Position() + kEscapeDistance * dir, kEscapeSeconds);
}

}  // namespace Corvane::Demo
