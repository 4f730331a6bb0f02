/*
 * Starts two timers when it is enabled: the first sets the "warningbomb" trigger, and the second
 * returns the object to the item pool.
 */
#include "Game/Enemy/Warnings/DestroyWarningNotFollowPlayer.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Scene/Describe.h"
#include "Game/Corvane/Core/Const.h"

namespace {

constexpr float kCalmSeconds = 2;
constexpr float kUrgentSeconds = 1;

}  // namespace

REGISTER_COMPONENT(DestroyWarningNotFollowPlayer);

void DestroyWarningNotFollowPlayer::Describe(Engine::Schema<DestroyWarningNotFollowPlayer>& schema) {
  schema.Field("anim", &DestroyWarningNotFollowPlayer::anim).Required();
}

void DestroyWarningNotFollowPlayer::OnEnable() {
  Engine::After(*this, kCalmSeconds, [this] { anim->SetTrigger("warningbomb"); });
  // Both timers count from the enabling, so the calm time is added in: 2 + 1 = 3 s, which leaves
  // the urgent animation one second.
  Engine::After(*this, kCalmSeconds + kUrgentSeconds, [this] { Corvane::Const::ItemPool()->Despawn(Owner()); });
}
