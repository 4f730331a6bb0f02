#pragma once

#include <vector>

#include "Engine/UI/Layout.h"
#include "Engine/UI/Widget.h"

namespace Engine {

/// Places its active children that have a rectangle, in sibling order. They keep their own sizes unless told otherwise.
class LayoutGroup : public Widget, public Arranger {
 public:
  static void Describe(Schema<LayoutGroup>& schema);

  // After changing a field from code, call `Rect().RequestLayout()`.
  Vec2 spacing{0};
  Insets padding;
  Alignment align;
  /// Along these axes the group takes the size of what it holds.
  Axes fit = Axes::None;

  /// The axes along which it decides the size of that child, which must not fit itself to its content there.
  virtual Axes SizedAxes(const RectTransform& /*child*/) const { return Axes::None; }

 protected:
  void OnEnable() override { Rect().RequestLayout(); }

  std::vector<RectTransform*> Items() const;
  bool Holds(const RectTransform& child) const;
  /// Fits the group to a block of that size, if asked to, and says where the block goes.
  Bounds PlaceBlock(Vec2 size);
};

/// What rows and columns share.
class LineLayout : public LayoutGroup {
 public:
  static void Describe(Schema<LineLayout>& schema);

  void Arrange() override;
  Axes SizedAxes(const RectTransform& child) const override;

  /// Makes the children as tall as the row, or as wide as the column.
  bool stretch = false;

 protected:
  explicit LineLayout(int axis) : along_(axis) {}

 private:
  void Resize(const std::vector<RectTransform*>& items) const;

  int along_;
};

/// Children side by side, from the left.
class RowLayout final : public LineLayout {
 public:
  RowLayout() : LineLayout(0) {}
};

/// Children one below the other, from the top.
class ColumnLayout final : public LineLayout {
 public:
  ColumnLayout() : LineLayout(1) {}
};

/// Children in cells of one size, row by row from the top left.
class GridLayout final : public LayoutGroup {
 public:
  static void Describe(Schema<GridLayout>& schema);

  void Arrange() override;
  Axes SizedAxes(const RectTransform& child) const override;

  Vec2 cell{100};
  /// 0 means as many as fit.
  int columns = 0;
};

/// Tells the parent's layout to treat this child differently.
class LayoutItem final : public Widget {
 public:
  static void Describe(Schema<LayoutItem>& schema);

  /// Its share of the room that the other children leave in a row or column.
  float grow = 0;
  /// Leaves it where it is, as for a background.
  bool ignore = false;
};

}  // namespace Engine
