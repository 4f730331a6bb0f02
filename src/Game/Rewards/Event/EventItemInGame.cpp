/*
 * Turns a hit on the player into one more item in the total kept by EventInit, with a sound and
 * the player's effect first when a player state exists.
 */
#include "Game/Rewards/Event/EventItemInGame.h"

#include "Engine/Scene/Describe.h"
#include "Game/Corvane/Core/QuickAccess/APlayerState.h"
#include "Game/Corvane/Core/QuickAccess/Player.h"
#include "Game/Foundation/Audio/SoundBase.h"
#include "Game/Rewards/Event/EventInit.h"

namespace {

// Named apart from `CrvItem::kPickUpVolume`, which the base class would otherwise lend to the member functions.
constexpr float kEventPickUpVolume = 0.3f;

}  // namespace

REGISTER_COMPONENT(EventItemInGame);

void EventItemInGame::Describe(Engine::Schema<EventItemInGame>& schema) { schema.Extends<Stars>(); }

void EventItemInGame::OnItemHitPlayer() {
  // Until EventInit is initialised, a hit gives no sound and no effect, and counts for nothing.
  if (!EventInit::IsInitialized) return;
  SoundBase::Play(&SoundBase::PichUpStar, kEventPickUpVolume);
  if (const auto state = Corvane::QuickAccess::Player::State()) state->PlayFX();
  const auto event = EventInit::Instance();
  event->SetCurrentEventItem(event->CurrentEventItem() + 1);
}
