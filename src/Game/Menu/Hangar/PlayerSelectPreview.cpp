/*
 * Registers the component and exposes its aircraft list to the schema by name.
 */
#include "Game/Menu/Hangar/PlayerSelectPreview.h"

#include "Engine/Scene/Describe.h"

REGISTER_COMPONENT(PlayerSelectPreview);

void PlayerSelectPreview::Describe(Engine::Schema<PlayerSelectPreview>& schema) {
  schema.Field("listPlayers", &PlayerSelectPreview::listPlayers);
}
