/*
 * Aims a helicopter at the player while its path goes on carrying it, since `EnemyHelicorpter`
 * never pauses the follower. Its appearance is a step of its own: content may call `Show` early
 * and start the aiming later, and `isShowHelicorpter` carries that fact from one to the other.
 */
#include "Game/Enemy/Flyers/EnemyDragonLineFL.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Scene/Describe.h"
#include "Game/Enemy/Steering.h"

namespace {

constexpr std::string_view kShortLivedID = "EnemyDragonLineFL";
constexpr float kShortLife = 8;

}  // namespace

REGISTER_COMPONENT(EnemyDragonLineFL);

void EnemyDragonLineFL::Describe(Engine::Schema<EnemyDragonLineFL>& schema) {
  schema.Extends<PathEnemy>();
  schema.Field("rotatingSpeed", &EnemyDragonLineFL::rotatingSpeed);
  schema.Field("box", &EnemyDragonLineFL::box);
  schema.Operation("SetAnimFL", &EnemyDragonLineFL::SetAnimFL);
  schema.Operation("SetAnimEndFL", &EnemyDragonLineFL::SetAnimEndFL);
  schema.Operation("StopPath", &EnemyDragonLineFL::StopPath);
  schema.Operation("Show", &EnemyDragonLineFL::Show);
  schema.Operation("EnemyHelicorpter", &EnemyDragonLineFL::EnemyHelicorpter);
}

void EnemyDragonLineFL::OnWake() {
  PathEnemy::OnWake();
  rb = Owner().Get<Engine::RigidBody>();
}

void EnemyDragonLineFL::OnEnable() {
  // Cleared on each enabling, or an enemy used again would skip its "show" animation.
  isShowHelicorpter = false;
  // Only this `ID` has a limited life. Its end goes through `DieEnemy`, so it counts as the
  // player's kill.
  if (ID == kShortLivedID) Run(DieAfter(kShortLife));
}

void EnemyDragonLineFL::SetAnimFL(const std::string& trigger) { anim->SetTrigger(trigger); }

void EnemyDragonLineFL::Show() {
  isShowHelicorpter = true;
  if (anim) anim->SetTrigger("show");
  if (box) box->SetEnabled(true);
}

void EnemyDragonLineFL::EnemyHelicorpter() {
  if (box) box->SetEnabled(true);
  // After `Show` the animation has already been triggered, and a second trigger would replay it.
  if (anim && !isShowHelicorpter) anim->SetTrigger("show");
  // Takes no speed, unlike the steering of the jets: only the turn is asked for here.
  Run(Steering::WhileHunting(
      this, [this](Engine::Vec2 player) { Steering::HomingTurn(*rb, player, rotatingSpeed, point2Target, value); }));
}
