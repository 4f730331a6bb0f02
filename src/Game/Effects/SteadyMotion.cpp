/*
 * Moves or turns an object by a constant amount in each update, with no state besides the object's
 * own position and angle.
 */
#include "Game/Effects/SteadyMotion.h"

#include "Engine/Scene/Describe.h"

REGISTER_COMPONENT(AutoMove);

void AutoMove::Describe(Engine::Schema<AutoMove>& schema) {
  schema.Field("translationSpeed", &AutoMove::translationSpeed);
  schema.Field("space", &AutoMove::space);
}

void AutoMove::OnUpdate() {
  const Engine::Vec2 step = translationSpeed * Engine::Time::Delta();
  // In Self space the step is turned by the current angle, so the path bends if the object also
  // rotates. World uses the step as written.
  Owner().Translate(space == Space::Self ? Engine::Rotated(step, Owner().Angle()) : step);
}

REGISTER_COMPONENT(AutoRotate);

void AutoRotate::Describe(Engine::Schema<AutoRotate>& schema) {
  schema.Field("rotationSpeed", &AutoRotate::rotationSpeed);
}

REGISTER_COMPONENT(Rotate);

void Rotate::Describe(Engine::Schema<Rotate>& schema) { schema.Field("speed", &Rotate::speed); }
