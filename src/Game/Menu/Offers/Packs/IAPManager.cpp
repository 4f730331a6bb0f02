/*
 * Holds no logic: it only registers the component and its one field.
 */
#include "Game/Menu/Offers/Packs/IAPManager.h"

#include "Engine/Scene/Describe.h"
#include "Game/Menu/Offers/Packs/IAPUnit.h"

REGISTER_COMPONENT(IAPManager);

void IAPManager::Describe(Engine::Schema<IAPManager>& schema) { schema.Field("listIAP", &IAPManager::listIAP); }
