/*
 * Registers a component that has no fields or operations to describe.
 */
#include "Game/Menu/Effects/ShopHandler.h"

#include "Engine/Scene/Describe.h"

namespace Vuzad::Data {

REGISTER_COMPONENT(ShopHandler);

void ShopHandler::Describe(Engine::Schema<ShopHandler>& /*schema*/) {}

}  // namespace Vuzad::Data
