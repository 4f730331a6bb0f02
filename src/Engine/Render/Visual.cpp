/*
 * Puts the colour and the setters into the schema, beside what `Drawable` describes.
 */
#include "Engine/Render/Visual.h"

#include "Engine/Scene/Describe.h"

namespace Engine {

REGISTER_COMPONENT(Visual);

void Visual::Describe(Schema<Visual>& schema) {
  schema.Extends<Drawable>();
  schema.Field("color", &Visual::color);
  schema.Operation("SetColor", &Visual::SetColor);
  schema.Operation("SetAlpha", &Visual::SetAlpha);
  // This points to a virtual method, so a call through it reaches a subclass's override.
  schema.Operation("SetSprite", &Visual::SetSprite);
}

}  // namespace Engine
