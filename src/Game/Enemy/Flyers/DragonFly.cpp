/*
 * Gives the actions along a path their small commands: animation, speed, pauses, coins, guns and
 * blasts. An enemy can start low with its box off and later be raised into the fight, which
 * `SetStartBoxLayer` and `SetBoxLayer` do as a pair. `SetMiniBossDie` takes it out of play without
 * crediting the player.
 */
#include "Game/Enemy/Flyers/DragonFly.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Motion/PathFollower.h"
#include "Engine/Motion/ShotController.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/Describe.h"
#include "Game/Corvane/Core/Const.h"
#include "Game/Stages/Hud/GameEffect.h"

namespace {

constexpr int kLowOrder = 9;
constexpr int kFightingOrder = 15;
constexpr Engine::Vec2 kWreckOffset{0.64f, 0};

}  // namespace

REGISTER_COMPONENT(DragonFly);

void DragonFly::Describe(Engine::Schema<DragonFly>& schema) {
  schema.Extends<PathEnemy>();
  schema.Field("box", &DragonFly::box);
  schema.Field("sprite", &DragonFly::sprite);
  schema.Operation("SetAnim", &DragonFly::SetAnim);
  schema.Operation("SetAnimSubMain", &DragonFly::SetAnimSubMain);
  schema.Operation("SetSpeed", &DragonFly::SetSpeed);
  schema.Operation("TimePause", &DragonFly::TimePause);
  schema.Operation("ShowBox", &DragonFly::ShowBox);
  schema.Operation("HideBox", &DragonFly::HideBox);
  schema.Operation("SetStartBoxLayer", &DragonFly::SetStartBoxLayer);
  schema.Operation("SetBoxLayer", &DragonFly::SetBoxLayer);
  schema.Operation("DropRandomStar", &DragonFly::DropRandomStar);
  schema.Operation("SetMiniBossDie", &DragonFly::SetMiniBossDie);
  schema.Operation("EnemyBombTakeDame", &DragonFly::EnemyBombTakeDame);
  schema.Operation("EnemyBomShoot", &DragonFly::EnemyBomShoot);
}

void DragonFly::SetAnim(const std::string& trigger) { anim->SetTrigger(trigger); }

void DragonFly::SetSpeed(float speed) { M_SplineMove()->ChangeSpeed(speed); }

void DragonFly::ShowBox() { box->SetEnabled(true); }

void DragonFly::HideBox() { box->SetEnabled(false); }

// Box and sprite are both optional here, so a template that lacks one still gets the other half of
// the change.
void DragonFly::SetStartBoxLayer() {
  if (box) HideBox();
  if (sprite) sprite->order = kLowOrder;
}

void DragonFly::SetBoxLayer() {
  if (box) ShowBox();
  // Without a sprite the work ends at the box; order and tag are left as they were.
  if (!sprite) return;
  sprite->order = kFightingOrder;
  Owner().SetTag("Enemy");
}

void DragonFly::SetMiniBossDie(Engine::Template wreck) {
  // An enemy with no health left is not killed a second time, but its wreck is still spawned
  // below.
  if (currentHP > 0) {
    currentHP = 0;
    Die(Corvane::EnemyKilledBy::DeadZone);
  }
  // The wreck sits 0.64 to the right of the enemy: one that dies at x = 1 leaves it at x = 1.64.
  if (wreck) Corvane::Const::EnemyPool()->Spawn(wreck, thisTrans->Position() + kWreckOffset);
}

// Raises a shared event instead of looking for targets, so the blast reaches whatever has
// subscribed, wherever it is.
void DragonFly::EnemyBombTakeDame() { GameEffect::TakeDameAllEnemy.Raise(); }

void DragonFly::EnemyBomShoot(Engine::Ref<Engine::ShotController> gun) { gun->Start(); }
