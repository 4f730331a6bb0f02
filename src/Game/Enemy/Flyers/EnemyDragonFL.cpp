/*
 * Provides two attacks, each of which pauses the path for good and then flies the rigid body from
 * a hunting routine. The jet goes through `Home` and then `PullUp`, with `checkfollowJet` as the
 * switch between them; only `OnEnable` sets it back. The rammer has no phases and just corrects
 * its aim at intervals.
 */
#include "Game/Enemy/Flyers/EnemyDragonFL.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Scene/Describe.h"
#include "Game/Enemy/Steering.h"

namespace {

constexpr float kJetLife = 7;
constexpr float kRollBegins = 1.2f;
constexpr float kPullUpGain = 200;
constexpr float kRamGain = 16.666666f;

}  // namespace

REGISTER_COMPONENT(EnemyDragonFL);

void EnemyDragonFL::Describe(Engine::Schema<EnemyDragonFL>& schema) {
  schema.Extends<PathEnemy>();
  schema.Field("speed", &EnemyDragonFL::speed);
  schema.Field("rotatingSpeed", &EnemyDragonFL::rotatingSpeed);
  schema.Field("JetPlane", &EnemyDragonFL::JetPlane);
  schema.Field("timeCur", &EnemyDragonFL::timeCur);
  schema.Operation("SetAnimFL", &EnemyDragonFL::SetAnimFL);
  schema.Operation("StopPath", &EnemyDragonFL::StopPath);
  schema.Operation("JetPlaneFollowPlayer", &EnemyDragonFL::JetPlaneFollowPlayer);
  schema.Operation("EnemyPlaneSon", &EnemyDragonFL::EnemyPlaneSon);
}

void EnemyDragonFL::OnWake() {
  PathEnemy::OnWake();
  rb = Owner().Get<Engine::RigidBody>();
}

void EnemyDragonFL::OnEnable() {
  checkfollowJet = true;
  temp = 0;
  // The seven seconds run from enabling, not from the attack, so time spent on the path uses them
  // up too.
  if (ID == JetPlane) Run(DieAfter(kJetLife));
}

void EnemyDragonFL::SetAnimFL(const std::string& trigger) { anim->SetTrigger(trigger); }

void EnemyDragonFL::JetPlaneFollowPlayer() {
  PausePath();
  Run(Steering::WhileHunting(this, [this](Engine::Vec2 player) { checkfollowJet ? Home(player) : PullUp(); }));
}

void EnemyDragonFL::Home(Engine::Vec2 player) {
  Steering::HomingSteer(*rb, player, speed, rotatingSpeed, point2Target2, value2);
  temp += Engine::Time::Delta();
  // The roll overlaps the homing: "State1" begins at 1.2 seconds, steering goes on until 1.6, and
  // then `PullUp` takes over with "State2".
  if (temp >= kRollBegins) anim->Play("State1");
  if (temp >= tempWait) checkfollowJet = false;
}

void EnemyDragonFL::PullUp() {
  // With its bottom to the right, its right side points up.
  lastDirection = {1, 0};
  Steering::TwistTurn(*thisTrans, lastDirection, kPullUpGain);
  rb->velocity = thisTrans->Right() * speed;
  // Spin left in the body would keep turning it away from the heading just set.
  rb->angularVelocity = 0;
  anim->Play("State2");
}

void EnemyDragonFL::EnemyPlaneSon() {
  PausePath();
  Run(Steering::WhileHunting(this, [this](Engine::Vec2 player) {
    // Between corrections the last velocity stands. At 60 frames a second and 0.04 seconds, two
    // frames (0.033) are too few, so it aims on every third.
    if (Engine::Time::Now() < timer) return;
    timer = Engine::Time::Now() + timeCur;
    Steering::TwistTurn(*thisTrans, player - thisTrans->Position(), kRamGain);
    // The bottom is the nose here, hence the minus: the craft flies opposite to its own up.
    rb->velocity = -thisTrans->Up() * speed;
  }));
}
