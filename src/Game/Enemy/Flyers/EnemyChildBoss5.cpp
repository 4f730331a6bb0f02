/*
 * Runs a launched fighter through its climb and then, by `ID`, through one of two timed attacks.
 * `temp` stands still during the climb, so the phases count from its end.
 */
#include "Game/Enemy/Flyers/EnemyChildBoss5.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Scene/Describe.h"
#include "Game/Enemy/Steering.h"

namespace {

constexpr float kClimbHeight = 9.5f;
constexpr float kHuntEnds = 2;
constexpr float kRollEnds = 2.4f;
constexpr Engine::Vec2 kMiddle{0, 1};

}  // namespace

REGISTER_COMPONENT(EnemyChildBoss5);

void EnemyChildBoss5::OnEnable() {
  BeginClimb(kClimbHeight);
  temp = 0;
}

void EnemyChildBoss5::OnUpdate() {
  if (check) return Climb();
  temp += Engine::Time::Delta();
  if (ID == "Enemy39") HuntThenCircle();
  if (ID == "FollowPlaneShip") HuntThenCoast();
}

void EnemyChildBoss5::HuntThenCircle() {
  LookAtPlayer();
  if (temp <= kHuntEnds) {
    Steering::PlayDirection(*anim, *thisTrans, lastPos);
  } else if (temp < kRollEnds) {
    anim->Play("State1");
  } else {
    // `LookAtPlayer` has already turned the craft this frame; this turns it again, and the
    // velocity set here is the one that stands.
    LookAt2D(kMiddle);
    anim->Play("State2");
  }
}

void EnemyChildBoss5::HuntThenCoast() {
  // From here on nothing steers, so the craft keeps its last heading and velocity.
  if (temp > kHuntEnds) return;
  LookAtPlayer();
  Steering::PlayDirection(*anim, *thisTrans, lastPos);
}
