/*
 * Registers a component whose schema has neither fields nor operations.
 */
#include "Game/Foundation/Debug/GameItemReceiver.h"

#include "Engine/Scene/Describe.h"

REGISTER_COMPONENT(GameItemReceiver);

void GameItemReceiver::Describe(Engine::Schema<GameItemReceiver>& /*schema*/) {}
