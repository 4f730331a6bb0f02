/*
 * Turns its object by changing the angle itself, but applies the other motions to the look alone,
 * through a wave computed from the shared clock.
 */
#include "Engine/UI/IdleMotion.h"

#include "Engine/Scene/Describe.h"

namespace Engine {

REGISTER_COMPONENT(IdleMotion);

void IdleMotion::Describe(Schema<IdleMotion>& schema) {
  schema.Field("spin", &IdleMotion::spin);
  schema.Field("pulse", &IdleMotion::pulse);
  schema.Field("sway", &IdleMotion::sway);
  schema.Field("blink", &IdleMotion::blink);
  schema.Field("period", &IdleMotion::period);
}

void IdleMotion::OnUpdate() {
  if (spin != 0) Owner().SetLocalAngle(std::fmod(Owner().LocalAngle() + spin * Time::RealDelta(), 360.0f));
}

void IdleMotion::Style(Look& look) const {
  if (period <= 0) return;
  const auto phase = static_cast<float>(std::fmod(Time::RealNow() / period, 1.0));
  // Runs from 0 to 1 at half the period and back: a pulse of 0.2 peaks at a scale of 1.2.
  const float wave = (1 - std::cos(2 * kPi * phase)) / 2;
  look.scale *= 1 + pulse * wave;
  look.offset += sway * wave;
  look.tint.a *= 1 - blink * wave;
}

}  // namespace Engine
