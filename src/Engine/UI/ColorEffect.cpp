/*
 * Merges a tint and a grey flag into the look without undoing what other stylers set.
 */
#include "Engine/UI/ColorEffect.h"

#include "Engine/Scene/Describe.h"

namespace Engine {

REGISTER_COMPONENT(ColorEffect);

void ColorEffect::Describe(Schema<ColorEffect>& schema) {
  schema.Field("grey", &ColorEffect::grey);
  schema.Field("tint", &ColorEffect::tint);
}

void ColorEffect::Style(Look& look) const {
  look.grey |= grey;
  look.tint = look.tint * tint;
}

}  // namespace Engine
