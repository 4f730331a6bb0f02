/*
 * Hands its `speed` to the decorations through their static field, and turns a collider into a
 * call on the `DecorationBehavior` of its owner.
 */
#include "Game/Stages/Scenery/DecorationManager.h"

#include "Engine/Physics/Collider.h"
#include "Engine/Scene/Describe.h"
#include "Game/Stages/Scenery/DecorationBehavior.h"

REGISTER_COMPONENT(DecorationManager);

void DecorationManager::Describe(Engine::Schema<DecorationManager>& schema) {
  schema.Field("speed", &DecorationManager::speed);
  schema.Operation("ActiveDecoration", &DecorationManager::ActiveDecoration);
  schema.Operation("DeactiveDecoration", &DecorationManager::DeactiveDecoration);
}

// Copied once, on waking: a later change to this `speed` does not reach the decorations, and of
// two managers the last to wake sets the pace.
void DecorationManager::OnWake() { DecorationBehavior::speed = speed; }

void DecorationManager::ActiveDecoration(Engine::Ref<Engine::Collider> collider) {
  if (const auto decoration = collider->Owner().Get<DecorationBehavior>()) decoration->ActiveDecor();
}

void DecorationManager::DeactiveDecoration(Engine::Ref<Engine::Collider> collider) {
  if (const auto decoration = collider->Owner().Get<DecorationBehavior>()) decoration->DestroyDecorMaster();
}
