/*
 * Resets a list of animators in one pass, and offers the first instance to wake through
 * `instance`.
 */
#include "Game/Menu/Effects/BlinkImageUIManager.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Scene/Describe.h"

REGISTER_COMPONENT(BlinkImageUIManager);

void BlinkImageUIManager::Describe(Engine::Schema<BlinkImageUIManager>& schema) {
  schema.Field("listImageBlink", &BlinkImageUIManager::listImageBlink);
  schema.Operation("StartBlink", &BlinkImageUIManager::StartBlink);
}

void BlinkImageUIManager::OnWake() {
  if (!instance) instance = Engine::Ref<BlinkImageUIManager>(this);
}

void BlinkImageUIManager::OnDestroy() {
  // Only the holder clears the reference, so destroying a second manager leaves the first one
  // reachable.
  if (instance.Get() == this) instance = {};
}

void BlinkImageUIManager::StartBlink() {
  for (const auto& animator : listImageBlink) {
    if (animator) animator->Reset();
  }
}
