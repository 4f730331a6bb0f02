/*
 * Works out a rectangle from its anchors, size delta and pivot, and keeps it in step with the
 * parent's. Setters and parents end in `Follow`, which renews the anchor point and the size; a new
 * size goes through `Reshaped` to the rectangles below and to the layout queue. The place itself
 * is stored only as the object's local position. The anchored position is the distance from the
 * cached `anchorPoint_`, so whoever changes one must mind the other.
 */
#include "Engine/UI/RectTransform.h"

#include "Engine/Scene/Describe.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Layout.h"

namespace Engine {

REGISTER_COMPONENT(RectTransform);

void RectTransform::Describe(Schema<RectTransform>& schema) {
  schema.Field("anchor", &RectTransform::anchor_);
  schema.Field("size", &RectTransform::sizeDelta_);
  schema.Field("margin", &RectTransform::margin_);
  schema.Field("pivot", &RectTransform::pivot_);
  // Described so that a copy keeps its anchored position under a parent of another size.
  schema.Field("anchorPoint", &RectTransform::anchorPoint_);
}

RectTransform& RectTransform::Of(Object& object) {
  if (const Ref<RectTransform> own = object.Get<RectTransform>()) return *own;
  RectTransform& added = *object.Add<RectTransform>();
  added.SetAnchor(kStretch);
  return added;
}

void RectTransform::SetSize(Vec2 size) {
  // In a parent 720 wide, with anchors at 0 and 1, a width of 600 becomes a size delta of -120.
  if (size != size_) SetSizeDelta(size - ParentBounds().Size() * (anchor_.max - anchor_.min));
}

void RectTransform::SetSizeDelta(Vec2 sizeDelta) {
  sizeDelta_ = sizeDelta;
  Follow();
}

void RectTransform::SetAnchor(Anchor anchor) {
  // Fixes the pivot that the old anchors implied; left unset, it would shift with the new ones.
  pivot_ = Alignment{Pivot()};
  anchor_ = anchor;
  Follow();
}

void RectTransform::SetPivot(Vec2 pivot) {
  if (pivot == Pivot()) return;
  pivot_ = Alignment{pivot};
  Follow();
  // The size may be the same, and then `Follow` does not call this, yet the bounds have shifted
  // about the pivot and the children must follow.
  Reshaped();
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
  SetSizeDelta(max - min);
  SetAnchoredPosition(min + sizeDelta_ * Pivot());
}

void RectTransform::Stretch() {
  SetAnchor(kStretch);
  SetOffsets(Vec2(0), Vec2(0));
}

void RectTransform::SetParent(Ref<Object> parent, Keep keep) {
  // Read before the move, because `OnParentChanged` replaces the anchor point and with it the
  // anchored position.
  const Vec2 anchored = AnchoredPosition();
  const Vec2 size = size_;
  Owner().SetParent(parent, keep);
  if (keep == Keep::World) {
    SetSize(size);
  } else {
    SetAnchoredPosition(anchored);
  }
}

Bounds RectTransform::ScreenBounds() const { return Mapped(Canvas::ToScreen(Owner()), LocalBounds()); }

Vec2 RectTransform::ScreenToLocal(Vec2 point) const { return Canvas::ToScreen(Owner()).Inverse().Point(point); }

// The first test is for an object scaled to nothing, which maps every point to its pivot.
bool RectTransform::ContainsScreenPoint(Vec2 point) const {
  return ScreenBounds().Contains(point) && LocalBounds().Contains(ScreenToLocal(point));
}

void RectTransform::RequestLayout() {
  if (Owner().IsActiveInHierarchy() && !std::exchange(layoutRequested_, true)) Layout::Enqueue(*this);
}

void RectTransform::OnAssembled() {
  // In new content `anchorPoint_` is still 0, so the given position reads as the anchored one.
  // `Follow` comes second: it moves the object to its anchor and takes in the size delta that the
  // margin changed.
  ApplyMargin();
  Follow();
}

void RectTransform::OnParentChanged() {
  // Changes the cached point alone, so the object stays where it is and `Follow` finds no place to
  // correct.
  anchorPoint_ = AnchorPointIn(ParentBounds());
  Follow();
}

void RectTransform::FollowParent(const Object& parent) {
  for (const auto& child : parent.ChildList()) {
    if (const Ref<RectTransform> rect = child->Get<RectTransform>()) {
      rect->Follow();
    } else {
      FollowParent(*child);
    }
  }
}

Bounds RectTransform::ParentBounds() const {
  const Ref<Object> parent = Owner().Parent();
  const Ref<RectTransform> outer = parent ? parent->GetInParents<RectTransform>() : nullptr;
  if (!outer) return {};
  if (parent == &outer->Owner()) return outer->LocalBounds();
  // For a parent without a rectangle only the size is passed on, centred on that parent's origin:
  // 720 becomes -360 to 360.
  return {outer->size_ * -0.5f, outer->size_ * 0.5f};
}

Vec2 RectTransform::AnchorPointIn(const Bounds& parent) const {
  return parent.min + parent.Size() * glm::mix(anchor_.min, anchor_.max, Pivot());
}

void RectTransform::ApplyMargin() {
  // Emptied as it is read, so that it is applied once. With 24 on both sides and a pivot of 0.5 a
  // stretched axis stays centred and its size delta drops by 48; an axis that does not stretch is
  // only moved.
  const Insets margin = std::exchange(margin_, {});
  SetAnchoredPosition(AnchoredPosition() + margin.low * (1.0f - Pivot()) - margin.high * Pivot());
  for (const int axis : {0, 1}) {
    if (anchor_.min[axis] != anchor_.max[axis]) sizeDelta_[axis] -= margin.Total()[axis];
  }
}

void RectTransform::Follow() {
  const Bounds parent = ParentBounds();
  if (const Vec2 point = AnchorPointIn(parent); point != anchorPoint_) {
    // Has to be read while `anchorPoint_` is still the old one.
    const Vec2 anchored = AnchoredPosition();
    anchorPoint_ = point;
    SetAnchoredPosition(anchored);
  }
  const Vec2 size = parent.Size() * (anchor_.max - anchor_.min) + sizeDelta_;
  if (std::exchange(size_, size) != size) Reshaped();
}

void RectTransform::Reshaped() {
  FollowParent(Owner());
  RequestLayout();
  const Ref<Object> parent = Owner().Parent();
  if (const Ref<RectTransform> outer = parent ? parent->Get<RectTransform>() : nullptr) outer->RequestLayout();
}

}  // namespace Engine
