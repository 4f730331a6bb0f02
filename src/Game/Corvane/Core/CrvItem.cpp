/*
 * Passes a collected pick-up to the plane's state, which decides what it does. Collecting does not
 * despawn the item here; that takes a separate call to Despawn, which does nothing while there is
 * no item pool.
 */
#include "Game/Corvane/Core/CrvItem.h"

#include "Engine/Scene/Describe.h"
#include "Game/Corvane/Core/Const.h"
#include "Game/Corvane/Core/QuickAccess/APlayerState.h"
#include "Game/Corvane/Core/QuickAccess/Player.h"

namespace Corvane {

REGISTER_COMPONENT(CrvItem);

void CrvItem::Describe(Engine::Schema<CrvItem>& schema) {
  schema.Field("itemType", &CrvItem::itemType);
  schema.Field("value", &CrvItem::value);
}

void CrvItem::Despawn() {
  if (const auto pool = Const::ItemPool()) pool->Despawn(Owner());
}

void CrvItem::OnItemHitPlayer() { QuickAccess::Player::State()->PickUpItem(this); }

}  // namespace Corvane
