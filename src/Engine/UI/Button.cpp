/*
 * Turns a usable control's click, or a direct call, into one signal for listeners.
 */
#include "Engine/UI/Button.h"

#include "Engine/Scene/Describe.h"

namespace Engine {

REGISTER_COMPONENT(Button);

void Button::Describe(Schema<Button>& schema) {
  schema.Field("onClick", &Button::onClick);
  schema.Extends<Control>();
  schema.Operation("Click", &Button::Click);
}

}  // namespace Engine
