#pragma once

#include "Engine/Core/Ref.h"

/// Something from outside the game, such as an ad, that has taken over the window. While one is up scaled time stands
/// still, whatever time scale the game sets meanwhile, and the game does not see the back key.
namespace Engine::Modal {

/// Lasts until `owner` is destroyed.
void Open(Lifetime owner);
bool IsOpen();

}  // namespace Engine::Modal
