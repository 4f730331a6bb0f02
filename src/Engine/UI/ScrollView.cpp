/*
 * Moves the content by setting its local position, within the range that Travel works out afresh
 * for each use. Drags, the wheel, set positions and coasting all end there. OnDrag moves the
 * content and blends its speed into velocity_, and Coast spends that speed in late updates once
 * dragging_ is false. Setting a position, by code or by the wheel, clears the speed along that
 * axis.
 */
#include "Engine/UI/ScrollView.h"

#include "Engine/Scene/Describe.h"
#include "Engine/UI/Layout.h"
#include "Engine/UI/Mask.h"

namespace Engine {
namespace {

constexpr auto kStep = static_cast<float>(Time::kStep);

// Shares for one frame.
constexpr float kSpeedKept = 0.96f;
constexpr float kSpeedKeptPastEnd = 0.6f;
constexpr float kSpringBack = 0.2f;
constexpr float kSpeedSmoothing = 0.4f;

constexpr float kRestSpeed = 5;
constexpr float kRestDistance = 0.5f;
// The stretch nears this but never reaches it: a pull of 480 gives 480 * 240 / (480 + 480) = 120.
constexpr float kMostStretch = 240;

/// How far the content follows a pull past its end: less and less.
float Stretched(float pull) { return pull * kMostStretch / (std::abs(pull) + 2 * kMostStretch); }

}  // namespace

REGISTER_COMPONENT(ScrollView);

void ScrollView::Describe(Schema<ScrollView>& schema) {
  schema.Field("direction", &ScrollView::direction);
  schema.Field("content", &ScrollView::content);
  schema.Field("draggable", &ScrollView::draggable);
  schema.Field("inertia", &ScrollView::inertia);
  schema.Field("elastic", &ScrollView::elastic);
  schema.Field("wheelStep", &ScrollView::wheelStep);
  schema.Field("onBeginDrag", &ScrollView::onBeginDrag);
  schema.Field("onEndDrag", &ScrollView::onEndDrag);
  schema.Operation("ScrollToTop", &ScrollView::ScrollToTop);
  schema.Operation("SetHorizontalPosition", &ScrollView::SetHorizontalPosition);
  schema.Operation("SetVerticalPosition", &ScrollView::SetVerticalPosition);
}

Vec2 ScrollView::NormalizedPosition() const {
  const Bounds travel = Travel();
  // An axis without travel keeps these values, left and top, which is where Travel puts content
  // that is too small.
  Vec2 position(0, 1);
  for (const int axis : {0, 1}) {
    const float length = travel.Size()[axis];
    if (length > 0) position[axis] = (travel.max - content->Owner().LocalPosition())[axis] / length;
  }
  return position;
}

void ScrollView::OnAssembled() {
  Widget::OnAssembled();
  if (!Owner().Get<Mask>()) Owner().Add<Mask>();
  if (!content && Owner().ChildCount() > 0) content = RectTransform::Of(*Owner().Child(0));
}

void ScrollView::OnDisable() {
  dragging_ = false;
  StopMovement();
}

void ScrollView::OnLateUpdate() {
  if (!content) return;
  Layout::RunPending();  // the content may just have changed size
  if (!dragging_) Coast();
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  dragging_ = true;
  // Without the delta this is where the pointer was before the event, so the first OnDrag includes
  // that movement.
  grip_ = content->Owner().LocalPosition() - Rect().ScreenToLocal(event.position - event.delta);
  onBeginDrag.Raise();
}

void ScrollView::OnDrag(const PointerEvent& event) {
  // OnDisable may have ended the drag; later moves then do nothing until a new drag begins.
  if (!dragging_) return;
  const Bounds travel = Travel();
  const Vec2 from = content->Owner().LocalPosition();
  const Vec2 wanted = Rect().ScreenToLocal(event.position) + grip_;
  Vec2 to = from;
  for (const int axis : {0, 1}) {
    if (!Includes(direction, axis)) continue;
    to[axis] = std::clamp(wanted[axis], travel.min[axis], travel.max[axis]);
    if (elastic) to[axis] += Stretched(wanted[axis] - to[axis]);
  }
  content->Owner().SetLocalPosition(to);
  velocity_ = Lerp(velocity_, (to - from) / kStep, kSpeedSmoothing);
}

void ScrollView::OnEndDrag(const PointerEvent&) {
  dragging_ = false;
  onEndDrag.Raise();
  if (!inertia) StopMovement();
}

bool ScrollView::OnWheel(float notches) {
  // The wheel obeys `draggable` too, since DragAxes is None without it.
  if (DragAxes() == Axes::None || wheelStep == 0) return false;
  const int axis = Includes(direction, 1) ? 1 : 0;
  const float length = Travel().Size()[axis];
  // Position 1 is the top but also the right, so the sign differs by axis. With a step of 90 and a
  // travel of 450, a notch changes the position by 0.2.
  const float towardsStart = (axis == 1 ? notches : -notches) * wheelStep;
  if (length > 0) ScrollAxis(axis, Clamp01(NormalizedPosition()[axis] + towardsStart / length));
  return true;
}

Bounds ScrollView::Travel() const {
  const Bounds view = Rect().LocalBounds();
  const Bounds held =
      Mapped({{content->Owner().LocalScale().x, 0}, {0, content->Owner().LocalScale().y}}, content->LocalBounds());
  // With a view from 0 to 100 and content from 0 to 300, the range is -200 to 0: at -200 the
  // content's top shows, at 0 its bottom.
  Bounds travel{view.max - held.max, view.min - held.min};
  // Content smaller than the view turns the range round. For a view of 100 and content of 40 it
  // would be 60 to 0; x then collapses to 0, the left edge, and y to 60, the top.
  travel.min.x = std::min(travel.min.x, travel.max.x);
  travel.max.y = std::max(travel.min.y, travel.max.y);
  return travel;
}

void ScrollView::ScrollAxis(int axis, float normalized) {
  // Without this, Travel could measure a content whose new size is still pending.
  Layout::RunPending();
  const Bounds travel = Travel();
  Vec2 position = content->Owner().LocalPosition();
  position[axis] = Lerp(travel.max[axis], travel.min[axis], normalized);
  content->Owner().SetLocalPosition(position);
  velocity_[axis] = 0;
}

void ScrollView::Coast() {
  const Bounds travel = Travel();
  Vec2 position = content->Owner().LocalPosition();
  for (const int axis : {0, 1}) {
    if (!Includes(direction, axis)) continue;
    const float moved = position[axis] + velocity_[axis] * kStep;
    const float inside = std::clamp(moved, travel.min[axis], travel.max[axis]);
    // A fifth of the overshoot goes each frame: 10 past the end becomes 8, then 6.4 once the speed
    // is gone. At half a pixel or less it snaps to the end.
    const float past = (moved - inside) * (1 - kSpringBack);
    position[axis] = elastic && std::abs(past) > kRestDistance ? inside + past : inside;
    velocity_[axis] *= past == 0 ? kSpeedKept : kSpeedKeptPastEnd;
    if (std::abs(velocity_[axis]) < kRestSpeed) velocity_[axis] = 0;
  }
  if (position != content->Owner().LocalPosition()) content->Owner().SetLocalPosition(position);
}

}  // namespace Engine
