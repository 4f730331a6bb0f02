/*
 * Drifts a decoration against its own up direction, at the one speed that all decorations share.
 * `OnWake` hides the pictures and `ActiveDecor` shows them, but the drift does not depend on
 * either. On the way it raises `eventFired` near a set point.
 */
#include "Game/Stages/Scenery/DecorationBehavior.h"

#include "Engine/Scene/Describe.h"

namespace {

// The circle is 0.3 across, so a step at speed 10 and 60 frames a second, about 0.17, lands inside
// it when the path runs through the centre.
constexpr float kFireDistance = 0.15f;

}  // namespace

REGISTER_COMPONENT(DecorationBehavior);

void DecorationBehavior::Describe(Engine::Schema<DecorationBehavior>& schema) {
  schema.Field("listDecor", &DecorationBehavior::listDecor);
  schema.Field("postionFireEvent", &DecorationBehavior::postionFireEvent);
  schema.Field("eventFired", &DecorationBehavior::eventFired);
  schema.Field("activeFireEvent", &DecorationBehavior::activeFireEvent);
  schema.Operation("ActiveDecor", &DecorationBehavior::ActiveDecor);
  schema.Operation("DestroyDecorMaster", &DecorationBehavior::DestroyDecorMaster);
}

void DecorationBehavior::OnWake() {
  countDecor = static_cast<int>(listDecor.size());
  for (const Engine::Ref<Engine::Object>& decor : listDecor) decor->SetActive(false);
}

void DecorationBehavior::ActiveDecor() {
  for (const Engine::Ref<Engine::Object>& decor : listDecor) decor->SetActive(true);
}

void DecorationBehavior::OnUpdate() {
  if (!activeFireEvent && glm::distance(Owner().Position(), postionFireEvent) < kFireDistance) {
    // Set before the raise, so a listener that reads the flag finds it true.
    activeFireEvent = true;
    eventFired.Raise();
  }
  Owner().Translate(-Owner().Up() * speed * Engine::Time::Delta());
}
