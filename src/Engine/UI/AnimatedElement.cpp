/*
 * Shows and hides an element by working out its presence, from 0 to 1, from the real time since
 * the last change. Nothing is stepped: `Play` notes the moment and the presence at it, and `Style`
 * turns the current presence into offset, scale and tint.
 */
#include "Engine/UI/AnimatedElement.h"

#include "Engine/Scene/Describe.h"

namespace Engine {

REGISTER_COMPONENT(AnimatedElement);

void AnimatedElement::Describe(Schema<AnimatedElement>& schema) {
  schema.Field("offset", &AnimatedElement::offset);
  schema.Field("scale", &AnimatedElement::scale);
  schema.Field("fade", &AnimatedElement::fade);
  schema.Field("delay", &AnimatedElement::delay);
  schema.Field("showSeconds", &AnimatedElement::showSeconds);
  schema.Field("hideSeconds", &AnimatedElement::hideSeconds);
  schema.Field("ease", &AnimatedElement::ease);
}

void AnimatedElement::Play(bool shown) {
  if (shown == shown_) return;
  // Must be read before the two fields below change, as it depends on both. A reversal halfway
  // then sets out from there.
  presenceAtChange_ = Presence();
  changedAt_ = Time::RealNow();
  shown_ = shown;
}

void AnimatedElement::JumpTo(bool shown) {
  shown_ = shown;
  presenceAtChange_ = shown ? 1 : 0;
}

void AnimatedElement::OnEnable() {
  if (!shown_) return;
  // Without this, `Play` would see no change and return.
  JumpTo(false);
  Play(true);
}

void AnimatedElement::Style(Look& look) const {
  const float presence = Presence();
  if (presence == 1) return;
  look.offset += offset * (1 - presence);
  look.scale *= Lerp(scale, 1.0f, presence);
  if (fade) look.tint.a *= Clamp01(presence);
}

float AnimatedElement::Presence() const {
  const float goal = shown_ ? 1 : 0;
  const float elapsed = static_cast<float>(Time::RealNow() - changedAt_) - (shown_ ? delay : 0);
  const float seconds = shown_ ? showSeconds : hideSeconds;
  // Tested first, so a length of zero never reaches the division.
  if (elapsed >= seconds) return goal;
  if (elapsed <= 0) return presenceAtChange_;
  return Lerp(presenceAtChange_, goal, Eased(shown_ ? ease : Ease::InQuad, elapsed / seconds));
}

}  // namespace Engine
