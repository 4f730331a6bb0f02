/*
 * Runs the box from one pool life to the next: enabling picks a random offer, updates sink the
 * box, and disabling clears what a hop left behind. Bullet hits start a hop and count down to the
 * next offer, while the plane's collider collects the offer on show. The cooldown flag links these
 * parts, as it stops both the sinking and the counting of hits until the hop completes.
 */
#include "Game/Player/Items/Item.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Random.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Scene/Describe.h"
#include "Engine/Time/Tweens.h"
#include "Engine/UI/Image.h"
#include "Game/Corvane/Core/Const.h"
#include "Game/Foundation/Audio/SoundBase.h"

namespace {

constexpr float kHopHeight = 0.1f;

}  // namespace

REGISTER_COMPONENT(Item);

void Item::Describe(Engine::Schema<Item>& schema) {
  schema.Field("playerBulletTag", &Item::playerBulletTag);
  schema.Field("bulletCheckTag", &Item::bulletCheckTag);
  schema.Field("speed", &Item::speed);
  schema.Field("numberBulletToChangeItem", &Item::numberBulletToChangeItem);
  schema.Field("cooldownTime", &Item::cooldownTime);
  schema.Field("animator", &Item::animator).Required();
  schema.Field("vongtrong", &Item::vongtrong).Required();
  schema.Field("listItem", &Item::listItem);
}

void Item::Despawn() {
  const auto pool = Corvane::Const::ItemPool();
  // One contact can ask for a despawn twice, by name and by the dead zone tag. The second request
  // ends here because the box is no longer spawned.
  if (!pool || !pool->IsSpawned(Owner())) return;
  currentItem = 0;
  pool->Despawn(Owner());
}

void Item::OnEnable() { Offer(Engine::Random::Range(0, static_cast<int>(listItem.size()))); }

void Item::OnDisable() {
  // A hop left running would drag the box back here in its next life.
  hop_.Kill();
  // The killed hop may never reach its completion callback, so the flag is cleared here; left set,
  // it would keep the reused box from sinking or taking hits.
  onCooldown = false;
  if (vongtrong) vongtrong->SetFillAmount(1);
}

void Item::OnUpdate() {
  if (!onCooldown) Owner().Translate({0, -speed * Engine::Time::Delta()});
}

void Item::OnTriggerEnter(Engine::Collider& other) {
  if (!onCooldown && other.HasTag(playerBulletTag)) TakeHit();
  if (other.Owner().Name() == bulletCheckTag) {
    SoundBase::Play(&SoundBase::Item, Corvane::CrvItem::kPickUpVolume);
    // The item must be paid out before Despawn, which sets currentItem back to 0.
    listItem.at(currentItem)->OnItemHitPlayer();
    Despawn();
  }
  if (other.HasTag(Corvane::Const::deadZone)) Despawn();
}

void Item::Offer(int index) {
  countBullet = numberBulletToChangeItem;
  // Steps past the last item wrap to the first: with 3 items, index 3 becomes 0.
  currentItem = index == std::ssize(listItem) ? 0 : index;
  animator->SetInteger("Index", currentItem);
  vongtrong->SetFillAmount(1);
}

void Item::TakeHit() {
  onCooldown = true;
  hop_ = Engine::Tweens::MoveY(Owner(), Owner().Position().y + kHopHeight, cooldownTime).OnComplete(this, [this] {
    onCooldown = false;
  });
  // With numberBulletToChangeItem at 4, three hits leave the ring at 0.75, 0.5 and 0.25. The
  // fourth moves to the next item, and Offer refills both the count and the ring.
  if (--countBullet <= 0) return Offer(currentItem + 1);
  vongtrong->SetFillAmount(static_cast<float>(countBullet) / static_cast<float>(numberBulletToChangeItem));
}
