/*
 * Registers the component and binds its one reference to the content key "noel".
 */
#include "Game/Effects/PlayerAnimator.h"

#include "Engine/Scene/Describe.h"

REGISTER_COMPONENT(PlayerAnimator);

void PlayerAnimator::Describe(Engine::Schema<PlayerAnimator>& schema) { schema.Field("noel", &PlayerAnimator::noel); }
