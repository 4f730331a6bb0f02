/*
 * Holds a value between two ends and shows it by moving the anchors of the handle and the fill. A
 * press or drag goes to MoveTo, which turns the point into a share of the handle's parent and
 * calls SetValue. Each change passes through SetValueWithoutNotify, which limits, rounds and shows
 * it.
 */
#include "Engine/UI/Slider.h"

#include "Engine/Scene/Describe.h"
#include "Engine/UI/Image.h"

namespace Engine {
namespace {

void AnchorAlong(RectTransform& rect, int axis, float from, float to) {
  Anchor anchor{rect.AnchorMin(), rect.AnchorMax()};
  // A reversed slider passes the larger end first, so the ends are sorted. The other axis keeps
  // its anchors.
  anchor.min[axis] = std::min(from, to);
  anchor.max[axis] = std::max(from, to);
  rect.SetAnchor(anchor);
}

}  // namespace

REGISTER_COMPONENT(Slider);

void Slider::Describe(Schema<Slider>& schema) {
  schema.Field("value", &Slider::value_);
  schema.Field("min", &Slider::min_);
  schema.Field("max", &Slider::max_);
  schema.Field("wholeNumbers", &Slider::wholeNumbers);
  schema.Field("direction", &Slider::direction);
  schema.Field("fill", &Slider::fill);
  schema.Field("handle", &Slider::handle);
  schema.Field("onValueChanged", &Slider::onValueChanged);
  schema.Field("onReleased", &Slider::onReleased);
  schema.Extends<Control>();
  schema.Operation("SetValue", &Slider::SetValue);
}

Slider::Slider() {
  DropPressedLook();
  greyWhenDisabled = false;
  disabledTint = kWhite;
}

void Slider::SetValue(float value) {
  const float before = value_;
  SetValueWithoutNotify(value);
  // The stored values are compared: with whole numbers, 2.2 and then 2.4 both store 2, and the
  // second raises nothing.
  if (value_ != before) onValueChanged.Raise(value_);
}

void Slider::SetValueWithoutNotify(float value) {
  // Unlike std::clamp, this is defined even when min_ exceeds max_; min_ then wins.
  value_ = std::isnan(value) ? min_ : std::max(min_, std::min(value, max_));
  if (wholeNumbers) value_ = static_cast<float>(RoundToInt(value_));
  ShowValue();
}

float Slider::NormalizedValue() const { return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0; }

void Slider::OnPointerDown(const PointerEvent& event) {
  if (!handle) return;
  Control::OnPointerDown(event);
  MoveTo(event.position);
}

void Slider::OnPointerUp(const PointerEvent& event) {
  // Read first, because the base call may end the press.
  const bool wasHeld = IsPressed();
  Control::OnPointerUp(event);
  if (wasHeld) onReleased.Raise();
}

void Slider::MoveTo(Vec2 screenPoint) {
  if (!IsPressed() || !IsUsable()) return;
  const RectTransform& track = *handle->Owner().Parent()->GetInParents<RectTransform>();
  // A point beyond the track gives a share outside 0 to 1; SetValue limits the result.
  const float share = ((track.ScreenToLocal(screenPoint) - track.LocalBounds().min) / track.Size())[Axis()];
  SetValue(Lerp(min_, max_, IsReversed() ? 1 - share : share));
}

void Slider::ShowValue() const {
  const float start = IsReversed() ? 1 : 0;
  // Right to left at a quarter: start is 1 and reached 0.75, so the fill covers 0.75 to 1.
  const float reached = Lerp(start, 1 - start, NormalizedValue());
  if (handle) AnchorAlong(*handle, Axis(), reached, reached);
  if (!fill) return;
  if (const Ref<Image> image = fill->Owner().Get<Image>(); image && image->fill != Fill::None) {
    image->SetFillAmount(NormalizedValue());
  } else {
    AnchorAlong(*fill, Axis(), start, reached);
  }
}

}  // namespace Engine
