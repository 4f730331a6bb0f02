/*
 * Stores the plane's stars and gems and raises an event with the difference on each assignment. A
 * picked-up item is only passed on to subscribers; nothing is stored for it here.
 */
#include "Game/Corvane/Core/QuickAccess/APlayerState.h"

#include "Engine/Scene/Describe.h"

namespace Corvane::QuickAccess {

REGISTER_COMPONENT(APlayerState);

void APlayerState::Describe(Engine::Schema<APlayerState>& schema) {
  schema.Field("itemActiveTime", &APlayerState::itemActiveTime);
  schema.Field("_star", &APlayerState::_star);
  schema.Field("_gem", &APlayerState::_gem);
  schema.Operation("SetStar", &APlayerState::SetStar);
  schema.Operation("PlayFX", &APlayerState::PlayFX);
}

void APlayerState::PickUpItem(Engine::Ref<CrvItem> item) { onPickUpItem.Raise(item); }

// The total is replaced before the raise, so listeners see the new one. Going from 10 to 7 raises
// -3, despite the event's name.
void APlayerState::SetStar(int stars) { onAddStar.Raise(stars - std::exchange(_star, stars)); }

void APlayerState::SetGem(int gems) { onAddGem.Raise(gems - std::exchange(_gem, gems)); }

}  // namespace Corvane::QuickAccess
