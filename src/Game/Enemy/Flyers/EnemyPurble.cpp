/*
 * Offers a dive at the player and a drop behind a warning. The dive pauses the path for good and
 * drives the rigid body; the warning only delays the path, which then carries the enemy down.
 * `EnemySub0Down` adds the banking animation and leaves the movement alone.
 */
#include "Game/Enemy/Flyers/EnemyPurble.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Motion/PathFollower.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Scene/Describe.h"
#include "Game/Corvane/Core/Const.h"
#include "Game/Enemy/Steering.h"

namespace {

constexpr float kDiveGain = 5;
constexpr float kDiveSpeedFactor = 1.5f;
constexpr float kWarningSeconds = 3;
constexpr float kWarningHeight = 7.13f;

}  // namespace

REGISTER_COMPONENT(EnemyPurble);

void EnemyPurble::Describe(Engine::Schema<EnemyPurble>& schema) {
  schema.Extends<PathEnemy>();
  schema.Field("TimeCurrent", &EnemyPurble::TimeCurrent);
  schema.Operation("EnemyPurbleFL", &EnemyPurble::EnemyPurbleFL);
  schema.Operation("WarningEnemy", &EnemyPurble::WarningEnemy);
  schema.Operation("EnemySub0Down", &EnemyPurble::EnemySub0Down);
  schema.Operation("SetSpeed", &EnemyPurble::SetSpeed);
  schema.Operation("SetAnim", &EnemyPurble::SetAnim);
}

void EnemyPurble::OnWake() {
  PathEnemy::OnWake();
  rb = Owner().Get<Engine::RigidBody>();
}

void EnemyPurble::EnemyPurbleFL() {
  PausePath();
  Run(Steering::WhileHunting(this, [this](Engine::Vec2 player) {
    // Aims again only once `TimeCurrent` has passed; in between, the enemy flies straight on at
    // its last velocity.
    if (Engine::Time::Now() < TimeDelay) return;
    TimeDelay = Engine::Time::Now() + TimeCurrent;
    newRotation = Steering::TwistTurn(*thisTrans, player - thisTrans->Position(), kDiveGain);
    // The follower's speed is read at each correction even though it is paused, so `SetSpeed` also
    // changes a dive under way. A speed of 4 dives at 6.
    rb->velocity = -thisTrans->Up() * M_SplineMove()->speed * kDiveSpeedFactor;
  }));
}

void EnemyPurble::WarningEnemy(Engine::Template marker) {
  // This pause has an end, so the drop starts by itself.
  PausePath(kWarningSeconds);
  // Only x comes from the enemy: one waiting at (2, 10) gets its marker at (2, 7.13).
  pos = {thisTrans->Position().x, kWarningHeight};
  Corvane::Const::ItemPool()->Spawn(marker, pos);
}

void EnemyPurble::EnemySub0Down() {
  // Needs no player, so it runs for as long as the enemy lives.
  Run(Steering::WhileAlive(this, [this] { Steering::PlayDirection(*anim, *thisTrans, lastPos); }));
}

void EnemyPurble::SetSpeed(float speed) { M_SplineMove()->speed = speed; }

void EnemyPurble::SetAnim(const std::string& state) { anim->Play(state); }
