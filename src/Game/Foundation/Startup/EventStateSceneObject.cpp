/*
 * Describes four signals and one bindable operation to the scene schema, so that content can
 * connect an object's life moments to a delayed deactivation.
 */
#include "Game/Foundation/Startup/EventStateSceneObject.h"

#include "Engine/Scene/Describe.h"

namespace {

constexpr float kDeactivateDelay = 0.05f;

}  // namespace

REGISTER_COMPONENT(EventStateSceneObject);

void EventStateSceneObject::Describe(Engine::Schema<EventStateSceneObject>& schema) {
  schema.Field("onAwake", &EventStateSceneObject::onAwake);
  schema.Field("onStart", &EventStateSceneObject::onStart);
  schema.Field("onEnable", &EventStateSceneObject::onEnable);
  schema.Field("onDisable", &EventStateSceneObject::onDisable);
  schema.Operation("DeactiveSceneObject", &EventStateSceneObject::DeactiveSceneObject);
}

void EventStateSceneObject::DeactiveSceneObject(Engine::Ref<Engine::Object> input) {
  // The lambda holds its own copy of the reference because it runs after this method has returned.
  Engine::DelayedCall(input, kDeactivateDelay, [input] { input->SetActive(false); });
}
