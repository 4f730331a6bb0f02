/*
 * Hands its object back to the item pool on request, provided that the pool exists and has the
 * object out.
 */
#include "Game/Enemy/Warnings/DestroyWarning.h"

#include "Engine/Scene/Describe.h"
#include "Game/Corvane/Core/Const.h"

REGISTER_COMPONENT(DestroyWarning);

void DestroyWarning::Describe(Engine::Schema<DestroyWarning>& schema) {
  schema.Operation("Destroy", &DestroyWarning::Destroy);
}

void DestroyWarning::Destroy() {
  const auto pool = Corvane::Const::ItemPool();
  // Thanks to the check, a second call after the object has gone back does nothing.
  if (pool && pool->IsSpawned(Owner())) pool->Despawn(Owner());
}
