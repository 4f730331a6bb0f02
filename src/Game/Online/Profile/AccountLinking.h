#pragma once

#include <functional>

#include "Engine/Core/Ref.h"
#include "Game/Online/Social/FBUser.h"

/// The graph requests with which a social login is tied to the game's account.
namespace AccountLinking {

/// Asks for the player's name and picture. `done` runs only for a reply that is a user.
void RequestProfile(Engine::Lifetime owner, std::function<void(const FBUser&)> done);
/// Asks for the player's friends and tells the game server who they are; an empty list tells it nothing.
void SendFriends(Engine::Lifetime owner);

}  // namespace AccountLinking
