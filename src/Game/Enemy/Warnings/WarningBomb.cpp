/*
 * Follows the player sideways while a routine times its life: 3 s of calm, then the "warningbomb"
 * trigger, and 2.1 s later the return to the item pool. The following does not depend on the
 * phase, so it goes on until the end.
 */
#include "Game/Enemy/Warnings/WarningBomb.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Scene/Describe.h"
#include "Game/Corvane/Core/Const.h"
#include "Game/Corvane/Core/QuickAccess/Player.h"

namespace {

constexpr float kCalmSeconds = 3;
constexpr float kUrgentSeconds = 2.1f;

}  // namespace

REGISTER_COMPONENT(WarningBomb);

void WarningBomb::Describe(Engine::Schema<WarningBomb>& schema) {
  schema.Field("anim", &WarningBomb::anim).Required();
  schema.Field("speed", &WarningBomb::speed);
}

void WarningBomb::OnEnable() { Run(Warn()); }

Engine::Routine WarningBomb::Warn() {
  co_await Engine::Seconds(kCalmSeconds);
  anim->SetTrigger("warningbomb");
  co_await Engine::Seconds(kUrgentSeconds);
  Corvane::Const::ItemPool()->Despawn(Owner());
}

void WarningBomb::OnUpdate() {
  const auto player = Corvane::QuickAccess::Player::transform();
  // Without a player the marker stays where it is, but its time runs on.
  if (!player) return;
  // Keeping its own height in the target lets only x change.
  followXonly = {player->Position().x, Owner().Position().y};
  Owner().SetPosition(Engine::MoveTowards(Owner().Position(), followXonly, speed * Engine::Time::Delta()));
}
