#pragma once

#include <optional>

#include "Engine/Scene/Component.h"
#include "Engine/UI/Geometry.h"

namespace Engine {

/// Gives its object a rectangle that is tied to the parent's, in picture pixels with y up. The object's local position
/// is where the pivot is, so moving the object moves the rectangle. In content, `position` counts from the anchor:
///
///     {position: [-20, -20], RectTransform: {anchor: top-right, size: [64, 64]}}
///     {RectTransform: {anchor: stretch-top, size: [0, 90], margin: [24, 0]}}
///
/// A parent without a rectangle passes on the size of its own parent's.
class RectTransform final : public Component {
 public:
  static void Describe(Schema<RectTransform>& schema);

  /// The object's rectangle. One that has none is given one that fills its parent.
  static RectTransform& Of(Object& object);

  /// From the anchor to the pivot.
  Vec2 AnchoredPosition() const { return Owner().LocalPosition() - anchorPoint_; }
  void SetAnchoredPosition(Vec2 position) { Owner().SetLocalPosition(anchorPoint_ + position); }

  Vec2 Size() const { return size_; }
  void SetSize(Vec2 size);
  void SetWidth(float width) { SetSize({width, size_.y}); }
  void SetHeight(float height) { SetSize({size_.x, height}); }
  /// How much larger it is than the span of its anchors: the same as the size, unless it stretches.
  Vec2 SizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vec2 sizeDelta);

  // Changing the anchors or the pivot keeps the anchored position and the size delta.
  Vec2 AnchorMin() const { return anchor_.min; }
  Vec2 AnchorMax() const { return anchor_.max; }
  void SetAnchorMin(Vec2 min) { SetAnchor({min, anchor_.max}); }
  void SetAnchorMax(Vec2 max) { SetAnchor({anchor_.min, max}); }
  void SetAnchor(Anchor anchor);
  Vec2 Pivot() const { return pivot_ ? pivot_->point : (anchor_.min + anchor_.max) * 0.5f; }
  void SetPivot(Vec2 pivot);

  /// From the lower left anchor to the lower left corner, and from the upper right one to the upper right corner.
  Vec2 OffsetMin() const { return AnchoredPosition() - sizeDelta_ * Pivot(); }
  Vec2 OffsetMax() const { return OffsetMin() + sizeDelta_; }
  void SetOffsets(Vec2 min, Vec2 max);
  /// Makes it fill its parent.
  void Stretch();

  /// `Keep::World` keeps its place on the screen and its size; `Keep::Local` its anchored position and size delta.
  void SetParent(Ref<Object> parent, Keep keep = Keep::World);

  /// The rectangle in the object's own space, and in its parent's, scale and angle aside.
  Bounds LocalBounds() const { return {-size_ * Pivot(), size_ * (1.0f - Pivot())}; }
  /// Moves it so that its lower left corner is at that point of the parent's space.
  void PlaceCorner(Vec2 corner) { Owner().SetLocalPosition(corner + size_ * Pivot()); }

  // Screen points are the pointer's: 720 x 1280, from the bottom left.
  Bounds ScreenBounds() const;
  Vec2 ScreenToLocal(Vec2 point) const;
  bool ContainsScreenPoint(Vec2 point) const;

  /// Has the object's `Arranger`s run before the next drawing.
  void RequestLayout();

 protected:
  void OnAssembled() override;
  void OnEnable() override { RequestLayout(); }
  void OnParentChanged() override;
  void OnChildrenChanged() override { RequestLayout(); }

 private:
  friend class Layout;

  static void FollowParent(const Object& parent);

  Bounds ParentBounds() const;
  Vec2 AnchorPointIn(const Bounds& parent) const;
  void ApplyMargin();
  /// Brings the place and the size up to date with the anchors.
  void Follow();
  void Reshaped();

  Anchor anchor_;
  Vec2 sizeDelta_{0};
  Insets margin_;  // only until it has been turned into a position and a size
  std::optional<Alignment> pivot_;
  Vec2 anchorPoint_{0};  // in the parent's space, when it was last followed
  Vec2 size_{0};
  bool layoutRequested_ = false;
};

}  // namespace Engine
