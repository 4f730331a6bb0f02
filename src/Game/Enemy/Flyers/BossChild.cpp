/*
 * Steers launched craft by turning them a little each frame and pushing them along their own top.
 * `BeginClimb` picks a target and sets `check`; subclasses then call `Climb` every frame until its
 * timer clears `check`, and take over from there.
 */
#include "Game/Enemy/Flyers/BossChild.h"

#include "Engine/Core/Random.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Scene/Describe.h"
#include "Game/Corvane/Core/QuickAccess/Player.h"
#include "Game/Enemy/Steering.h"

namespace {

constexpr float kClimbSeconds = 3;
constexpr float kClimbHalfWidth = 3.7f;

}  // namespace

REGISTER_COMPONENT(BossChild);

void BossChild::Describe(Engine::Schema<BossChild>& schema) {
  schema.Extends<PathEnemy>();
  schema.Field("speed", &BossChild::speed);
  schema.Field("rotateSpeed", &BossChild::rotateSpeed);
  schema.Operation("StopPath", &BossChild::StopPath);
}

void BossChild::OnWake() {
  PathEnemy::OnWake();
  rig = Owner().Get<Engine::RigidBody>();
}

void BossChild::BeginClimb(float height) {
  check = true;
  newPosition = {Engine::Random::Range(-kClimbHalfWidth, kClimbHalfWidth), height};
}

void BossChild::Climb() {
  LookAt2D(newPosition);
  // The first climbing frame starts the timer and later ones find it running, so the three seconds
  // count from the first `Climb`, not from `BeginClimb`.
  if (!climbTimer_.IsRunning()) climbTimer_ = Engine::After(*this, kClimbSeconds, [this] { check = false; });
}

void BossChild::LookAt2D(Engine::Vec2 point) {
  distanceX = point.x - thisTrans->Position().x;
  distanceY = point.y - thisTrans->Position().y;
  // With x first, the angle runs clockwise from straight up: a point directly to the right gives
  // 90, and the rotation is its negative, -90.
  angle = std::atan2(distanceX, distanceY) / Engine::kRadiansPerDegree;
  endRotation = -angle;
  Steering::EaseAngle(*thisTrans, endRotation, rotateSpeed);
  rig->velocity = thisTrans->Up() * speed;
}

void BossChild::LookAtPlayer() {
  if (const auto player = Corvane::QuickAccess::Player::transform()) LookAt2D(player->Position());
}
