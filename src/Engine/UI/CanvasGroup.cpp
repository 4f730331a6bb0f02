/*
 * Applies fading and pointer blocking through the object's look, while locking is looked up
 * through the parents on demand.
 */
#include "Engine/UI/CanvasGroup.h"

#include "Engine/Scene/Describe.h"

namespace Engine {

REGISTER_COMPONENT(CanvasGroup);

void CanvasGroup::Describe(Schema<CanvasGroup>& schema) {
  schema.Field("alpha", &CanvasGroup::alpha);
  schema.Field("interactable", &CanvasGroup::interactable);
  schema.Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
  schema.Operation("SetAlpha", &CanvasGroup::SetAlpha);
  schema.Operation("SetInteractable", &CanvasGroup::SetInteractable);
}

bool CanvasGroup::AllowsInteraction(const Object& object) {
  const Ref<CanvasGroup> group = object.Get<CanvasGroup>();
  // One enabled, locked group is enough; no group nearer to the object can unlock it again.
  if (group && group->IsEnabled() && !group->interactable) return false;
  return !object.Parent() || AllowsInteraction(*object.Parent());
}

void CanvasGroup::Style(Look& look) const {
  look.tint.a *= Clamp01(alpha);
  // Can only take the pointer away, never give it back.
  look.takesPointer &= blocksRaycasts;
}

}  // namespace Engine
