/*
 * Turns pointer events into a pressed state and clicks. The look is computed from the time since
 * the last change, so no update is needed.
 */
#include "Engine/UI/Control.h"

#include "Engine/Scene/Describe.h"
#include "Engine/UI/CanvasGroup.h"

namespace Engine {
namespace {

constexpr float kSinkSeconds = 0.06f;
constexpr float kRiseSeconds = 0.22f;

}  // namespace

REGISTER_COMPONENT(Control);

void Control::Describe(Schema<Control>& schema) {
  schema.Field("interactable", &Control::interactable);
  schema.Field("clickSound", &Control::clickSound);
  schema.Field("pressedScale", &Control::pressedScale);
  schema.Field("pressedTint", &Control::pressedTint);
  schema.Field("greyWhenDisabled", &Control::greyWhenDisabled);
  schema.Field("disabledTint", &Control::disabledTint);
  schema.Operation("SetInteractable", &Control::SetInteractable);
}

bool Control::IsUsable() const {
  return interactable && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(Owner());
}

void Control::OnDisable() {
  pressed_ = false;
  // With no press and no depth to spring back from, Depth is 0 whatever the time.
  depthAtChange_ = 0;
}

void Control::OnPointerDown(const PointerEvent&) { SetPressed(IsUsable()); }

void Control::OnPointerUp(const PointerEvent&) { SetPressed(false); }

void Control::OnPointerClick(const PointerEvent&) {
  // Tested again, since the control may have been locked after the press.
  if (!IsUsable()) return;
  if (clickSound) ClickSoundWanted.Raise();
  OnClicked();
}

void Control::DropPressedLook() {
  pressedScale = 1;
  pressedTint = kWhite;
}

void Control::Style(Look& look) const {
  const float depth = Depth();
  look.scale *= Lerp(1.0f, pressedScale, depth);
  // Clamped because depth dips below 0 on release; the scale uses that dip to overshoot.
  look.tint = look.tint * (interactable ? Lerp(kWhite, pressedTint, Clamp01(depth)) : disabledTint);
  look.grey |= !interactable && greyWhenDisabled;
}

float Control::Depth() const {
  const auto elapsed = static_cast<float>(Time::RealNow() - changedAt_);
  if (pressed_) return Lerp(depthAtChange_, 1.0f, Clamp01(elapsed / kSinkSeconds));
  const float t = Clamp01(elapsed / kRiseSeconds);
  // From depth 1 it crosses rest at a third of the time and reaches -0.33 at two thirds.
  return depthAtChange_ * (1 - t) * std::cos(t * 1.5f * kPi);
}

void Control::SetPressed(bool pressed) {
  // Must come before the other two fields change, so that a release halfway down starts from 0.5
  // without a jump.
  depthAtChange_ = Depth();
  changedAt_ = Time::RealNow();
  pressed_ = pressed;
}

}  // namespace Engine
